// Glasses_Selection: the glasses choice of a level. Click_band(num) tries glasses `num` on (only
// that pair shows); Select_band() stores the pair tried last as "glasses", makes the player
// strike a pose (the "pose" trigger of its Animator), asks for the level-complete dialog in 3 s
// and closes the choice.
//
// Designer-set fields: glasses (the pairs to try), player (object with the Animator).
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace tabby::game {

class Glasses_Selection : public Behaviour {
public:
    std::vector<Ref<GameObject>> glasses;
    int glass = 0;  // the pair tried last
    Ref<GameObject> player;

    void Click_band(int num);
    void Select_band();

    TABBY_COMPONENT(Glasses_Selection, FIELDS(glasses, glass, player), METHODS(Click_band, Select_band))
};

}  // namespace tabby::game
