// Process-wide services in their slots, and shared instances that keep the first one created.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/service_slot.h"
#include "engine/core/single_instance.h"
#include "engine/core/world.h"

namespace tabby {
namespace {

// A type local to this file, so its slot starts empty and no other test fills it.
struct Greeter {
    virtual ~Greeter() = default;
};

TEST(ServiceSlots, InstallWithdrawAndScopesPutBackWhatWasThere) {
    Greeter a, b;
    EXPECT_EQ(ServiceSlot<Greeter>::Current(), nullptr);
    {
        // A scope installs its service and, when it ends, puts back what the slot held when the
        // scope began.
        ServiceSlot<Greeter>::Scope useA(&a);
        EXPECT_EQ(ServiceSlot<Greeter>::Current(), &a);
        {
            ServiceSlot<Greeter>::Scope useB(&b);
            EXPECT_EQ(ServiceSlot<Greeter>::Current(), &b);
            EXPECT_FALSE(ServiceSlot<Greeter>::Withdraw(&a)) << "a is not the installed one";
            EXPECT_EQ(ServiceSlot<Greeter>::Current(), &b);
            // Withdrawing empties the slot and doesn't bring back a; that is left to the end of
            // the inner scope.
            EXPECT_TRUE(ServiceSlot<Greeter>::Withdraw(&b));
            EXPECT_EQ(ServiceSlot<Greeter>::Current(), nullptr);
        }
        EXPECT_EQ(ServiceSlot<Greeter>::Current(), &a);
        // Install hands back the service it replaces. The outer scope still ends with an empty
        // slot, although b rather than its own a is installed by then.
        EXPECT_EQ(ServiceSlot<Greeter>::Install(&b), &a);
    }
    EXPECT_EQ(ServiceSlot<Greeter>::Current(), nullptr) << "the outer scope puts back the empty slot";
    // False even though the slot holds null at this point: there is no service to withdraw.
    EXPECT_FALSE(ServiceSlot<Greeter>::Withdraw(nullptr));
}

// A manager that claims the shared instance when it wakes.
class Manager : public Behaviour {
public:
    // Static, so it outlives each test's world; SetUp clears it before a test begins.
    static inline SingleInstance<Manager> instance;
    // Read in Awake, which runs during the load, so a test must set it before loading a scene.
    static inline InstanceLifetime lifetime = InstanceLifetime::Persistent;
    bool duplicate = false;
    // Claim fails when another live manager holds the instance. It also marks the loser's object
    // for destruction, as this Awake doesn't do so itself.
    void Awake() override { duplicate = !instance.Claim(this, lifetime); }
    TABBY_COMPONENT(Manager)
};

class SharedInstances : public ::testing::Test {
protected:
    void SetUp() override {
        Manager::instance.reset();
        Manager::lifetime = InstanceLifetime::Persistent;
        // Both scenes bring a manager of their own, so the second load always sets up a contest
        // for the instance.
        for (int scene : {0, 1})
            w.scenes().Register(scene, "scene " + std::to_string(scene), [](World& w) {
                w.CreateObject("Manager")->AddComponent<Manager>();
                return true;
            });
    }
    World w;
};

TEST_F(SharedInstances, TheFirstStaysAcrossLoadsAndLaterOnesRemoveThemselves) {
    ASSERT_TRUE(w.scenes().LoadSceneNow(0));
    Manager* first = Manager::instance.get();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->duplicate);

    ASSERT_TRUE(w.scenes().LoadSceneNow(1));  // its scene brings a second manager
    EXPECT_EQ(Manager::instance.get(), first) << "the first one survives the load and stays the instance";
    auto copies = w.FindObjectsOfType<Manager>(true);
    ASSERT_EQ(copies.size(), 2u);
    // Picks the other one by comparing pointers, so the test doesn't depend on the order of the
    // search.
    Manager* second = copies[0] == first ? copies[1] : copies[0];
    EXPECT_TRUE(second->duplicate);
    EXPECT_TRUE(second->gameObject()->IsDestroyPending());
    // The removal is deferred, so the duplicate could still be read above; after the next frame
    // just this Ref may be asked.
    Ref<GameObject> gone(second->gameObject());
    w.RunFrames(1);
    EXPECT_FALSE(gone) << "the duplicate's object is removed at the end of the frame";
    EXPECT_EQ(w.FindObjectsOfType<Manager>(true).size(), 1u);

    // Nobody resets the instance here: it empties by itself, which is what lets the next manager
    // claim it.
    w.DestroyImmediate(first->gameObject());
    EXPECT_FALSE(Manager::instance) << "reads as empty once destroyed";
    ASSERT_TRUE(w.scenes().LoadSceneNow(0));
    EXPECT_NE(Manager::instance.get(), nullptr) << "the next one created takes over";
    EXPECT_FALSE(Manager::instance->duplicate);
}

TEST_F(SharedInstances, AnInstanceThatLivesWithItsSceneGoesWithIt) {
    Manager::lifetime = InstanceLifetime::WithScene;
    ASSERT_TRUE(w.scenes().LoadSceneNow(0));
    Ref<Manager> first(Manager::instance.get());
    ASSERT_TRUE(first);
    // Scene 0's manager is destroyed before scene 1's wakes, so the new one finds the instance
    // free and isn't a duplicate.
    ASSERT_TRUE(w.scenes().LoadSceneNow(1));
    EXPECT_FALSE(first) << "unloaded with scene 0";
    ASSERT_NE(Manager::instance.get(), nullptr);
    EXPECT_FALSE(Manager::instance->duplicate) << "scene 1's manager became the instance";
}

}  // namespace
}  // namespace tabby
