// Scenes by number: single and additive loads, persistent objects, deferred and async loads.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/scene_manager.h"
#include "probe.h"

namespace tabby::test {
namespace {

// Each test gets a fresh world with five registered scenes: three that build and two that fail
// after creating an object, one by returning false and one by throwing. Registering builds
// nothing; a builder runs when its number is loaded.
class Scenes : public WorldTest {
protected:
    World w;
    // Declared after w because its initializer calls into w, and members are initialized in
    // declaration order.
    SceneManager& sm = w.scenes();
    // Stays -1 until House wakes, so a load that never ran can't pass for one that ran in some
    // frame.
    int64_t houseAwakeFrame = -1;

    void SetUp() override {
        WorldTest::SetUp();
        sm.Register(0, "menu", [](World& w) {
            MakeProbe(w, "Menu");
            return true;
        });
        sm.Register(1, "house", [this](World& w) {
            auto* p = MakeProbe(w, "House");
            // Capturing the fixture is sound here: it owns the world, and so outlives the probe
            // that holds this callback.
            p->onAwake = [this](Probe&) { houseAwakeFrame = Time::frameCount(); };
            MakeProbe(w, "Sofa", p->transform());
            return true;
        });
        sm.Register(2, "town", [](World& w) {
            MakeProbe(w, "Town");
            return true;
        });
        sm.Register(7, "broken", [](World& w) {
            // Created before the failure on purpose, so that a test can check that a failed load
            // takes its objects away again.
            MakeProbe(w, "Half built");
            LogError("the broken scene is missing its floor");
            return false;
        });
        sm.Register(8, "throws", [](World& w) -> bool {
            MakeProbe(w, "Half built");
            throw std::runtime_error("bad content file");
        });
    }
    bool Has(const char* name) const { return w.Find(name) != nullptr; }
};

TEST_F(Scenes, ASingleLoadReplacesEverythingButPersistentObjects) {
    ASSERT_TRUE(sm.LoadSceneNow(0));
    auto* keeper = MakeProbe(w, "Keeper");
    w.DontDestroyOnLoad(keeper->gameObject());
    // Attached after its parent was marked persistent, and marked by no call of its own: it
    // survives through the parent.
    auto* child = MakeProbe(w, "KeeperChild", keeper->transform());
    // A Ref reads as false once its object is destroyed, where the raw pointer would dangle.
    Ref<GameObject> menu(w.Find("Menu"));
    w.RunFrames(1);
    // Drops the events of the first load and frame, so that the list compared below holds just the
    // switch of scenes.
    Events().clear();
    sm.LoadScene(1);
    EXPECT_TRUE(Has("Menu"));  // not before the next frame
    w.RunFrames(1);
    EXPECT_FALSE(menu);
    EXPECT_TRUE(Has("House"));
    EXPECT_TRUE(Has("Sofa"));
    EXPECT_TRUE(Has("Keeper"));
    EXPECT_TRUE(child->gameObject()->activeInHierarchy());
    EXPECT_EQ(sm.GetActiveScene().buildIndex, 1);
    EXPECT_EQ(sm.GetActiveScene().name, "house");
    EXPECT_EQ(sm.sceneCount(), 1);
    // The old scene is gone before the new one wakes... and the new one wakes in order.
    EXPECT_EQ(Events(), (std::vector<std::string>{"Menu.OnDisable", "Menu.OnDestroy", "House.Awake", "House.OnEnable",
                                                  "Sofa.Awake", "Sofa.OnEnable", "House.Start", "Sofa.Start"}));
}

TEST_F(Scenes, AnAdditiveLoadKeepsThePreviousScene) {
    ASSERT_TRUE(sm.LoadSceneNow(1));
    sm.LoadScene(2, LoadSceneMode::Additive);
    w.RunFrames(1);
    EXPECT_TRUE(Has("House"));
    EXPECT_TRUE(Has("Town"));
    EXPECT_EQ(sm.sceneCount(), 2);
    EXPECT_EQ(sm.GetActiveScene().buildIndex, 1);  // the last one loaded singly
    EXPECT_TRUE(sm.IsLoaded(2));

    // Unloading acts at once: no frame runs before the checks, unlike with LoadScene.
    sm.UnloadScene(2);
    EXPECT_FALSE(Has("Town"));
    EXPECT_TRUE(Has("House"));

    // Brings the town back so that the single load below has two scenes to replace, not one.
    sm.LoadScene(2, LoadSceneMode::Additive);
    w.RunFrames(1);
    sm.LoadScene(0);
    w.RunFrames(1);
    EXPECT_FALSE(Has("House"));
    EXPECT_FALSE(Has("Town"));
    EXPECT_TRUE(Has("Menu"));
    EXPECT_EQ(sm.sceneCount(), 1);
}

TEST_F(Scenes, ALoadRequestedDuringAFrameCompletesAtTheStartOfTheNext) {
    ASSERT_TRUE(sm.LoadSceneNow(0));
    auto* menu = w.Find("Menu")->GetComponent<Probe>();
    menu->onUpdate = [this](Probe& self) {
        // Menu exists before frame 1, so its second update falls in frame 2. The load then
        // completes in frame 3, before that frame's updates.
        if (self.updates == 2) sm.LoadScene(1);
    };
    w.RunFrames(2);
    EXPECT_FALSE(Has("House"));
    w.RunFrames(1);
    EXPECT_EQ(houseAwakeFrame, 3);
    auto* house = w.Find("House")->GetComponent<Probe>();
    EXPECT_EQ(house->starts, 1);  // started and updated in that same frame
    EXPECT_EQ(house->updates, 1);
}

TEST_F(Scenes, AnAsyncLoadCompletesAFewFramesLater) {
    ASSERT_TRUE(sm.LoadSceneNow(0));
    auto op = sm.LoadSceneAsync(1);
    ASSERT_TRUE(op);
    int frames = 0;
    // The check before each frame shows that the house doesn't appear while the operation is still
    // open. The limit of 10 keeps a load that never completes from hanging the test.
    while (!op->isDone && frames < 10) {
        EXPECT_FALSE(Has("House"));
        w.RunFrames(1);
        ++frames;
    }
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(frames, SceneManager::kAsyncFrames);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_TRUE(Has("House"));
    EXPECT_FALSE(Has("Menu"));
}

TEST_F(Scenes, AnAsyncLoadWaitsWhileActivationIsHeld) {
    auto op = sm.LoadSceneAsync(1);
    op->allowSceneActivation = false;
    w.RunFrames(10);
    EXPECT_FALSE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(Has("House"));
    // The hold kept the operation at 0.9; once released it needs a single frame, and doesn't count
    // its frames again.
    op->allowSceneActivation = true;
    w.RunFrames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(Has("House"));
}

TEST_F(Scenes, ReloadingTheActiveSceneByNumberMakesFreshObjects) {
    ASSERT_TRUE(sm.LoadSceneNow(1));
    Ref<GameObject> before(w.Find("House"));
    // The handle belongs to one load, while buildIndex names the registered scene: a reload
    // changes the first and keeps the second.
    int handleBefore = sm.GetActiveScene().handle;
    sm.LoadScene(sm.GetActiveScene().buildIndex);
    w.RunFrames(1);
    EXPECT_FALSE(before);
    ASSERT_TRUE(Has("House"));
    // House and Sofa of the second load; four would mean the first pair was still there.
    EXPECT_EQ(w.FindObjectsOfType<Probe>().size(), 2u);
    EXPECT_NE(sm.GetActiveScene().handle, handleBefore);
    EXPECT_EQ(sm.GetActiveScene().buildIndex, 1);
}

TEST_F(Scenes, AnUnknownNumberIsAnErrorLineAndLoadsNothing) {
    ASSERT_TRUE(sm.LoadSceneNow(0));
    LogCapture log;
    sm.LoadScene(42);
    EXPECT_TRUE(log.contains(LogLevel::Error, "scene 42 does not exist"));
    // An unknown number still gives an operation, already done, so that code waiting on it doesn't
    // wait forever.
    auto op = sm.LoadSceneAsync(43);
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(log.contains(LogLevel::Error, "scene 43 does not exist"));
    EXPECT_FALSE(sm.LoadSceneNow(44));
    // Gives a load that had been queued by mistake time to show itself.
    w.RunFrames(5);
    EXPECT_TRUE(Has("Menu"));
    EXPECT_EQ(sm.GetActiveScene().buildIndex, 0);
    EXPECT_EQ(sm.sceneCount(), 1);
}

TEST_F(Scenes, ABuilderThatFailsLeavesTheCurrentSceneIntact) {
    for (int broken : {7, 8}) {
        SCOPED_TRACE(broken);
        ASSERT_TRUE(sm.LoadSceneNow(0));
        Ref<GameObject> menu(w.Find("Menu"));
        LogCapture log;
        // Lets Menu run its Start now, or that event would land in the list that must stay empty
        // below.
        w.RunFrames(1);
        Events().clear();
        sm.LoadScene(broken);
        w.RunFrames(1);
        EXPECT_TRUE(menu);
        EXPECT_TRUE(log.contains(LogLevel::Error, "failed to load"));
        EXPECT_FALSE(Has("Half built"));
        EXPECT_EQ(sm.GetActiveScene().buildIndex, 0);
        EXPECT_EQ(sm.sceneCount(), 1);
        // Menu alone: the half-built object is gone from the world, not just hidden from Find.
        EXPECT_EQ(w.objectCount(), 1u);
        EXPECT_TRUE(Events().empty());  // the half-built objects never woke
        // Must hold after the exception too, not just after a builder that returns false.
        EXPECT_FALSE(w.inBatch());
    }
}

TEST_F(Scenes, TimeSinceLevelLoadRestartsWithASingleLoadOnly) {
    ASSERT_TRUE(sm.LoadSceneNow(0));
    w.RunFrames(60);
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 1.0, 1e-4);
    sm.LoadScene(2, LoadSceneMode::Additive);
    w.RunFrames(30);
    // 60 + 30 frames of 1/60 s: the additive load didn't restart the count.
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 1.5, 1e-4);
    sm.LoadScene(1);
    w.RunFrames(30);
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 29.0 / 60.0, 1e-4);  // loaded in the first of those frames
    // 120 frames in all; no load touches the total time.
    EXPECT_NEAR(Time::time(), 2.0, 1e-4);
}

TEST_F(Scenes, TheShorthandsUseTheCurrentWorld) {
    LoadScene(2);
    w.RunFrames(1);
    EXPECT_EQ(GetActiveScene().buildIndex, 2);
    auto op = LoadSceneAsync(0);
    w.RunFrames(SceneManager::kAsyncFrames);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(GetActiveScene().name, "menu");
}

}  // namespace
}  // namespace tabby::test
