/*
 * Enlists the renderer while it is enabled and manages its materials. Each slot holds a shared
 * material and, once asked for through material() or instanceMaterials(), a private copy made from
 * it. Lookups prefer the copy, and assigning a new shared material discards it.
 */
#include "engine/render/renderer.h"

namespace tabby {

void Renderer::OnEnable() { RendererRegistry::Enlist(this); }
void Renderer::OnDisable() { RendererRegistry::Delist(this); }

Material* Renderer::instanceAt(int i) {
    if (i < 0) return nullptr;
    // The shared list grows too, because instanceMaterials() counts by it; material() on a
    // renderer without materials thus creates slot 0.
    if (materials.size() <= size_t(i)) materials.resize(size_t(i) + 1);
    if (instances_.size() <= size_t(i)) instances_.resize(size_t(i) + 1);
    if (!instances_[size_t(i)]) {
        auto copy = std::make_unique<Material>();
        if (Material* shared = materials[size_t(i)].get()) {
            copy->CopyPropertiesFrom(*shared);
            copy->setName(shared->name() + " (Instance)");
        } else {
            copy->setName("Default (Instance)");
        }
        instances_[size_t(i)] = std::move(copy);
    }
    return instances_[size_t(i)].get();
}

Material* Renderer::material() { return instanceAt(0); }

std::vector<Material*> Renderer::instanceMaterials() {
    std::vector<Material*> out;
    for (int i = 0; i < int(materials.size()); ++i) out.push_back(instanceAt(i));
    return out;
}

bool Renderer::hasInstance(int i) const { return i >= 0 && size_t(i) < instances_.size() && instances_[size_t(i)]; }

Material* Renderer::sharedMaterial(int i) const {
    if (hasInstance(i)) return instances_[size_t(i)].get();
    if (i < 0 || size_t(i) >= materials.size()) return nullptr;
    return materials[size_t(i)].get();
}

void Renderer::SetSharedMaterial(Material* m, int i) {
    if (i < 0) return;
    if (materials.size() <= size_t(i)) materials.resize(size_t(i) + 1);
    materials[size_t(i)] = Ref<Material>(m);
    // Without this the old copy would go on hiding the new material; pointers to that copy end
    // here.
    if (size_t(i) < instances_.size()) instances_[size_t(i)].reset();
}

}  // namespace tabby
