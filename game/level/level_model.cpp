/*
 * Sets up a story level in stages: `Awake` takes over the shared instance and picks the detail
 * level for the device, `OnEnable` places the character, and `Start` hands the player's parts to
 * the gameplay controller and starts the intro routine. The controller is looked up at each use
 * and skipped when absent. After that, outside calls move the counters on through `ShowTask` and
 * `switch_env`.
 */
#include "game/level/level_model.h"

#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/render/camera.h"
#include "engine/render/quality_settings.h"
#include "game/level/gameplay_script_handler.h"

namespace tabby::game {

float StoryLodBias(bool level1, int m) {
    // Must be tested first: at 2048 MB `level1` gives 1.0 where other levels get 2.3, while from
    // 3072 MB on both take the same values, starting at 3.0.
    if (level1 && m < 3072) return 1.0f;
    if (m <= 1024) return 1.5f;
    if (m <= 1536) return 1.75f;
    if (m < 3072) return 2.3f;
    if (m < 4096) return 3.0f;
    return 5.0f;
}

void level_model::Awake() {
    if (player_to_off) player_to_off->SetActive(false);
    if (instance && instance.get() != this) Destroy(instance.get());
    instance = Ref<level_model>(this);
    const int m = Device::systemMemorySize();
    QualitySettings::lodBias = StoryLodBias(level1, m);
    if (m <= 2048 && character_cam)
        if (auto* cam = character_cam->GetComponentInChildren<Camera>(true)) cam->farClipPlane = 75;
}

void level_model::OnEnable() {
    if (Player_spawn_position && character) {
        character->transform()->setPosition(Player_spawn_position->position());
        character->transform()->setRotation(Player_spawn_position->rotation());
    }
}

void level_model::Start() {
    World* w = gameObject()->world();
    if (!scene_list.empty() && w) w->scenes().LoadScene(scene_list[0], LoadSceneMode::Additive);
    if (auto* c = Gameplay_Script_Handler::gsh.get()) {
        c->thirdPersonPlayer = character;
        c->thirdPersonPlayerCam = character_cam;
        c->thirdPersonControl = character_controls;
    }
    StartRoutine(wait_for_dialogue());
    for (auto& o : objects_to_on)
        if (o) o->SetActive(true);
    for (auto& o : objects_to_off)
        if (o) o->SetActive(false);
}

Routine level_model::wait_for_dialogue() {
    co_await WaitSeconds(2);
    if (!cutscene) co_return;
    if (auto* c = Gameplay_Script_Handler::gsh.get()) c->hide_all_game_play_buttons();
    cutscene->SetActive(true);
    // The waits add up: with `isSkip` and a duration of 5 the cutscene stays for 15 seconds, after
    // the 2-second lead-in.
    if (isSkip) co_await WaitSeconds(10);
    co_await WaitSeconds(cutScene_duration);
    if (cutscene) cutscene->SetActive(false);
}

void level_model::skip_cutscene() {
    // This covers `fade_in_out` as well: a switch stopped within its 2 seconds leaves `door_track`
    // unchanged.
    StopAllRoutines();
    if (cutscene) cutscene->SetActive(false);
}

void level_model::ShowTask() { ++taskno; }

void level_model::switch_env(int num) { StartRoutine(fade_in_out(num)); }

Routine level_model::fade_in_out(int num) {
    if (World* w = gameObject()->world()) w->scenes().LoadScene(num, LoadSceneMode::Additive);
    co_await WaitSeconds(0.5);
    co_await WaitSeconds(1.5);
    ++door_track;
}

}  // namespace tabby::game
