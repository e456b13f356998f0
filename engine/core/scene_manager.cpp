/*
 * Keeps a table of scene builders by build index and turns load requests into loaded scenes.
 * LoadScene and LoadSceneAsync only check the index and queue a request; ProcessPending later
 * picks the due ones and runs LoadSceneNow, which builds the objects under a new handle and then
 * replaces or joins the loaded scenes. UnloadScene acts at once, without the queue. The free
 * functions at the end forward to the manager of the current World.
 */
#include "engine/core/scene_manager.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace tabby {

void SceneManager::Register(int buildIndex, std::string name, SceneBuilder builder) {
    for (auto& e : builders_)
        if (e.buildIndex == buildIndex) {
            e.name = std::move(name);
            e.builder = std::move(builder);
            return;
        }
    builders_.push_back(Entry{buildIndex, std::move(name), std::move(builder)});
}

const SceneManager::Entry* SceneManager::Find(int buildIndex) const {
    for (auto& e : builders_)
        if (e.buildIndex == buildIndex) return &e;
    return nullptr;
}

bool SceneManager::HasScene(int buildIndex) const { return Find(buildIndex) != nullptr; }

bool SceneManager::IsLoaded(int buildIndex) const {
    for (auto& s : loaded_)
        if (s.buildIndex == buildIndex) return true;
    return false;
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    if (!Find(buildIndex)) {
        LogError("scene " + std::to_string(buildIndex) + " does not exist; nothing loaded");
        return;
    }
    pending_.push_back(Pending{buildIndex, mode, nullptr, 0});
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    if (!Find(buildIndex)) {
        LogError("scene " + std::to_string(buildIndex) + " does not exist; nothing loaded");
        op->isDone = true;
        return op;
    }
    pending_.push_back(Pending{buildIndex, mode, op, kAsyncFrames});
    return op;
}

bool SceneManager::LoadSceneNow(int buildIndex, LoadSceneMode mode) {
    const Entry* e = Find(buildIndex);
    if (!e) {
        LogError("scene " + std::to_string(buildIndex) + " does not exist; nothing loaded");
        return false;
    }
    int handle = nextHandle_++;
    // Build first (no callbacks yet), so a scene that fails leaves the current one in place.
    world_.BeginBatch();
    // Ties what the builder creates to the new handle; RootsOfScene collects it by that handle
    // below.
    world_.SetCreationScene(handle);
    size_t rootsBefore = world_.roots().size();
    bool ok = false;
    try {
        ok = e->builder(world_);
    } catch (const std::exception& ex) {
        // A builder that throws (a malformed content file, say) fails like one returning false.
        LogError("scene " + std::to_string(buildIndex) + " (" + e->name + "): " + ex.what());
    }
    world_.SetCreationScene(0);
    std::vector<GameObject*> made = world_.RootsOfScene(handle);
    (void)rootsBefore;
    if (!ok) {
        world_.DiscardBatch(made);
        LogError("scene " + std::to_string(buildIndex) + " (" + e->name + ") failed to load");
        return false;
    }
    if (mode == LoadSceneMode::Single) {
        // The old scenes go only now that the build has succeeded. The new one is not in loaded_
        // yet, so this loop cannot touch it.
        for (auto& s : loaded_) world_.UnloadSceneObjects(s.handle);
        loaded_.clear();
        activeHandle_ = handle;
        world_.ResetLevelClock();
    }
    loaded_.push_back(Scene{handle, buildIndex, e->name, true});
    // Handle 0 stands for no active scene, so an additive load becomes active only when nothing
    // else is.
    if (activeHandle_ == 0) activeHandle_ = handle;
    // Comes last, so that code run from here already finds the scene in loaded_.
    world_.EndBatch(made);
    return true;
}

void SceneManager::UnloadScene(int buildIndex) {
    for (size_t i = 0; i < loaded_.size(); ++i)
        if (loaded_[i].buildIndex == buildIndex) {
            int h = loaded_[i].handle;
            loaded_.erase(loaded_.begin() + i);
            world_.UnloadSceneObjects(h);
            // Falls back to the scene loaded longest ago, as loaded_ is in load order.
            if (activeHandle_ == h) activeHandle_ = loaded_.empty() ? 0 : loaded_.front().handle;
            return;
        }
}

Scene SceneManager::GetActiveScene() const {
    for (auto& s : loaded_)
        if (s.handle == activeHandle_) return s;
    return Scene{};
}

void SceneManager::ProcessPending() {
    if (pending_.empty()) return;
    // Loads requested while these complete (from Awake, say) wait for the next frame.
    std::vector<Pending> now;
    std::vector<Pending> later;
    for (auto& p : pending_) {
        // Plain loads are queued with 0 frames left and so skip the countdown.
        if (p.framesLeft > 1) {
            --p.framesLeft;
            // Climbs towards 0.9 during the countdown: with half of kAsyncFrames left it is 0.9 *
            // 0.5 = 0.45. The last step to 1 is kept for the finished load.
            if (p.op) p.op->progress = 0.9f * (1.0f - float(p.framesLeft) / kAsyncFrames);
            later.push_back(p);
        } else if (p.op && !p.op->allowSceneActivation) {
            p.op->progress = 0.9f;
            later.push_back(p);
        } else {
            now.push_back(p);
        }
    }
    // Must precede the loads: a request made during one is appended to pending_, and assigning
    // afterwards would wipe it out.
    pending_ = std::move(later);
    for (auto& p : now) {
        LoadSceneNow(p.buildIndex, p.mode);
        if (p.op) {
            p.op->progress = 1;
            // Means the request has been dealt with; it is set even when LoadSceneNow returned
            // false.
            p.op->isDone = true;
        }
    }
}

void LoadScene(int buildIndex, LoadSceneMode mode) {
    if (World* w = World::Current()) w->scenes().LoadScene(buildIndex, mode);
}

std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    if (World* w = World::Current()) return w->scenes().LoadSceneAsync(buildIndex, mode);
    return std::make_shared<AsyncOperation>();
}

Scene GetActiveScene() {
    if (World* w = World::Current()) return w->scenes().GetActiveScene();
    return {};
}

}  // namespace tabby
