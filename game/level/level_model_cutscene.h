// Level_Model: the definition of a cutscene level (the class name differs from the story
// definition `level_model` only in case, hence this file's name). An optional cutscene plays
// when level content starts it, and the hit-count panel can be switched on.
//
// Designer-set fields:
//   isCutscene, Cutscene, Cutscene_delay   the cutscene and its length in real seconds
//   secObjective_mode4, Thirdperson_controls, Timer_script, Cat_camera, Camera_rigidbody,
//   secObjID: content only
#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace tabby::game {

class Level_Model : public Behaviour {
public:
    std::vector<std::string> secObjective_mode4;
    static inline Ref<Level_Model> instance;  // the definition enabled last
    bool isCutscene = false;
    float Cutscene_delay = 0;
    Ref<GameObject> Cutscene;
    bool Thirdperson_controls = false;
    Ref<GameObject> Timer_script;
    Ref<GameObject> Cat_camera;
    bool Camera_rigidbody = false;
    int secObjID = 0;

    void Start_Level();
    void Enable_countlevel();
    void Spawn_Player() {}

    void OnEnable() override;

    TABBY_COMPONENT(Level_Model,
                    FIELDS(secObjective_mode4, isCutscene, Cutscene_delay, Cutscene, Thirdperson_controls, Timer_script,
                           Cat_camera, Camera_rigidbody, secObjID),
                    METHODS(Start_Level, Enable_countlevel, Spawn_Player))

private:
    Routine PlayCutscene();
};

}  // namespace tabby::game
