/*
 * Owns the game objects, runs the callbacks of their behaviours and drives the frame. Creation and
 * the component hooks fill the object list, the tick lists and the queue of behaviours waiting for
 * Start. Step advances the clock, handles pending scene work, then runs the starts, fixed steps,
 * updates, late pass and render, and ends with the destroy queue. Destroy only marks and queues,
 * and a removal asked for while another is under way goes back through that queue. Batches keep
 * new objects silent until EndBatch activates them together.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/core/object_path.h"
#include "engine/core/scene_manager.h"

namespace tabby {

namespace {
// Live worlds, newest last; Current() is the newest. A list rather than a chain of "previous"
// pointers, so worlds may end in any order without leaving a dangling current world.
std::vector<World*>& LiveWorlds() {
    // Created on first use, so a world built during static initialization finds the list ready.
    static std::vector<World*> worlds;
    return worlds;
}
// The newest live world, kept beside the list: game code reads it on every Time call.
World* g_currentWorld = nullptr;
// Roots with this scene handle hold prefab templates. The searches skip them, and a copy made
// without a parent goes to the scene for new objects instead.
constexpr int kTemplateScene = -2;
constexpr int kMaxFixedStepsPerFrame = 20;

// Null for a component such as Transform that is no Behaviour and so gets no callbacks and no
// ticks.
Behaviour* AsBehaviour(Component* c) { return dynamic_cast<Behaviour*>(c); }

// Counts a removal as under way for the length of a scope. RemoveNow and RemoveComponentNow read
// the count to queue a nested request, which would otherwise change the lists the outer removal is
// walking.
struct RemovalScope {
    int& depth;
    explicit RemovalScope(int& d) : depth(d) { ++depth; }
    ~RemovalScope() { --depth; }
};

// Lists children before their parent and siblings in order: A with children B and C gives B, C, A.
// Removal depends on this to deal with a child while its parent still exists.
void CollectPostOrder(GameObject* go, std::vector<GameObject*>& out) {
    for (auto* ch : go->transform()->children()) CollectPostOrder(ch->gameObject(), out);
    out.push_back(go);
}
}  // namespace

World::World() : routines_(clock_), delayed_(clock_), scenes_(std::make_unique<SceneManager>(*this)) {
    LiveWorlds().push_back(this);
    g_currentWorld = this;
    detail::SetCurrentClock(&clock_);
}

World::~World() {
    tearingDown_ = true;
    while (!roots_.empty()) RemoveNow(roots_.back());
    routines_.StopAll();
    // Cleared only after the objects, because RemoveNow reports each removed object to the
    // systems.
    systems_.clear();
    auto& live = LiveWorlds();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    // With worlds A, B and C, ending B leaves C current, and ending C after that brings back A.
    // The clock follows the same choice.
    g_currentWorld = live.empty() ? nullptr : live.back();
    detail::SetCurrentClock(g_currentWorld ? &g_currentWorld->clock_ : nullptr);
}

World* World::Current() { return g_currentWorld; }

//--- Objects ----------------------------------------------------------------------------------

GameObject* World::CreateObject(const std::string& name, Transform* parent) {
    auto go = std::make_unique<GameObject>();
    GameObject* raw = go.get();
    raw->world_ = this;
    raw->name_ = name;
    // The object's own place in objects_, kept so that RemoveNow can free it without a search.
    raw->index_ = objects_.size();
    raw->pendingBatch_ = inBatch();
    objects_.push_back(std::move(go));
    if (parent) {
        raw->transform_->parent_ = parent;
        parent->children_.push_back(raw->transform_);
        // An object made inside a batch stays inactive even under an active parent, until EndBatch
        // clears its mark.
        raw->activeInHierarchy_ = !raw->pendingBatch_ && parent->gameObject()->activeInHierarchy();
    } else {
        raw->scene_ = creationScene();
        roots_.push_back(raw);
        raw->activeInHierarchy_ = !raw->pendingBatch_;
    }
    return raw;
}

// A creationScene_ of 0 means no override, and new roots go to the active scene.
int World::creationScene() const { return creationScene_ != 0 ? creationScene_ : scenes_->activeHandle(); }

void World::OnComponentAdded(GameObject* go, Component* c) {
    Behaviour* b = AsBehaviour(c);
    if (!b) return;
    // Registered even while inactive or disabled; the entry stays idle until RefreshTicks finds
    // the behaviour enabled and started.
    RegisterTicks(b);
    if (!go->pendingBatch_ && go->activeInHierarchy_) ActivateComponent(b);
}

void World::RegisterTicks(Behaviour* b) {
    // Each of the four low bits stands for one list, in the order Step uses them: 0 Update, 1
    // LateUpdate, 2 FixedUpdate, 3 UIPass. A mask of 5 joins the Update and FixedUpdate lists.
    // tickSlot_ keeps the place in each list, so later changes need no search.
    uint32_t mask = b->GetType()->tickMask;
    for (int slot = 0; slot < 4; ++slot)
        if (mask & (1u << slot)) {
            b->tickSlot_[slot] = int(ticks_[slot].size());
            ticks_[slot].push_back(TickEntry{b, b->liveEnabled_ && b->started_});
        }
}

void World::RefreshTicks(Behaviour* b) {
    // The result is copied into the list entries, where TickList can test it without touching the
    // behaviour. This has to run after each change of liveEnabled_ or started_, or the entries go
    // stale.
    const bool ticking = b->liveEnabled_ && b->started_;
    for (int slot = 0; slot < 4; ++slot)
        if (b->tickSlot_[slot] >= 0) ticks_[slot][size_t(b->tickSlot_[slot])].ticking = ticking;
}

void World::UnregisterTicks(Behaviour* b) {
    for (int slot = 0; slot < 4; ++slot)
        if (b->tickSlot_[slot] >= 0) {
            // Blanked rather than erased, because TickList may be walking this list by index. Step
            // closes the gaps at the end of the frame.
            ticks_[slot][size_t(b->tickSlot_[slot])] = TickEntry{nullptr, false};
            b->tickSlot_[slot] = -1;
            ticksDirty_[slot] = true;
        }
    if (!b->startQueued_) return;  // in no start list
    b->startQueued_ = false;
    // The start lists hold raw pointers, so a removed behaviour is blanked there too; RunStarts
    // skips the nulls.
    for (auto& p : pendingStart_)
        if (p == b) p = nullptr;
    for (auto& p : startBatch_)
        if (p == b) p = nullptr;
}

// The first activation calls Awake even when the behaviour itself is disabled. OnEnable and the
// wait for Start follow only if it is enabled on an active object, and that is tested after Awake,
// which may have changed either.
void World::ActivateComponent(Behaviour* b) {
    GameObject* go = b->owner_;
    Ref<Behaviour> alive(b);  // a callback may remove it at once (DestroyImmediate)
    if (!b->awoken_) {
        b->awoken_ = true;
        b->Awake();
        if (!alive) return;
    }
    if (b->enabled_ && go->activeInHierarchy_ && !b->liveEnabled_) {
        // Set before the callback, so that an activation started from inside OnEnable does not
        // call it a second time.
        b->liveEnabled_ = true;
        RefreshTicks(b);
        b->OnEnable();
        if (!alive) return;
        // OnEnable may have switched the behaviour off again, or off and on, in which case the
        // nested call has already queued it.
        if (!b->started_ && !b->startQueued_ && b->liveEnabled_) {
            b->startQueued_ = true;
            pendingStart_.push_back(b);
        }
    }
}

// liveEnabled_ records that OnEnable has been called and not yet answered, so a behaviour that was
// never enabled gets no OnDisable.
void World::DeactivateComponent(Behaviour* b) {
    if (b->liveEnabled_) {
        b->liveEnabled_ = false;
        RefreshTicks(b);
        b->OnDisable();
    }
}

void World::MarkActive(GameObject* go, bool active, std::vector<Ref<GameObject>>& changed) {
    go->activeInHierarchy_ = active;
    // Added ahead of its children, so the callbacks later run parent first. Held as a reference
    // because a callback may remove an object that is still waiting in the list.
    changed.emplace_back(go);
    if (!active) routines_.StopAllOnObject(go);
    for (Transform* t : go->transform_->children_) {
        GameObject* ch = t->gameObject();
        // A child already in the wanted state is passed over with its whole subtree, and so is one
        // still in a batch. On waking, a child that is switched off itself also keeps everything
        // below it asleep.
        if (ch->pendingBatch_ || ch->activeInHierarchy_ == active) continue;
        if (active && !ch->activeSelf_) continue;
        MarkActive(ch, active, changed);
    }
}

void World::RunActivationCalls(const std::vector<Ref<GameObject>>& changed, bool active) {
    for (const auto& r : changed) {
        GameObject* go = nullptr;
        // The reference is read again on each pass and the components go by index, because a
        // callback may remove the object or add components to it.
        for (size_t i = 0; (go = r.get()) && i < go->components_.size(); ++i) {
            if (go->activeInHierarchy_ != active) break;  // a callback flipped it back
            Behaviour* b = AsBehaviour(go->components_[i].get());
            // A component waiting to be destroyed is no longer woken, but it still gets its
            // OnDisable.
            if (!b || (b->IsDestroyPending() && active)) continue;
            if (active)
                ActivateComponent(b);
            else
                DeactivateComponent(b);
        }
    }
}

void World::PropagateActive(GameObject* go, bool active) {
    if (go->pendingBatch_) return;
    if (go->activeInHierarchy_ == active) return;
    if (active && !go->activeSelf_) return;
    // The whole subtree changes state first, then its components hear of it in hierarchy
    // order: a parent waking up finds its children already active (GetComponentInChildren).
    std::vector<Ref<GameObject>> changed;
    MarkActive(go, active, changed);
    RunActivationCalls(changed, active);
}

void World::OnBehaviourEnabledChanged(Behaviour* b) {
    GameObject* go = b->owner_;
    // On an inactive object only the flag changes; ActivateComponent reads it when the object
    // wakes.
    if (go->pendingBatch_ || !go->activeInHierarchy_) return;
    if (b->enabled_)
        ActivateComponent(b);
    else
        DeactivateComponent(b);
}

void World::OnParentChanged(GameObject* go, Transform* oldParent) {
    Transform* p = go->transform_->parent_;
    // Only a move into or out of the top level touches roots_. A move from one parent to another
    // matches neither branch.
    if (!oldParent && p) {
        roots_.erase(std::find(roots_.begin(), roots_.end(), go));
    } else if (oldParent && !p) {
        // A new root stays in the scene of the parent it left, so unloading that scene still
        // removes it.
        go->scene_ = oldParent->gameObject()->sceneHandle();
        roots_.push_back(go);
    }
    if (go->pendingBatch_) return;
    // A root counts as having an active parent. An object moved under an inactive parent is
    // therefore deactivated, and it wakes again when it is made a root, provided its own switch is
    // on.
    bool parentActive = p ? p->gameObject()->activeInHierarchy_ : true;
    bool shouldBe = go->activeSelf_ && parentActive;
    if (shouldBe != go->activeInHierarchy_) PropagateActive(go, shouldBe);
}

void World::DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    GameObject* root = go->transform_->root()->gameObject();
    if (root != go) LogWarning("DontDestroyOnLoad applies to root objects; keeping " + root->name());
    // UnloadSceneObjects picks roots by this handle, so changing it on the root spares the whole
    // tree.
    root->scene_ = kPersistentScene;
}

//--- Destroy ----------------------------------------------------------------------------------

void World::Destroy(Object* o) {
    // An object already marked, directly or through its parent, is on its way out and is not
    // queued again.
    if (!o || o->destroyPending_) return;
    if (auto* go = dynamic_cast<GameObject*>(o)) {
        // Only the objects are marked: until the end of the frame their components stay
        // reachable (GetComponent) for the code that runs after the call.
        std::vector<GameObject*> all;
        CollectPostOrder(go, all);
        for (auto* g : all) g->destroyPending_ = true;
    } else if (dynamic_cast<Transform*>(o)) {
        LogError("a transform cannot be destroyed on its own; destroy its object");
        return;
    } else {
        o->destroyPending_ = true;
    }
    destroyQueue_.push_back(Ref<Object>(o));
}

void World::Destroy(Object* o, double seconds) {
    if (!o) return;
    // The callback looks the object up through the reference, since it may be gone when the time
    // comes. Step advances the delayed calls before the destroy queue, so the object goes in that
    // same frame.
    Ref<Object> r(o);
    delayed_.Add(
        seconds,
        [this, r] {
            if (Object* p = r.get()) Destroy(p);
        },
        TimeBase::Game, r);
}

void World::DestroyImmediate(Object* o) {
    if (!o) return;
    if (auto* go = dynamic_cast<GameObject*>(o))
        RemoveNow(go);
    else if (auto* c = dynamic_cast<Component*>(o))
        RemoveComponentNow(c);
}

void World::ProcessDestroyQueue() {
    // Callbacks may queue more objects, so each round takes the whole list away and the loop
    // repeats while new entries arrive. The limit of 64 rounds keeps callbacks that queue
    // something each time from holding the frame forever; the remainder waits for the next one.
    int guard = 0;
    while (!destroyQueue_.empty() && guard++ < 64) {
        auto q = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& r : q) {
            // Null when an earlier entry took it along, such as a component queued after its own
            // object.
            Object* o = r.get();
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o))
                RemoveNow(go);
            else if (auto* c = dynamic_cast<Component*>(o))
                RemoveComponentNow(c);
        }
    }
}

void World::RemoveComponentNow(Component* c) {
    if (dynamic_cast<Transform*>(c)) return;
    if (removing_ > 0) {
        // Asked from a removal callback: finish the removal under way first.
        Destroy(c);
        return;
    }
    RemovalScope scope(removing_);
    GameObject* go = c->owner_;
    if (Behaviour* b = AsBehaviour(c)) {
        DeactivateComponent(b);
        routines_.StopAllOf(b);
        // A behaviour that never had its Awake gets no OnDestroy either.
        if (b->awoken_) b->OnDestroy();
        // Done after the callbacks, since OnDisable or OnDestroy may have put the behaviour back
        // on a start list.
        UnregisterTicks(b);
    }
    delayed_.CancelOwner(c);
    c->ReleaseLife();
    auto& v = go->components_;
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i].get() == c) {
            v.erase(v.begin() + i);
            break;
        }
}

void World::RemoveNow(GameObject* go) {
    // An object of another world is left alone, as its index and its root entry belong to that
    // world's lists.
    if (!go || go->world_ != this) return;
    if (removing_ > 0) {
        // Asked from a removal callback (OnDisable/OnDestroy): finish the removal under way
        // first; this one follows with the destroy queue.
        Destroy(go);
        return;
    }
    RemovalScope scope(removing_);
    // The subtree is walked twice. The first walk runs the callbacks while all its objects still
    // exist, so one may reach another; the second unhooks them before any memory is freed.
    std::vector<GameObject*> order;
    CollectPostOrder(go, order);
    for (auto* g : order) {
        g->destroyPending_ = true;
        if (g->activeInHierarchy_) {
            for (auto& c : g->components_)
                if (Behaviour* b = AsBehaviour(c.get())) DeactivateComponent(b);
            g->activeInHierarchy_ = false;
        }
        routines_.StopAllOnObject(g);
        for (size_t i = 0; i < g->components_.size(); ++i)
            if (Behaviour* b = AsBehaviour(g->components_[i].get())) {
                routines_.StopAllOf(b);
                if (b->awoken_) {
                    b->awoken_ = false;
                    b->OnDestroy();
                }
            }
    }
    // Callbacks may have added children; free whatever is below now.
    order.clear();
    CollectPostOrder(go, order);
    for (auto* g : order) {
        // The systems hear of an object while it still has its components, so they can look up
        // what they hold for it.
        for (auto& s : systems_) s->OnObjectRemoved(g);
        for (auto& c : g->components_) {
            if (Behaviour* b = AsBehaviour(c.get())) UnregisterTicks(b);
            delayed_.CancelOwner(c.get());
            c->ReleaseLife();
        }
        g->ReleaseLife();
    }
    Transform* p = go->transform_->parent_;
    if (p) {
        auto& v = p->children_;
        v.erase(std::find(v.begin(), v.end(), go->transform_));
    } else {
        // Searched from the back: the world's teardown removes its roots last first, so this
        // stays linear over a whole world instead of quadratic.
        auto it = std::find(roots_.rbegin(), roots_.rend(), go);
        if (it != roots_.rend()) roots_.erase(std::next(it).base());
    }
    // Free children first; each object leaves the owning list by swapping with the last.
    for (auto* g : order) {
        size_t i = g->index_;
        g->transform_->children_.clear();
        std::unique_ptr<GameObject> owned = std::move(objects_[i]);
        // Freeing index 1 of five moves the object at index 4 into place 1, and its index_ has to
        // follow or its own removal would free the wrong one. The last object needs no move and is
        // only popped.
        if (i + 1 != objects_.size()) {
            objects_[i] = std::move(objects_.back());
            objects_[i]->index_ = i;
        }
        objects_.pop_back();
    }
}

void World::UnloadSceneObjects(int sceneHandle) {
    // Walks a copy of the list, because RemoveNow erases from roots_.
    for (auto* r : RootsOfScene(sceneHandle)) RemoveNow(r);
}

//--- Batches and copies -----------------------------------------------------------------------

void World::BeginBatch() { ++batchDepth_; }

void World::EndBatch(const std::vector<GameObject*>& roots) {
    // Lowered before the callbacks run, so that once the outermost batch ends, an object made by
    // an Awake goes live at once.
    if (batchDepth_ > 0) --batchDepth_;
    std::vector<GameObject*> all;
    for (auto* r : roots) {
        all.clear();
        CollectPostOrder(r, all);
        // Cleared through the whole subtree before activation, because MarkActive passes over
        // children that are still pending.
        for (auto* g : all) g->pendingBatch_ = false;
    }
    // Every object of the batch is active before the first Awake runs (an Awake may look up a
    // later object of the scene), then each object gets its calls in order.
    std::vector<Ref<GameObject>> changed;
    for (auto* g : roots) {
        if (g->destroyPending_ || g->activeInHierarchy_ || !g->activeSelf_) continue;
        // A root placed under an inactive parent stays asleep and wakes along with that parent.
        Transform* p = g->transform_->parent_;
        if (!p || p->gameObject()->activeInHierarchy_) MarkActive(g, true, changed);
    }
    RunActivationCalls(changed, true);
}

void World::DiscardBatch(const std::vector<GameObject*>& roots) {
    if (batchDepth_ > 0) --batchDepth_;
    // Objects still pending never woke, so they are freed without OnDisable or OnDestroy calls.
    for (auto* r : roots) RemoveNow(r);
}

// Works in three steps inside a batch: list the source tree, make the objects and components, then
// copy the component fields. No callback of the copy runs before EndBatch, so its first Awake
// finds the whole tree with its fields filled in.
GameObject* World::Instantiate(GameObject* original, Transform* parent, bool keepWorld) {
    if (!original) {
        LogError("Instantiate: the object to copy is missing");
        return nullptr;
    }
    BeginBatch();
    std::unordered_map<Object*, Object*> map;
    std::vector<std::pair<Component*, Component*>> pairs;
    // The source hierarchy is listed before anything is made, so a copy placed inside the
    // original (under itself or a descendant) is never copied again.
    struct Node {
        GameObject* src;
        int parent;  // index in `nodes`, -1 for the root
    };
    std::vector<Node> nodes;
    std::function<void(GameObject*, int)> list = [&](GameObject* src, int parentIndex) {
        int me = int(nodes.size());
        nodes.push_back(Node{src, parentIndex});
        for (auto* ch : src->transform_->children_) list(ch->gameObject(), me);
    };
    list(original, -1);
    std::vector<GameObject*> made;
    made.reserve(nodes.size());
    for (const Node& n : nodes) {
        GameObject* src = n.src;
        // The list has each parent ahead of its children, so the copied parent already exists
        // here.
        Transform* into = n.parent < 0 ? parent : made[n.parent]->transform_;
        GameObject* dst = CreateObject(src->name_, into);
        dst->tag_ = src->tag_;
        dst->layer_ = src->layer_;
        dst->activeSelf_ = src->activeSelf_;
        dst->transform_->localPosition_ = src->transform_->localPosition_;
        dst->transform_->localRotation_ = src->transform_->localRotation_;
        dst->transform_->localScale_ = src->transform_->localScale_;
        map[src] = dst;
        map[src->transform_] = dst->transform_;
        // Starts at 1 because the transform comes first; CreateObject has already made it and its
        // values are copied above.
        for (size_t i = 1; i < src->components_.size(); ++i) {
            Component* sc = src->components_[i].get();
            const TypeInfo* t = sc->GetType();
            if (!t->create) continue;
            Component* dc = dst->AddComponentByType(t);
            if (!dc) continue;
            map[sc] = dc;
            pairs.emplace_back(sc, dc);
        }
        made.push_back(dst);
    }
    GameObject* copy = made[0];
    copy->name_ = original->name_ + "(Clone)";
    // Without a parent the copy takes the original's world placement, so copying a nested object
    // to the top level leaves it where it appears. With a parent, keepWorld converts that
    // placement into the parent's space; otherwise the local values copied above stand.
    if (!parent || keepWorld) {
        copy->transform_->localPosition_ = original->transform_->position();
        copy->transform_->localRotation_ = original->transform_->rotation();
        copy->transform_->localScale_ = original->transform_->lossyScale();
        if (parent) {
            Transform* t = copy->transform_;
            Vec3 wp = t->localPosition_;
            Quat wr = t->localRotation_;
            t->localPosition_ = Vec3(parent->worldToLocalMatrix() * Vec4(wp, 1.0f));
            t->localRotation_ = glm::normalize(glm::inverse(parent->rotation()) * wr);
            Vec3 ps = parent->lossyScale(), ws = t->localScale_;
            t->localScale_ =
                Vec3(ps.x != 0 ? ws.x / ps.x : 0, ps.y != 0 ? ws.y / ps.y : 0, ps.z != 0 ? ws.z / ps.z : 0);
        }
    }
    if (!parent && original->sceneHandle() == kTemplateScene) copy->scene_ = creationScene();
    // A pointer to something inside the source tree is redirected to its copy, and one to anything
    // outside is kept. A field naming a child of the original then names the copied child, while
    // one naming an object elsewhere is shared by both.
    CloneContext ctx{[&map](Object* o) -> Object* {
        auto it = map.find(o);
        return it == map.end() ? o : it->second;
    }};
    // Runs only when the whole tree exists, because a field may point to an object that comes
    // later in the list.
    for (auto& pair : pairs) {
        Component* src = pair.first;
        Component* dst = pair.second;
        src->GetType()->ForEachField([&](const FieldInfo& f) { f.ops->copy(f.at(dst), f.at(src), ctx); });
    }
    EndBatch({copy});
    return copy;
}

GameObject* World::Instantiate(GameObject* original, const Vec3& position, const Quat& rotation, Transform* parent) {
    GameObject* copy = Instantiate(original, parent, false);
    if (copy) {
        copy->transform_->setPosition(position);
        copy->transform_->setRotation(rotation);
    }
    return copy;
}

//--- Finding ----------------------------------------------------------------------------------

std::vector<GameObject*> World::RootsOfScene(int sceneHandle) const {
    std::vector<GameObject*> out;
    // The result keeps the order of roots_, which is the sibling order within the scene.
    for (auto* r : roots_)
        if (r->scene_ == sceneHandle) out.push_back(r);
    return out;
}

void World::SetRootSiblingIndex(GameObject* root, int index) {
    auto it = std::find(roots_.begin(), roots_.end(), root);
    if (it == roots_.end()) return;
    size_t at = size_t(it - roots_.begin());
    roots_.erase(it);
    std::vector<size_t> same;  // places of the other roots of its scene
    // The index counts within the root's scene, but roots_ mixes scenes. Moving A1 to index 1 in
    // A1, B1, A2, B2 leaves B1, A2, B2; the only other A is at place 1, so A1 goes in at 2, giving
    // B1, A2, A1, B2. A root alone in its scene returns to its old place.
    for (size_t k = 0; k < roots_.size(); ++k)
        if (roots_[k]->scene_ == root->scene_) same.push_back(k);
    if (!same.empty()) {
        int n = int(same.size());
        int i = std::clamp(index, 0, n);
        at = i < n ? same[size_t(i)] : same.back() + 1;
    }
    roots_.insert(roots_.begin() + long(at), root);
}

namespace {
// Visits parents before children and stops everywhere as soon as `fn` returns true. Without
// `includeInactive` an inactive object ends its branch, since what lies below it is inactive too.
template <class Fn>
bool Walk(GameObject* go, bool includeInactive, Fn& fn) {
    if (!includeInactive && !go->activeInHierarchy()) return false;
    if (fn(go)) return true;
    for (auto* ch : go->transform()->children())
        if (Walk(ch->gameObject(), includeInactive, fn)) return true;
    return false;
}
}  // namespace

namespace {
// Roots of prefab templates are no part of the running game.
bool IsGameRoot(const GameObject* r) { return r->sceneHandle() != kTemplateScene; }
}  // namespace

GameObject* World::Find(const std::string& path) const {
    // A slash makes the text a path from the roots. A plain name matches the first active object
    // so named at any depth, in hierarchy order.
    if (path.find('/') != std::string::npos) {
        std::string err;
        return ResolveObjectPath(PathRoots{.roots = roots_, .accept = IsGameRoot, .activeOnly = true}, path, err);
    }
    GameObject* found = nullptr;
    auto fn = [&](GameObject* g) {
        if (g->name() == path) found = g;
        return found != nullptr;
    };
    for (auto* r : roots_)
        if (IsGameRoot(r) && Walk(r, false, fn)) break;
    return found;
}

GameObject* World::FindWithTag(const std::string& tag) const {
    GameObject* found = nullptr;
    auto fn = [&](GameObject* g) {
        // An object waiting to be destroyed does not count, so a replacement made in the same
        // frame can be found instead.
        if (g->tag() == tag && !g->IsDestroyPending()) found = g;
        return found != nullptr;
    };
    for (auto* r : roots_)
        if (IsGameRoot(r) && Walk(r, false, fn)) break;
    return found;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    auto fn = [&](GameObject* g) {
        if (g->tag() == tag && !g->IsDestroyPending()) out.push_back(g);
        // Returning false keeps the walk going, so all the matches are collected.
        return false;
    };
    for (auto* r : roots_)
        if (IsGameRoot(r)) Walk(r, false, fn);
    return out;
}

namespace {
// Calls `fn` on each live component of type `t` (or derived) in hierarchy order, skipping
// disabled behaviours and inactive objects unless `includeInactive`; `fn` returns true to stop.
template <class Fn>
void VisitComponentsOfType(const std::vector<GameObject*>& roots, const TypeInfo* t, bool includeInactive, Fn&& fn) {
    auto visit = [&](GameObject* g) {
        for (auto& c : g->components()) {
            if (!c->GetType()->IsA(t) || c->IsDestroyPending()) continue;
            if (!includeInactive) {
                // Only behaviours have a switch of their own; other components count whenever
                // their object does.
                auto* b = dynamic_cast<Behaviour*>(c.get());
                if (b && !b->enabled()) continue;
            }
            if (fn(c.get())) return true;
        }
        return false;
    };
    for (auto* r : roots)
        if (IsGameRoot(r) && Walk(r, includeInactive, visit)) break;
}
}  // namespace

Component* World::FindObjectOfType(const TypeInfo* t, bool includeInactive) const {
    Component* found = nullptr;
    VisitComponentsOfType(roots_, t, includeInactive, [&](Component* c) {
        found = c;
        return true;
    });
    return found;
}

std::vector<Component*> World::FindObjectsOfType(const TypeInfo* t, bool includeInactive) const {
    std::vector<Component*> out;
    VisitComponentsOfType(roots_, t, includeInactive, [&](Component* c) {
        out.push_back(c);
        return false;
    });
    return out;
}

//--- Frame ------------------------------------------------------------------------------------

void World::SortSystems() {
    // Stable, so systems with equal order() keep their relative places.
    std::stable_sort(systems_.begin(), systems_.end(),
                     [](const std::unique_ptr<WorldSystem>& a, const std::unique_ptr<WorldSystem>& b) {
                         return a->order() < b->order();
                     });
}

void World::RunStarts() {
    // A Start may create or enable other behaviours, and theirs follow in the next round of the
    // same frame. Swapping the queue out keeps those additions away from the list being walked.
    // After 16 rounds the rest waits for the next frame.
    for (int round = 0; round < 16 && !pendingStart_.empty(); ++round) {
        startBatch_.clear();
        startBatch_.swap(pendingStart_);
        for (size_t i = 0; i < startBatch_.size(); ++i) {
            Behaviour* b = startBatch_[i];
            if (!b) continue;  // removed meanwhile
            b->startQueued_ = false;
            // A behaviour switched off while it waited is dropped here; its next activation queues
            // it again because started_ is still false.
            if (b->started_ || !b->liveEnabled_ || b->IsDestroyPending() || b->owner_->destroyPending_) continue;
            // Set before the call, so a Start that switches its own behaviour off and on does not
            // queue it again.
            b->started_ = true;
            RefreshTicks(b);
            b->Start();
        }
        startBatch_.clear();
    }
}

template <void (Behaviour::*Call)()>
void World::TickList(int slot) {
    auto& list = ticks_[slot];
    // The ticking flag is read right before each call, so a behaviour disabled or removed by an
    // earlier one in the list is skipped.
    const size_t n = list.size();
    // By index: a call may add behaviours (their entries join the end and wait for next frame).
    for (size_t i = 0; i < n; ++i)
        if (list[i].ticking) (list[i].behaviour->*Call)();
}

void World::Step(double realDelta) {
    // An unusable delta counts as no time passed, and the frame still runs.
    if (!std::isfinite(realDelta) || realDelta < 0) realDelta = 0;
    inFrame_ = true;
    Clock& c = clock_;
    // Only this clock takes the full delta. With a cap of 0.1 and a time scale of 0.5, a delta of
    // 0.25 adds 0.25 here, 0.1 to unscaledTime and 0.05 to time.
    c.realtimeSinceStartup += realDelta;
    double dt = std::min(realDelta, c.maximumDeltaTime);
    c.unscaledDeltaTime = dt;
    c.unscaledTime += dt;
    c.deltaTime = dt * c.timeScale;
    c.time += c.deltaTime;
    ++c.frameCount;

    // Comes before RunStarts, so behaviours woken by the scene work get their Start before their
    // first update.
    scenes_->ProcessPending();
    RunStarts();

    c.fixedAccumulator += c.deltaTime;
    int steps = 0;
    // The remainder carries over: with steps of 0.02, two frames of 0.05 run 2 steps and then 3.
    // The 1e-9 keeps a rounding error from putting off a step that is due.
    while (c.fixedAccumulator + 1e-9 >= c.fixedDeltaTime && c.fixedDeltaTime > 0) {
        // After 20 steps the backlog is dropped, so the cost of one slow frame does not pile up in
        // the following ones.
        if (steps++ >= kMaxFixedStepsPerFrame) {
            c.fixedAccumulator = 0;
            break;
        }
        c.fixedAccumulator -= c.fixedDeltaTime;
        c.fixedTime += c.fixedDeltaTime;
        c.inFixedStep = true;
        TickList<&Behaviour::FixedUpdate>(2);
        for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnFixedStep(c.fixedDeltaTime);
        routines_.ResumeFixedStep();
        c.inFixedStep = false;
    }

    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnInput();
    TickList<&Behaviour::Update>(0);
    routines_.ResumeFrame();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnLateFrame();
    delayed_.Advance();
    TickList<&Behaviour::LateUpdate>(1);
    TickList<&Behaviour::UIPass>(3);
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnRender();
    routines_.ResumeEndOfFrame();
    ProcessDestroyQueue();

    // Compacts the lists now that no TickList is walking them. Each entry that moves takes its
    // tickSlot_ along: A, null, C becomes A, C, and the slot of C goes from 2 to 1.
    for (int slot = 0; slot < 4; ++slot) {
        if (!ticksDirty_[slot]) continue;
        auto& list = ticks_[slot];
        size_t w = 0;
        for (size_t r = 0; r < list.size(); ++r)
            if (list[r].behaviour) {
                list[r].behaviour->tickSlot_[slot] = int(w);
                list[w++] = list[r];
            }
        list.resize(w);
        ticksDirty_[slot] = false;
    }
    inFrame_ = false;
}

void World::RunFrames(int frames, double realDelta) {
    for (int i = 0; i < frames; ++i) Step(realDelta);
}

void World::RunSeconds(double seconds, double fps) {
    double dt = 1.0 / fps;
    // Rounds up so that the asked time is covered: 0.5 seconds at 5 fps is 2.5 and runs 3 frames.
    // The 1e-6 keeps a product a hair over 3 from running a fourth.
    int frames = int(std::ceil(seconds * fps - 1e-6));
    RunFrames(frames, dt);
}

//--- Shorthands -------------------------------------------------------------------------------

void Destroy(Object* o) {
    // Uses the newest live world, and without one the request is dropped. An object of an older
    // world has to go through its own world, since RemoveNow ignores objects that belong
    // elsewhere.
    if (World* w = World::Current()) w->Destroy(o);
}
void Destroy(Object* o, float seconds) {
    if (World* w = World::Current()) w->Destroy(o, double(seconds));
}
GameObject* Instantiate(GameObject* original, Transform* parent) {
    World* w = World::Current();
    // Null for a missing original as well as when no world is live.
    return w ? w->Instantiate(original, parent) : nullptr;
}
GameObject* Instantiate(GameObject* original, const Vec3& position, const Quat& rotation, Transform* parent) {
    World* w = World::Current();
    return w ? w->Instantiate(original, position, rotation, parent) : nullptr;
}
void DontDestroyOnLoad(GameObject* go) {
    if (World* w = World::Current()) w->DontDestroyOnLoad(go);
}

}  // namespace tabby
