#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"

namespace tabby {

namespace {
// Walks the enabled groups from `go` upwards until one ignores its parents; stops early when
// `fn` returns false.
template <class Fn>
void forEachGroup(const GameObject* go, Fn fn) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        for (auto* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!fn(*g)) return;
            if (g->ignoreParentGroups) return;
        }
    }
}
}  // namespace

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
    bool ok = true;
    forEachGroup(go, [&](const CanvasGroup& g) { return ok = g.interactable; });
    return ok;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* go) {
    bool ok = true;
    forEachGroup(go, [&](const CanvasGroup& g) { return ok = g.blocksRaycasts; });
    return ok;
}

float CanvasGroup::AlphaOf(const GameObject* go) {
    float a = 1;
    forEachGroup(go, [&](const CanvasGroup& g) {
        a *= Clamp01(g.alpha);
        return true;
    });
    return a;
}

}  // namespace tabby
