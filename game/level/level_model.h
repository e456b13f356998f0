// level_model: the definition of a story level. It brings its own player character and camera,
// loads an extra scene on top, switches objects at start, plays an intro cutscene, counts story
// steps (`taskno`, advanced by story triggers) and environment switches (`door_track`), and
// carries the family's outfit numbers for the level. Only the one created last is kept.
//
// Designer-set fields:
//   character, character_cam, character_controls   the level's player, camera rig and controls
//   player_to_off            deactivated when the definition is created
//   objects_to_on / _off     switched on the first frame (on first, then off)
//   scene_list               scene numbers; entry 0 is loaded on top on the first frame
//   cutscene, cutScene_duration, isSkip   intro cutscene (10 s more when isSkip)
//   Player_spawn_position    where `character` is placed each time the definition is enabled
//   level1                   the first story level (lighter detail on smaller phones)
//   mesh_num_mom, hair_num_mom, mesh_num_dad   outfit numbers of the parents
//   lan, Main_objective_text, Secondary_Objective_texts, level2, destination, door_open,
//   require_key, isRCC, isTimer, TimerVal, fail_wait, fail_CutScene: content only
#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/core/notification.h"
#include "game/frontend/languages.h"

namespace tabby::game {

class level_model : public Behaviour {
public:
    languages lan;
    std::string Main_objective_text;
    std::vector<std::string> Secondary_Objective_texts;
    std::vector<Ref<GameObject>> objects_to_on;
    std::vector<Ref<GameObject>> objects_to_off;
    Ref<GameObject> character;
    Ref<GameObject> character_cam;
    Ref<GameObject> character_controls;
    Ref<GameObject> player_to_off;
    int mesh_num_mom = 0;
    int hair_num_mom = 0;
    int mesh_num_dad = 0;
    int taskno = 0;
    int door_track = 0;
    std::vector<int> scene_list;
    Ref<GameObject> cutscene;
    float cutScene_duration = 0;
    Ref<Transform> Player_spawn_position;
    static inline Ref<level_model> instance;  // the story definition created last
    bool level2 = false;
    bool level1 = false;
    bool isSkip = false;
    Ref<GameObject> destination;
    bool door_open = false;
    bool require_key = false;
    bool isRCC = false;
    bool isTimer = false;
    float TimerVal = 0;
    float fail_wait = 0;
    Ref<GameObject> fail_CutScene;
    static inline Notification<> onLockClick;

    void skip_cutscene();
    void ShowTask();
    void switch_env(int num);
    void RaiseOnLockClick() { onLockClick.Raise(); }

    void Awake() override;
    void OnEnable() override;
    void Start() override;

    TABBY_COMPONENT(level_model,
                    FIELDS(lan, Main_objective_text, Secondary_Objective_texts, objects_to_on, objects_to_off,
                           character, character_cam, character_controls, player_to_off, mesh_num_mom, hair_num_mom,
                           mesh_num_dad, taskno, door_track, scene_list, cutscene, cutScene_duration,
                           Player_spawn_position, level2, level1, isSkip, destination, door_open, require_key, isRCC,
                           isTimer, TimerVal, fail_wait, fail_CutScene),
                    METHODS(skip_cutscene, ShowTask, switch_env, RaiseOnLockClick))

private:
    Routine wait_for_dialogue();
    Routine fade_in_out(int num);
};

// Level-of-detail bias of a story level for the device memory (first matching rule wins).
float StoryLodBias(bool level1, int memoryMB);

}  // namespace tabby::game
