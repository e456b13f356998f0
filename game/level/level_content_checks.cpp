// Content checks of the level components: the references and values without which a level
// cannot be played (the gameplay controller's mode objects and dialogs, the task list's row
// template, task targets, countdown texts) and the objectives and task names the string tables
// must carry.
#include "engine/content/content_checks.h"
#include "engine/core/localization.h"
#include "game/level/task_type.h"

namespace tabby::game {
namespace {

const ContentCheckRegistration controllerCheck("Gameplay_Script_Handler", [](const Component&,
                                                                             ContentCheckContext& ctx) {
    ctx.RequireRefs({"objective_dailoug", "loadingScreenObject", "overlayCanvases", "level_complete", "level_fail",
                     "rewarded_interstitial_dialoug", "timer_text"});
    const int mode = ctx.IntField("EditorModeID");
    if (mode < 1) ctx.Error("EditorModeID must be a mode number from 1");
    ctx.RequireListAtLeast("Modes", mode, "EditorModeID");
});

const ContentCheckRegistration listCheck("ListCreator", [](const Component&, ContentCheckContext& ctx) {
    ctx.RequireRefs({"item", "content"});
});

const ContentCheckRegistration tasksCheck("Level_Model_Destruction", [](const Component&, ContentCheckContext& ctx) {
    ctx.RequireTranslated("Objective_text");
    const Json tasks = ctx.Field("Tasks");
    if (!tasks.is_array()) return;
    for (size_t i = 0; i < tasks.size(); ++i) {
        const Json& t = tasks[i];
        if (t.contains("Target") && t["Target"].is_number() && t["Target"].get<int>() < 1)
            ctx.Error("Tasks[" + std::to_string(i) + "].Target must be at least 1 (the task could never complete)");
        if (t.contains("taskType") && t["taskType"].is_number()) {
            const int kind = t["taskType"].get<int>();
            if (kind < 0 || kind >= kTaskTypeCount)
                ctx.Error("Tasks[" + std::to_string(i) + "].taskType is not a task kind");
            else if (!Localization::tables().empty() && !Localization::IdOf(ObjectiveTextOf(kind)))
                // The task list shows the kind's name through the tables (game/level/task_type.cpp).
                ctx.Error("Tasks[" + std::to_string(i) + "]: task name '" + ObjectiveTextOf(kind) +
                          "' is in no string table");
        }
    }
});

// Both countdowns (TimeScript_cat builds on TimeScript, and checks run for base types too).
const ContentCheckRegistration timerCheck("TimeScript", [](const Component&, ContentCheckContext& ctx) {
    ctx.RequireRefs({"TimerText"});
});

const ContentCheckRegistration healthCheck("Health_Handler", [](const Component&, ContentCheckContext& ctx) {
    ctx.RequireRefs({"Health_filler"});
});

const ContentCheckRegistration storyCheck("level_model", [](const Component&, ContentCheckContext& ctx) {
    ctx.RequireRefs({"character", "character_cam"});
});

const ContentCheckRegistration modeSetupCheck("StoredModeSetup", [](const Component&, ContentCheckContext& ctx) {
    ctx.RequireRefs({"controller"});
});

}  // namespace
}  // namespace tabby::game
