// Revive_Handler: the buttons of the gameplay controller's revive panel. A watched rewarded
// video gives the health component 50 back and resumes play; Not now fails the level.
#pragma once
#include "engine/core/component.h"

namespace tabby::game {

class Revive_Handler : public Behaviour {
public:
    void Show_Rewarded_ad();
    void Revive_Now();
    void RewardedVideoComplete() { Revive_Now(); }
    void Not_now();
    void RewardedInterstatialComplete() {}

    TABBY_COMPONENT(Revive_Handler, FIELDS(),
                    METHODS(Show_Rewarded_ad, Revive_Now, RewardedVideoComplete, Not_now, RewardedInterstatialComplete))
};

}  // namespace tabby::game
