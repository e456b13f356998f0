// CanvasGroup: opacity and input switches for a whole interface subtree. `alpha` multiplies
// the drawn alpha of everything below; `interactable` false makes buttons and sliders below
// ignore input; `blocksRaycasts` false lets the pointer pass through the subtree as if it were
// not there. `ignoreParentGroups` stops the groups above from applying.
#pragma once
#include "engine/core/component.h"

namespace tabby {

class CanvasGroup : public Behaviour {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void SetAlpha(float a) { alpha = Clamp01(a); }

    // What applies to `go` from the enabled groups on it and above.
    static bool AllowsInteraction(const GameObject* go);
    static bool AllowsRaycasts(const GameObject* go);
    static float AlphaOf(const GameObject* go);

    TABBY_COMPONENT_OF(CanvasGroup, Behaviour,
                       FIELDS(alpha, interactable, blocksRaycasts, ignoreParentGroups) METHODS(SetAlpha))
};

}  // namespace tabby
