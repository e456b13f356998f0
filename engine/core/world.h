// World: owns the objects of a running game and drives one frame in this order:
//   1. clocks advance (real delta clamped to 1/3 s; game delta = real delta x time scale)
//   2. pending scene loads complete
//   3. Start for components that have not started (never in the activation's call stack)
//   4. fixed steps while the accumulated game time holds one: FixedUpdate, then the systems'
//      fixed step (physics and its contact callbacks), then routines waiting for the fixed step
//   5. input systems (keys, touches, pointer events)
//   6. Update
//   7. routines waiting a frame, game seconds, real seconds or a condition resume
//   8. late systems: tweens and delayed calls (game-time ones by game delta, real ones by real)
//   9. LateUpdate, then the UI pass
//  10. render systems; routines waiting for the end of the frame resume
//  11. objects destroyed during the frame are removed (OnDisable, OnDestroy), children first
//
// Lifecycle: Awake once when the object is first active in the hierarchy; OnEnable after it
// and whenever the component becomes enabled-and-active again; OnDisable when it stops being
// so; OnDestroy when removed. Objects made while a batch is open (scene load, Instantiate) get
// their calls when the batch closes, in hierarchy order, each object's Awake and OnEnable
// before the next object's.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/scheduler.h"

namespace tabby {

class SceneManager;

// A subsystem of the world (physics, input, tweens, audio, rendering) with hooks in the frame.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual int order() const { return 0; }  // lower runs first within a phase
    virtual void OnFixedStep(double dt) {}
    virtual void OnInput() {}
    virtual void OnLateFrame() {}  // step 8, beside tweens and delayed calls
    virtual void OnRender() {}
    // An object is about to be removed (after its OnDestroy); drop anything pointing at it.
    virtual void OnObjectRemoved(GameObject* go) {}
};

constexpr int kPersistentScene = -1;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world game code talks to (the most recently made one that still lives).
    static World* Current();

    //--- Objects.
    // Makes an active object under `parent` (a root when null) in the active scene.
    GameObject* CreateObject(const std::string& name, Transform* parent = nullptr);
    // Destroys at the end of the frame (code after the call still runs on the object).
    void Destroy(Object* o);
    // Destroys a delayed `seconds` later (game time).
    void Destroy(Object* o, double seconds);
    // Removes at once with OnDisable/OnDestroy (scene unload, tear-down, tools).
    void DestroyImmediate(Object* o);
    void DontDestroyOnLoad(GameObject* go);

    // Deep copy of `original`'s hierarchy with components and field values; references into the
    // copied hierarchy are remapped to the copies. Awake/OnEnable at once when active.
    GameObject* Instantiate(GameObject* original, Transform* parent = nullptr, bool keepWorld = false);
    GameObject* Instantiate(GameObject* original, const Vec3& position, const Quat& rotation,
                            Transform* parent = nullptr);

    //--- Finding (active objects only unless said otherwise).
    GameObject* Find(const std::string& nameOrPath) const;
    GameObject* FindWithTag(const std::string& tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
    Component* FindObjectOfType(const TypeInfo* t, bool includeInactive = false) const;
    std::vector<Component*> FindObjectsOfType(const TypeInfo* t, bool includeInactive = false) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        return static_cast<T*>(FindObjectOfType(T::StaticType(), includeInactive));
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto* c : FindObjectsOfType(T::StaticType(), includeInactive)) out.push_back(static_cast<T*>(c));
        return out;
    }
    // Roots in order: loaded scenes in load order, then persistent objects.
    const std::vector<GameObject*>& roots() const { return roots_; }
    std::vector<GameObject*> RootsOfScene(int sceneHandle) const;
    // Moves a root to place `index` (clamped) among the roots of its scene.
    void SetRootSiblingIndex(GameObject* root, int index);
    size_t objectCount() const { return objects_.size(); }

    //--- Frame loop.
    void Step(double realDelta);
    void RunFrames(int frames, double realDelta = 1.0 / 60.0);
    // Steps frames of 1/fps real seconds until `seconds` of real time have passed.
    void RunSeconds(double seconds, double fps = 60.0);

    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    RoutineScheduler& routines() { return routines_; }
    DelayedCalls& delayedCalls() { return delayed_; }
    SceneManager& scenes() { return *scenes_; }
    void ResetLevelClock() { clock_.levelLoadTime = clock_.time; }

    //--- Systems.
    template <class S>
    S* GetSystem() {
        for (auto& s : systems_)
            if (auto* p = dynamic_cast<S*>(s.get())) return p;
        return AddSystem(std::make_unique<S>());
    }
    template <class S>
    S* FindSystem() const {
        for (auto& s : systems_)
            if (auto* p = dynamic_cast<S*>(s.get())) return p;
        return nullptr;
    }
    template <class S>
    S* AddSystem(std::unique_ptr<S> s) {
        S* raw = s.get();
        systems_.push_back(std::move(s));
        SortSystems();
        return raw;
    }

    //--- Batches (used by scene loading and Instantiate).
    void BeginBatch();
    // Closes the batch; the given roots get their activation calls in order.
    void EndBatch(const std::vector<GameObject*>& roots);
    // Drops objects made in a failed batch without any callbacks.
    void DiscardBatch(const std::vector<GameObject*>& roots);
    bool inBatch() const { return batchDepth_ > 0; }
    // Scene handle new root objects get (the active scene unless a scene is being built).
    int creationScene() const;
    void SetCreationScene(int handle) { creationScene_ = handle; }

    // Internal hooks used by GameObject, Behaviour and Transform.
    void OnComponentAdded(GameObject* go, Component* c);
    void PropagateActive(GameObject* go, bool becomeActive);
    void OnBehaviourEnabledChanged(Behaviour* b);
    void OnParentChanged(GameObject* go, Transform* oldParent);
    bool frameInProgress() const { return inFrame_; }
    // Whether the world is being torn down (the game is ending): components see it in OnDestroy.
    bool tearingDown() const { return tearingDown_; }

private:
    friend class SceneManager;
    void RunStarts();
    void MarkActive(GameObject* go, bool active, std::vector<Ref<GameObject>>& changed);
    void RunActivationCalls(const std::vector<Ref<GameObject>>& changed, bool active);
    void ActivateComponent(Behaviour* b);
    void DeactivateComponent(Behaviour* b);
    void RemoveNow(GameObject* go);
    void RemoveComponentNow(Component* c);
    void RegisterTicks(Behaviour* b);
    void UnregisterTicks(Behaviour* b);
    void RefreshTicks(Behaviour* b);
    void ProcessDestroyQueue();
    void SortSystems();
    template <void (Behaviour::*Call)()>
    void TickList(int slot);
    void UnloadSceneObjects(int sceneHandle);

    Clock clock_;
    RoutineScheduler routines_;
    DelayedCalls delayed_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<std::unique_ptr<WorldSystem>> systems_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    // Per-frame call lists (Update, LateUpdate, FixedUpdate, UI pass): each entry keeps beside
    // its pointer whether the behaviour takes the call now (enabled, active and started), so
    // the frame reads a behaviour only to call it.
    struct TickEntry {
        Behaviour* behaviour;
        bool ticking;
    };
    std::vector<TickEntry> ticks_[4];
    bool ticksDirty_[4] = {false, false, false, false};
    std::vector<Behaviour*> pendingStart_;
    std::vector<Behaviour*> startBatch_;  // the starts being run now
    std::vector<Ref<Object>> destroyQueue_;
    int batchDepth_ = 0;
    int removing_ = 0;  // removals under way (RemoveNow, RemoveComponentNow)
    int creationScene_ = 0;
    bool inFrame_ = false;
    bool tearingDown_ = false;
};

// Shorthands on the current world, as game code uses them.
void Destroy(Object* o);
void Destroy(Object* o, float seconds);
template <class T>
void Destroy(const Ref<T>& r) {
    if (T* p = r.get()) Destroy(static_cast<Object*>(p));
}
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr);
GameObject* Instantiate(GameObject* original, const Vec3& position, const Quat& rotation, Transform* parent = nullptr);
// Instantiate a component's object and return the copy's matching component.
template <class T>
T* InstantiateComponent(T* original, Transform* parent = nullptr) {
    if (!original) return nullptr;
    GameObject* copy = Instantiate(original->gameObject(), parent);
    return copy ? copy->template GetComponent<T>() : nullptr;
}
void DontDestroyOnLoad(GameObject* go);

}  // namespace tabby
