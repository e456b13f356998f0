// Renderer: the base of everything drawn (meshes, sprites). It holds the shared materials set
// in content. `material()` gives this renderer its own copy of the first material on first
// access (so a colour change shows on this object only); `sharedMaterial()` is the material
// drawn in slot 0 (the copy once made, else the shared asset).
#pragma once
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/enabled_registry.h"
#include "engine/render/material.h"

namespace tabby {

class Renderer : public Behaviour {
public:
    std::vector<Ref<Material>> materials;  // shared materials, one per sub-mesh
    bool castShadows = true;
    bool receiveShadows = true;
    int sortingOrder = 0;  // drawing order among sprites and interface-in-world

    // This renderer's own copy of slot 0, made on first access (an empty material when none).
    Material* material();
    // Own copies of every slot, made on first access.
    std::vector<Material*> instanceMaterials();
    // The material drawn in slot `i`: the own copy when one exists, else the shared one.
    Material* sharedMaterial(int i = 0) const;
    // Replaces slot 0 (or `i`) with a shared material, dropping any own copy of that slot.
    void SetSharedMaterial(Material* m, int i = 0);
    int materialCount() const { return int(materials.size()); }
    bool hasInstance(int i = 0) const;

    // Front-end convenience: the state the window draws with.
    bool isVisible() const { return enabled() && isActiveAndEnabled(); }

    // Renderers that are enabled and active are listed in their world's RendererRegistry.
    void OnEnable() override;
    void OnDisable() override;

    TABBY_COMPONENT_OF(Renderer, Behaviour, FIELDS(materials, castShadows, receiveShadows, sortingOrder))

private:
    Material* instanceAt(int i);
    std::vector<std::unique_ptr<Material>> instances_;  // by slot; null where none made
};

// The enabled and active renderers of a world, for drawing.
using RendererRegistry = EnabledRegistry<Renderer>;

class MeshRenderer : public Renderer {
public:
    TABBY_COMPONENT_OF(MeshRenderer, Renderer)
};

class SkinnedMeshRenderer : public Renderer {
public:
    TABBY_COMPONENT_OF(SkinnedMeshRenderer, Renderer)
};

}  // namespace tabby
