// Glasses_Selector: shows again the glasses chosen in a level (the stored "glasses"): each time
// its object becomes active it activates that entry of `glasses` (the others are left as they
// are, so they start hidden). A stored pair beyond the list is logged and clamped.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace tabby::game {

class Glasses_Selector : public Behaviour {
public:
    std::vector<Ref<GameObject>> glasses;

    void OnEnable() override;

    TABBY_COMPONENT(Glasses_Selector, FIELDS(glasses))
};

}  // namespace tabby::game
