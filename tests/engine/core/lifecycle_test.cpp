// Lifecycle order: scene load, activation, enable/disable, destroy and instantiate.
#include <gtest/gtest.h>

#include "engine/core/scene_manager.h"
#include "probe.h"

namespace tabby::test {
namespace {

using Lines = std::vector<std::string>;

// Probes append a line such as "A.Awake" to the shared Events() log, and the tests compare that
// log with an exact list, so a missing, extra or reordered call fails. Tests clear the log after
// their preparation to keep set-up calls out. Update and LateUpdate lines appear only for probes
// with recordTicks set.
class Lifecycle : public WorldTest {};

//--- Scene load -------------------------------------------------------------------------------

TEST_F(Lifecycle, SceneLoadCallsAwakeThenOnEnableObjectByObjectDepthFirst) {
    World w;
    int probesSeenByFirstAwake = -1;
    bool laterRootFoundInAwake = false;
    w.scenes().Register(1, "house", [&](World& w) {
        auto* a = MakeProbe(w, "A");
        // Hooks can be set after MakeProbe here because waking is held back until the scene
        // function has returned. Outside a load, a probe made on an active object wakes at once.
        a->onAwake = [&](Probe& p) {
            // The whole loaded scene is active while the first object wakes.
            probesSeenByFirstAwake = int(p.gameObject()->GetComponentsInChildren<Probe>().size());
            laterRootFoundInAwake = w.Find("B") != nullptr;
        };
        auto* a1 = MakeProbe(w, "A1", a->transform());
        MakeProbe(w, "A1x", a1->transform());
        MakeProbe(w, "A2", a->transform());
        auto* hidden = MakeProbe(w, "Hidden", a->transform());
        // Switched off while the scene is still being built, so it never wakes and adds no line to
        // the log.
        hidden->gameObject()->SetActive(false);
        MakeProbe(w, "B");
        return true;
    });
    ASSERT_TRUE(w.scenes().LoadSceneNow(1));
    EXPECT_EQ(Events(), (Lines{"A.Awake", "A.OnEnable", "A1.Awake", "A1.OnEnable", "A1x.Awake", "A1x.OnEnable",
                               "A2.Awake", "A2.OnEnable", "B.Awake", "B.OnEnable"}));
    // A, A1, A1x and A2; the search leaves out the inactive Hidden, and B is another root.
    EXPECT_EQ(probesSeenByFirstAwake, 4);
    EXPECT_TRUE(laterRootFoundInAwake);

    Events().clear();
    w.RunFrames(1);
    // Start is not part of loading: it waits for the next frame and then follows the same
    // depth-first order.
    EXPECT_EQ(Events(), (Lines{"A.Start", "A1.Start", "A1x.Start", "A2.Start", "B.Start"}));
}

TEST_F(Lifecycle, ComponentsOfOneObjectWakeInTheirOrder) {
    World w;
    auto* go = w.CreateObject("x");
    // An inactive object holds back Awake, which leaves time to label both probes before their
    // first line is written.
    go->SetActive(false);
    auto* p1 = go->AddComponent<Probe>();
    p1->label = "first";
    auto* p2 = go->AddComponent<Probe>();
    p2->label = "second";
    EXPECT_TRUE(Events().empty());
    go->SetActive(true);
    EXPECT_EQ(Events(), (Lines{"first.Awake", "first.OnEnable", "second.Awake", "second.OnEnable"}));
}

//--- Activation -------------------------------------------------------------------------------

// P
// +- C1
// |  +- G
// +- C2   (inactive from the start)
struct Tree {
    Probe *p, *c1, *g, *c2;
    explicit Tree(World& w) {
        p = MakeProbe(w, "P");
        c1 = MakeProbe(w, "C1", p->transform());
        g = MakeProbe(w, "G", c1->transform());
        // Not made with MakeProbe, since that would wake the probe before the object could be
        // switched off. This way C2's first Awake is still to come.
        GameObject* hidden = w.CreateObject("C2", p->transform());
        hidden->SetActive(false);
        c2 = hidden->AddComponent<Probe>();
    }
    GameObject* P() const { return p->gameObject(); }
    GameObject* C1() const { return c1->gameObject(); }
    GameObject* C2() const { return c2->gameObject(); }
};

struct TreeCase {
    const char* name;
    // May be null when the case needs no preparation.
    std::function<void(Tree&)> before;  // not recorded
    std::function<void(Tree&)> act;
    Lines expected;
};

// Each case gets a fresh tree. OnEnable and OnDisable both run parent first, siblings in order,
// and skip objects whose effective state does not change. An object's own flag and its parents'
// state are separate: C2 may be switched on below an inactive P and wakes only when P returns.
TEST_F(Lifecycle, ActivationWalksTheSubtreeInOrder) {
    const TreeCase cases[] = {
        {"deactivating the parent disables the live subtree",
         nullptr,
         [](Tree& t) { t.P()->SetActive(false); },
         {"P.OnDisable", "C1.OnDisable", "G.OnDisable"}},
        {"reactivating enables again without a second Awake",
         [](Tree& t) { t.P()->SetActive(false); },
         [](Tree& t) { t.P()->SetActive(true); },
         {"P.OnEnable", "C1.OnEnable", "G.OnEnable"}},
        {"an initially inactive object wakes at its first activation",
         nullptr,
         [](Tree& t) { t.C2()->SetActive(true); },
         {"C2.Awake", "C2.OnEnable"}},
        {"it wakes only once",
         [](Tree& t) {
             // Uses up the one Awake before recording starts, so the recorded activation can show
             // OnEnable alone.
             t.C2()->SetActive(true);
             t.C2()->SetActive(false);
         },
         [](Tree& t) { t.C2()->SetActive(true); },
         {"C2.OnEnable"}},
        {"activating a child under an inactive parent does nothing yet",
         [](Tree& t) { t.P()->SetActive(false); },
         [](Tree& t) { t.C2()->SetActive(true); },
         {}},
        {"the parent's activation then wakes it in hierarchy order",
         [](Tree& t) {
             // C2's own flag is set while P is off, so P's return is what wakes it, after the C1
             // branch.
             t.P()->SetActive(false);
             t.C2()->SetActive(true);
         },
         [](Tree& t) { t.P()->SetActive(true); },
         {"P.OnEnable", "C1.OnEnable", "G.OnEnable", "C2.Awake", "C2.OnEnable"}},
        {"deactivating an inactive object's parent skips it",
         nullptr,
         [](Tree& t) { t.C1()->SetActive(false); },
         {"C1.OnDisable", "G.OnDisable"}},
        {"setting the same state again does nothing", nullptr, [](Tree& t) { t.P()->SetActive(true); }, {}},
        {"re-parenting under an inactive object disables",
         nullptr,
         [](Tree& t) { t.C1()->transform()->SetParent(t.C2()->transform()); },
         {"C1.OnDisable", "G.OnDisable"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        Tree t(w);
        // Lets the active probes start before the case acts on them.
        w.RunFrames(1);
        if (c.before) c.before(t);
        // Discards the lines from building the tree and from the preparation.
        Events().clear();
        c.act(t);
        EXPECT_EQ(Events(), c.expected);
    }
}

TEST_F(Lifecycle, ChildrenAreActiveInHierarchyWhenTheParentWakes) {
    World w;
    Tree t(w);
    t.C2()->SetActive(true);
    t.P()->SetActive(false);
    bool childActiveInParentOnEnable = false;
    // Requires the active state of the whole subtree to be updated before the first callback runs.
    // If state and callbacks went down object by object, the parent would still see C1 as
    // inactive.
    t.p->onEnable = [&](Probe& p) { childActiveInParentOnEnable = t.C1()->activeInHierarchy(); };
    t.P()->SetActive(true);
    EXPECT_TRUE(childActiveInParentOnEnable);
}

TEST_F(Lifecycle, ACallbackThatDeactivatesALaterObjectStopsItsActivation) {
    World w;
    Tree t(w);
    t.P()->SetActive(false);
    // Runs while the walk still has C1 and G ahead of it, so the walk must check each object's
    // state again just before calling it.
    t.p->onEnable = [&](Probe&) { t.C1()->SetActive(false); };
    Events().clear();
    t.P()->SetActive(true);
    // Not even OnDisable is logged for C1 and G, because they had not been enabled again in this
    // activation.
    EXPECT_EQ(Events(), (Lines{"P.OnEnable"}));
    EXPECT_FALSE(t.g->gameObject()->activeInHierarchy());
}

//--- Enable and disable -----------------------------------------------------------------------

struct EnableCase {
    const char* name;
    std::function<void(World&, GameObject*, Probe*)> act;
    Lines expected;
};

// OnEnable and OnDisable follow the combined state of the behaviour's own flag and its object's
// activity. A change to one of them while the other is off makes no call.
TEST_F(Lifecycle, EnablingAndDisablingABehaviour) {
    const EnableCase cases[] = {
        {"disable then enable",
         [](World& w, GameObject*, Probe* p) {
             p->setEnabled(false);
             // Two frames pass while disabled and leave no tick lines, which the expected list
             // would show.
             w.RunFrames(2);
             p->setEnabled(true);
             w.RunFrames(1);
         },
         {"x.OnDisable", "x.OnEnable", "x.Update", "x.LateUpdate"}},
        {"on an inactive object nothing runs until it is active",
         [](World& w, GameObject* go, Probe* p) {
             go->SetActive(false);
             // The object is already inactive, so switching the flag off and on adds nothing to
             // the log. The two expected lines come from the SetActive calls.
             p->setEnabled(false);
             p->setEnabled(true);
             w.RunFrames(1);
             go->SetActive(true);
         },
         {"x.OnDisable", "x.OnEnable"}},
        {"disabled while inactive stays quiet when the object returns",
         [](World& w, GameObject* go, Probe* p) {
             go->SetActive(false);
             p->setEnabled(false);
             // The flag is still off, so the object's return brings neither OnEnable nor ticks.
             go->SetActive(true);
             w.RunFrames(1);
         },
         {"x.OnDisable"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        auto* p = MakeProbe(w, "x");
        p->recordTicks = true;
        w.RunFrames(1);
        Events().clear();
        c.act(w, p->gameObject(), p);
        EXPECT_EQ(Events(), c.expected);
        // Start and Awake ran during the preparation, and none of the cases may cause a second
        // one.
        EXPECT_EQ(p->starts, 1);
        EXPECT_EQ(p->awakes, 1);
    }
}

TEST_F(Lifecycle, ABehaviourDisabledBeforeItsFirstActivationWakesButDoesNotStart) {
    World w;
    auto* go = w.CreateObject("x");
    go->SetActive(false);
    auto* p = go->AddComponent<Probe>();
    // The flag holds back OnEnable, Start and Update, but not Awake, which depends on the object's
    // activation alone.
    p->setEnabled(false);
    go->SetActive(true);
    w.RunFrames(2);
    EXPECT_EQ(Events(), (Lines{"x.Awake"}));
    EXPECT_EQ(p->updates, 0);
    p->setEnabled(true);
    w.RunFrames(1);
    // Enabling calls OnEnable at once, while Start comes with the next frame, just before that
    // frame's first Update.
    EXPECT_EQ(Events(), (Lines{"x.Awake", "x.OnEnable", "x.Start"}));
    EXPECT_EQ(p->updates, 1);
}

//--- Destroy ----------------------------------------------------------------------------------

TEST_F(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrameChildrenFirst) {
    World w;
    Tree t(w);
    auto* killer = MakeProbe(w, "killer");
    w.RunFrames(1);
    Ref<GameObject> parent(t.P());
    bool stillThereAfterCall = false;
    std::string nameAfterCall;
    killer->onUpdate = [&](Probe& self) {
        // The first update happened in the preparation frame, so the second is the one being
        // recorded. The counter is raised before the hook runs.
        if (self.updates != 2) return;
        Destroy(t.P());
        // The rest of this call still sees the object as it was.
        stillThereAfterCall = bool(parent) && t.P()->GetComponent<Probe>() == t.p && t.P()->activeInHierarchy() &&
                              t.P()->IsDestroyPending();
        nameAfterCall = t.P()->name();
        Events().push_back("after Destroy");
    };
    // P alone records its ticks, to show that it still gets LateUpdate in the frame in which it is
    // marked.
    t.p->recordTicks = true;
    Events().clear();
    w.RunFrames(1);
    EXPECT_TRUE(stillThereAfterCall);
    EXPECT_EQ(nameAfterCall, "P");
    // C2 never woke, so it gets no calls.
    EXPECT_EQ(Events(), (Lines{"P.Update", "after Destroy", "P.LateUpdate", "G.OnDisable", "G.OnDestroy",
                               "C1.OnDisable", "C1.OnDestroy", "P.OnDisable", "P.OnDestroy"}));
    // The reference turns empty once the object is really removed, although it was still valid
    // right after Destroy.
    EXPECT_FALSE(parent);
    // P, C1, G and C2 are gone; the killer remains.
    EXPECT_EQ(w.objectCount(), 1u);
}

TEST_F(Lifecycle, DestroyingOneComponentKeepsItsObject) {
    World w;
    auto* p = MakeProbe(w, "x");
    auto* other = p->gameObject()->AddComponent<Probe>();
    other->label = "other";
    w.RunFrames(1);
    Events().clear();
    Ref<Probe> ref(p);
    w.Destroy(p);
    // The mark does not empty references; that happens when the component is removed at the end of
    // the frame.
    EXPECT_TRUE(ref);
    // A component marked for destruction is no longer found.
    EXPECT_EQ(p->gameObject()->GetComponent<Probe>(), other);
    w.RunFrames(1);
    EXPECT_EQ(Events(), (Lines{"x.OnDisable", "x.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(other->gameObject()->components().size(), 2u);  // transform and `other`
}

TEST_F(Lifecycle, DestroyingAnObjectThatNeverWokeCallsNothing) {
    World w;
    auto* sleeper = w.CreateObject("z");
    sleeper->SetActive(false);
    sleeper->AddComponent<Probe>();
    Events().clear();
    w.Destroy(sleeper);
    w.RunFrames(1);
    // Neither OnDisable nor OnDestroy runs without an earlier Awake, so OnDestroy can count on
    // what Awake set up.
    EXPECT_TRUE(Events().empty());
}

TEST_F(Lifecycle, DelayedDestroyWaitsGameSeconds) {
    World w;
    auto* p = MakeProbe(w, "x");
    Ref<GameObject> r(p->gameObject());
    w.Destroy(p->gameObject(), 0.5);
    // 29 frames are about 0.483 s, one frame short of the half second.
    w.RunFrames(29);
    EXPECT_TRUE(r);
    w.RunFrames(1);
    EXPECT_FALSE(r);
}

//--- Instantiate and activation from code ------------------------------------------------------

TEST_F(Lifecycle, InstantiateWakesAtOnceAndStartsBeforeTheFirstUpdate) {
    World w;
    // An ordinary live object serves as the prefab, so it wakes and starts too; the frame below
    // gets those calls out of the way.
    auto* prefab = MakeProbe(w, "Cat");
    prefab->value = 5;
    MakeProbe(w, "Tail", prefab->transform());
    auto* spawner = MakeProbe(w, "spawner");
    w.RunFrames(1);
    Probe* copy = nullptr;
    spawner->onUpdate = [&](Probe& self) {
        if (self.updates != 2) return;
        GameObject* go = w.Instantiate(prefab->gameObject());
        // Marks the point where Instantiate came back. The Awake and OnEnable lines of the whole
        // copy must stand before it.
        Events().push_back("returned");
        copy = go->GetComponent<Probe>();
        EXPECT_EQ(copy->value, 5);
        // Comes too late for Awake but in time for Start, which waits for the next frame.
        copy->value = 42;  // written right after the copy woke: Start must see it
        copy->recordTicks = true;
    };
    Events().clear();
    w.RunFrames(1);
    EXPECT_EQ(Events(), (Lines{"Cat(Clone).Awake", "Cat(Clone).OnEnable", "Tail.Awake", "Tail.OnEnable", "returned"}));
    Events().clear();
    w.RunFrames(1);
    ASSERT_NE(copy, nullptr);
    // Every pending Start runs before the first Update, so Tail.Start comes ahead of the root's
    // Update. Tail logs no ticks because recordTicks was set on the root's probe only.
    EXPECT_EQ(Events(), (Lines{"Cat(Clone).Start", "Tail.Start", "Cat(Clone).Update", "Cat(Clone).LateUpdate"}));
    EXPECT_EQ(copy->valueAtStart, 42);
}

TEST_F(Lifecycle, AValueWrittenRightAfterSetActiveIsSeenByStart) {
    World w;
    auto* p = MakeProbe(w, "x");
    // MakeProbe has already woken the probe, so the later activation calls OnEnable without Awake;
    // Start is still outstanding.
    p->gameObject()->SetActive(false);
    auto* driver = MakeProbe(w, "driver");
    driver->onUpdate = [&](Probe& self) {
        if (self.updates != 1) return;
        p->gameObject()->SetActive(true);
        EXPECT_EQ(p->starts, 0);  // not in the activation's call stack
        p->value = 7;
    };
    w.RunFrames(3);
    EXPECT_EQ(p->starts, 1);
    EXPECT_EQ(p->valueAtStart, 7);
    // The activation happens during frame 1's updates and gives the probe no Update in that frame.
    EXPECT_EQ(p->updates, 2);  // Start then Update in frame 2, Update in frame 3
}

TEST_F(Lifecycle, AComponentAddedDuringUpdateStartsNextFrame) {
    World w;
    auto* driver = MakeProbe(w, "driver");
    Probe* added = nullptr;
    driver->onUpdate = [&](Probe& self) {
        if (self.updates == 1) {
            // Made on an active object during the update phase, so Awake and OnEnable run inside
            // this call.
            added = MakeProbe(w, "added");
            added->recordTicks = true;
        }
    };
    w.RunFrames(1);
    // The new probe logs no tick in its first frame, although recordTicks is set before the late
    // phase: without Start there is no LateUpdate either.
    EXPECT_EQ(Events(), (Lines{"driver.Awake", "driver.OnEnable", "driver.Start", "added.Awake", "added.OnEnable"}));
    Events().clear();
    w.RunFrames(1);
    EXPECT_EQ(Events(), (Lines{"added.Start", "added.Update", "added.LateUpdate"}));
}

//--- Removal from inside callbacks ---------------------------------------------------------------

struct RemovalCase {
    const char* name;
    std::function<void(World&, Tree&)> act;
    size_t objectsLeft;  // after one more frame
};

// Tools and tear-down code may remove objects at once from inside a lifecycle callback; the
// walk under way must neither crash nor call a removed component.
TEST_F(Lifecycle, RemovingObjectsAtOnceFromCallbacksIsSafe) {
    const RemovalCase cases[] = {
        {"an OnEnable removes its own object while the parent activates",
         [](World& w, Tree& t) {
             t.P()->SetActive(false);
             // Removes C1 together with its child G, which the walk has not reached yet.
             t.c1->onEnable = [&w](Probe& p) { w.DestroyImmediate(p.gameObject()); };
             t.P()->SetActive(true);
             // One enable from the set-up and one from the activation; removing a child in between
             // must not call the parent again.
             EXPECT_EQ(t.p->enables, 2);
         },
         2},  // P and C2
        {"an Awake removes a later object of the same walk",
         [](World& w, Tree& t) {
             // Takes away the whole tree, including C2, whose Awake is still on the call stack.
             t.c2->onAwake = [&w, &t](Probe&) { w.DestroyImmediate(t.P()); };
             t.C2()->SetActive(true);
         },
         0},
        {"an OnDisable removes its own object during its parent's removal",
         [](World& w, Tree& t) {
             // The removal of P goes through its children first, so G is asked to go a second time
             // while it is already being removed.
             t.g->onDisable = [&w](Probe& p) { w.DestroyImmediate(p.gameObject()); };
             w.DestroyImmediate(t.P());
         },
         0},
        {"an OnDestroy removes the parent being removed",
         [](World& w, Tree& t) {
             // Destroy only marks C1, so this hook fires at the end of the next frame and pulls
             // out P, an ancestor of the object being removed.
             t.g->onDestroy = [&w, &t](Probe&) { w.DestroyImmediate(t.P()); };
             w.Destroy(t.C1());
         },
         0},
        {"an OnDestroy removes its own component again",
         [](World& w, Tree& t) {
             // A second removal of the same component from its own OnDestroy has no further
             // effect. Only the component goes, so all four objects stay.
             t.c1->onDestroy = [&w](Probe& p) { w.DestroyImmediate(&p); };
             w.Destroy(t.c1);
         },
         4},
        {"an OnEnable removes a parent deactivated by the same callback",
         [](World& w, Tree& t) {
             t.P()->SetActive(false);
             // The callback turns off the tree that is being activated and then removes C1, which
             // holds the very G that is calling. P and C2 are left.
             t.g->onEnable = [&w, &t](Probe&) {
                 t.P()->SetActive(false);
                 w.DestroyImmediate(t.C1());
             };
             t.P()->SetActive(true);
         },
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        Tree t(w);
        // Lets the probes start, so the callbacks act on a tree that is fully running.
        w.RunFrames(1);
        c.act(w, t);
        // Carries out the removals that a case only marked with Destroy, and shows that the world
        // can still run a frame after the callbacks.
        w.RunFrames(1);
        EXPECT_EQ(w.objectCount(), c.objectsLeft);
    }
}

TEST_F(Lifecycle, AnAwakeMayRemoveALaterObjectOfTheScene) {
    World w;
    w.scenes().Register(1, "yard", [](World& w) {
        auto* first = MakeProbe(w, "first");
        MakeProbe(w, "second");
        // Set before waking begins, since the load wakes objects after this function returns. At
        // that point "second" exists and can be found but has not woken.
        first->onAwake = [&w](Probe&) { w.DestroyImmediate(w.Find("second")); };
        return true;
    });
    ASSERT_TRUE(w.scenes().LoadSceneNow(1));
    // No line from "second" may appear: the load must notice that an object it was about to wake
    // is gone.
    EXPECT_EQ(Events(), (Lines{"first.Awake", "first.OnEnable"}));
    EXPECT_EQ(w.objectCount(), 1u);
}

}  // namespace
}  // namespace tabby::test
