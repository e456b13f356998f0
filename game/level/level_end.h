// Level_End: the end of the mother's walk. `complete_level()` marks the cat's task done; when
// the mother (an object tagged "Mom_AI") walks into the volume afterwards, the end plays
// (`OtherFunctions`, then `cutsceneComplete`); arriving before that fails the level at once.
//
// Designer-set fields:
//   cutsceneComplete  the end cutscene, shown when she arrives after the task (optional)
//   OtherFunctions    calls made when she arrives after the task (typically the level complete)
#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace tabby::game {

class Level_End : public Behaviour {
public:
    bool isComplete = false;
    Ref<GameObject> cutsceneComplete;
    ActionList OtherFunctions;

    void complete_level();
    void CallOtherFunctions();
    void OnTriggerEnter(Collider* other) override;

    TABBY_COMPONENT(Level_End, FIELDS(isComplete, cutsceneComplete, OtherFunctions),
                    METHODS(complete_level, CallOtherFunctions))
};

}  // namespace tabby::game
