// Cutscenes: a loop of animated cutscenes picked at random. Each time its object becomes active
// it switches every cutscene off and one, picked at random, on; when that one's clip length has
// passed in real time (the game's time scale does not slow it), it picks again. The same one may
// come twice in a row; a single cutscene restarts. A pending pick belongs to the activation that
// made it: it does nothing once the object is inactive or gone, and an activation runs one chain.
//
// Designer-set fields:
//   cutscenes  the cutscenes (root object and clip of each)
// `currentCutsceneID` is the index of the one playing.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "game/level/content_rules.h"
#include "game/world/cutscenes/cutscene_data.h"

namespace tabby::game {

class Cutscenes : public Behaviour {
public:
    std::vector<CutsceneData> cutscenes;
    int currentCutsceneID = 0;

    void LoadCutscene();
    void TurnOffCutscenes();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void CheckRules(ContentRules& r) const;

    TABBY_COMPONENT(Cutscenes, FIELDS(cutscenes, currentCutsceneID), METHODS(LoadCutscene, TurnOffCutscenes))

private:
    uint64_t chain_ = 0;  // the activation whose pick is pending
};

}  // namespace tabby::game
