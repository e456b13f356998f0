// Level_Model_Destruction: the definition of a destruction level, carried by every level object.
// It holds the objective dialog's text, an optional intro cutscene with a skip button, and the
// list of tasks; when every task is done the level is complete.
//
// Designer-set fields:
//   Objective_text   text of the objective dialog
//   isCutscene       play `Cutscene` for `Cutscene_delay` real seconds after the objective OK
//   isSkip           offer the cutscene skip button 10 s into the cutscene
//   Tasks            the destruction tasks, in order
//   secObjective_mode2, secObjID, player, player_cam, player_controls, Thirdperson_controls:
//                    content only
#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/level/task_model.h"

namespace tabby::game {

class Level_Model_Destruction : public Behaviour {
public:
    std::string Objective_text;
    std::vector<std::string> secObjective_mode2;
    static inline Ref<Level_Model_Destruction> instance;  // the definition created or enabled last
    bool isCutscene = false;
    float Cutscene_delay = 0;
    Ref<GameObject> Cutscene;
    bool isSkip = false;
    Ref<GameObject> player;
    Ref<GameObject> player_cam;
    Ref<GameObject> player_controls;
    bool Thirdperson_controls = false;
    std::vector<Task_Model> Tasks;
    int secObjID = 0;

    void Start_Level();
    void Skip();
    // One hit of kind `task_Type`: the first task of that kind counts it.
    void ExecuteTask(int task_Type);
    // Completes the level when every task is done, then marks every task not done again.
    void CheckLevelComplete();
    std::string FormatObjective(int task_Type) const;
    void ShowTaskObjectives();
    void Spawn_Player() {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    TABBY_COMPONENT(Level_Model_Destruction,
                    FIELDS(Objective_text, secObjective_mode2, isCutscene, Cutscene_delay, Cutscene, isSkip, player,
                           player_cam, player_controls, Thirdperson_controls, Tasks, secObjID),
                    METHODS(Start_Level, Skip, ExecuteTask, CheckLevelComplete, ShowTaskObjectives, Spawn_Player))

private:
    Routine CutsceneRoutine();
    Routine SkipButtonRoutine();
};

// Gives the camera under `cutscene` (if any) the gameplay controller's far clip distance.
void ApplyFarClipToCutscene(const Ref<GameObject>& cutscene);

}  // namespace tabby::game
