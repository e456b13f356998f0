#include "engine/input/internal/pointer_targets.h"

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace tabby {

namespace {
const std::vector<const TypeInfo*>& passiveTypes() {
    static const std::vector<const TypeInfo*> types = [] {
        std::vector<const TypeInfo*> t = {Graphic::StaticType(),  Canvas::StaticType(), CanvasGroup::StaticType(),
                                          Renderer::StaticType(), Camera::StaticType(), Light::StaticType()};
        // Components of other engine modules that only play things back, when linked in.
        for (const char* name : {"Animator", "Animation", "AudioSource", "AudioListener", "ParticleSystem"})
            if (const TypeInfo* ti = FindType(name)) t.push_back(ti);
        return t;
    }();
    return types;
}
}  // namespace

bool HandlesPointer(const Behaviour* b) {
    const TypeInfo* t = b->GetType();
    for (const TypeInfo* p : passiveTypes())
        if (t->IsA(p)) return false;
    return true;
}

GameObject* PointerHandlerOf(GameObject* hit) {
    for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent()) {
        for (auto& c : t->gameObject()->components()) {
            if (!c->GetType()->IsA(Behaviour::StaticType()) || c->IsDestroyPending()) continue;
            auto* b = static_cast<Behaviour*>(c.get());
            if (b->enabled() && HandlesPointer(b)) return t->gameObject();
        }
    }
    return nullptr;
}

void ForEachLiveBehaviour(GameObject* go, const std::function<void(Behaviour&)>& fn) {
    if (!go) return;
    // Small and reused; pointer events are rare enough that one grow is all it ever does.
    thread_local std::vector<Ref<Behaviour>> snapshot;
    size_t base = snapshot.size();
    for (auto& c : go->components())
        if (c->GetType()->IsA(Behaviour::StaticType()) && !c->IsDestroyPending())
            snapshot.emplace_back(static_cast<Behaviour*>(c.get()));
    for (size_t i = base; i < snapshot.size(); ++i) {
        Behaviour* b = snapshot[i].get();
        if (b && b->isActiveAndEnabled()) fn(*b);
    }
    snapshot.resize(base);
}

}  // namespace tabby
