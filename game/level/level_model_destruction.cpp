/*
 * Runs a destruction level from its task list. Enabling publishes the definition and hands
 * pointers to its tasks to the listeners; later hits reach `ExecuteTask`, and `CheckLevelComplete`
 * reports to the gameplay controller once no task is open. The cutscene runs apart from the tasks:
 * `Start_Level()` starts it beside a routine for the skip button, and both its normal end and
 * `Skip()` bring the interface back.
 */
#include "game/level/level_model_destruction.h"

#include "engine/render/camera.h"
#include "game/level/event_manager.h"
#include "game/level/gameplay_script_handler.h"

namespace tabby::game {

namespace {
Gameplay_Script_Handler* Controller() { return Gameplay_Script_Handler::gsh.get(); }

void SetInterfaceOpacity(float a) {
    if (auto* c = Controller()) {
        if (c->Canvas) c->Canvas->alpha = a;
        if (c->Canvas_CF) c->Canvas_CF->alpha = a;
    }
}
}  // namespace

void ApplyFarClipToCutscene(const Ref<GameObject>& cutscene) {
    if (!cutscene) return;
    auto* c = Controller();
    if (!c) return;
    if (auto* cam = cutscene->GetComponentInChildren<Camera>(true)) cam->farClipPlane = c->farClipPlane;
}

void Level_Model_Destruction::Awake() { instance = Ref<Level_Model_Destruction>(this); }

void Level_Model_Destruction::OnEnable() {
    instance = Ref<Level_Model_Destruction>(this);
    auto* c = Controller();
    // The panel goes on before the tasks are announced, because a ListCreator under it subscribes
    // in its own `OnEnable` and would otherwise miss the event.
    if (c && c->Tasks_Panel) c->Tasks_Panel->SetActive(true);
    ShowTaskObjectives();
    // The controller's task objects go off first and this level's own go on afterwards; the other
    // order would hide an object that is in both lists.
    if (c)
        for (auto& o : c->taskObjects)
            if (o) o->SetActive(false);
    for (auto& t : Tasks)
        if (t.TaskObject) t.TaskObject->SetActive(true);
    ApplyFarClipToCutscene(Cutscene);
}

void Level_Model_Destruction::OnDisable() {
    // The level is over: hits arriving from now on find no task.
    Tasks.clear();
}

std::string Level_Model_Destruction::FormatObjective(int task_Type) const { return ObjectiveTextOf(task_Type); }

void Level_Model_Destruction::ShowTaskObjectives() {
    // Holds addresses of elements inside `Tasks`, so `Tasks` must not grow or shrink while a
    // listener still uses them.
    std::vector<Task_Model*> list;
    list.reserve(Tasks.size());
    for (auto& t : Tasks) {
        t.owner = Ref<Level_Model_Destruction>(this);
        t.objectiveText = FormatObjective(int(t.taskType));
        list.push_back(&t);
    }
    EventManager::DoFireObjectiveInitializedEvent(list);
}

void Level_Model_Destruction::Start_Level() {
    if (!isCutscene) return;
    StartRoutine(CutsceneRoutine());
    if (isSkip) StartRoutine(SkipButtonRoutine());
}

Routine Level_Model_Destruction::CutsceneRoutine() {
    if (Cutscene) Cutscene->SetActive(true);
    SetInterfaceOpacity(0);
    co_await WaitRealSeconds(Cutscene_delay);
    if (Cutscene) Cutscene->SetActive(false);
    if (auto* c = Controller())
        if (c->skip_cutScene_button) c->skip_cutScene_button->SetActive(false);
    SetInterfaceOpacity(1);
    Spawn_Player();
}

Routine Level_Model_Destruction::SkipButtonRoutine() {
    co_await WaitSeconds(10);
    if (auto* c = Controller())
        if (c->skip_cutScene_button) c->skip_cutScene_button->SetActive(true);
}

void Level_Model_Destruction::Skip() {
    // This also stops the routine that would have ended the cutscene, so hiding it and restoring
    // the interface are done by hand below.
    StopAllRoutines();
    if (Cutscene) Cutscene->SetActive(false);
    SetInterfaceOpacity(1);
}

void Level_Model_Destruction::ExecuteTask(int task_Type) {
    for (auto& t : Tasks) {
        if (int(t.taskType) == task_Type) {
            t.OnExecute();
            return;
        }
    }
}

void Level_Model_Destruction::CheckLevelComplete() {
    // An empty list would pass the loop below and complete the level, for example after
    // `OnDisable` has cleared the tasks.
    if (Tasks.empty()) return;
    for (auto& t : Tasks)
        if (!t.isCompleted) return;
    if (auto* c = Controller()) c->level_complete_dailoug(2);
    for (auto& t : Tasks) t.isCompleted = false;
}

}  // namespace tabby::game
