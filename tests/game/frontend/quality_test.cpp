// Quality adaptation: the level chosen from the memory size by both handlers, the frame-rate
// test that lowers it once, the resolution steps of a low-memory device whose frame rate
// collapses, and the low-memory notice.
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/service_slot.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/render/display_settings.h"
#include "engine/render/quality_settings.h"
#include "engine/render/screen.h"
#include "game/frontend/fps_based_quality_handler.h"
#include "game/frontend/low_memory.h"
#include "game/frontend/quality_handler.h"
#include "game/frontend/quality_settings_adjuster_script.h"

namespace tabby::game {
namespace {

// Checks how the memory size and the measured frame rate choose the quality level and the screen
// resolution. A test sets the fake device's memory first, because the handlers read it as they are
// created, then adds handlers to a World and draws frames at a chosen rate. Quality level and
// screen size are global state that the handlers share, so they are reset before and after each
// test, and the handler added last decides which level stands. Replacing the World stands for a
// new launch with no handlers left from the previous one.
class Quality : public ::testing::Test {
protected:
    ScopedFakeDevice device;
    LogCapture logs;
    std::unique_ptr<World> world;
    void SetUp() override {
        SetLogToStderr(false);
        QualitySettings::Reset();
        Screen::Reset();
        world = std::make_unique<World>();
    }
    void TearDown() override {
        // The world goes first, so nothing a component does on its destruction can outlive the
        // resets below.
        world.reset();
        QualitySettings::Reset();
        Screen::Reset();
        SetLogToStderr(true);
    }
    QualityHandler* AddQualityHandler() {
        GameObject* go = world->CreateObject("Quality");
        // The frame-rate handler finds this one by the tag.
        go->setTag(QualityHandler::kTag);
        return go->AddComponent<QualityHandler>();
    }
    FPSBasedQualityHandler* AddFpsHandler() {
        return world->CreateObject("FPS Quality")->AddComponent<FPSBasedQualityHandler>();
    }
    // Runs `seconds` of frames drawn at `fps`.
    void RunAt(double fps, double seconds) { world->RunFrames(int(seconds * fps + 0.5), 1.0 / fps); }
};

TEST_F(Quality, LevelsByMemorySize) {
    struct Case {
        // Memory in MB, then the level each handler picks. QualityHandler steps up at exactly
        // 2048, 3072 and 4096 MB. The frame-rate handler still gives 0 at 2048, gives 1 at 2500,
        // and from 2501 stays at 2 however much memory there is.
        int mb, handler, fpsHandler;
    } cases[] = {{1024, 0, 0}, {2047, 0, 0}, {2048, 1, 0}, {2500, 1, 1}, {2501, 1, 2},
                 {3071, 1, 2}, {3072, 2, 2}, {4095, 2, 2}, {4096, 3, 2}, {8192, 3, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(QualityHandler::LevelForMemory(c.mb), c.handler) << c.mb;
        EXPECT_EQ(FPSBasedQualityHandler::LevelForMemory(c.mb), c.fpsHandler) << c.mb;
    }
}

TEST_F(Quality, TheLaterHandlerWinsAndFindsTheTaggedOne) {
    device.fake.memoryMB = 3072;
    // Starting from 0 makes sure that the 2 below comes from the handler.
    QualitySettings::SetQualityLevel(0);
    QualityHandler* q = AddQualityHandler();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    EXPECT_TRUE(QualitySettings::lastChangeWasExpensive());
    FPSBasedQualityHandler* f = AddFpsHandler();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(f->qualityHandler.get(), q);
    EXPECT_TRUE(logs.contains("Quality level 2 (High): 3072 MB of memory"));

    // At 2048 MB the two disagree, 1 against 0, so the level left at the end shows which handler
    // ran last.
    device.fake.memoryMB = 2048;
    world = std::make_unique<World>();
    AddQualityHandler();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    AddFpsHandler();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    world = std::make_unique<World>();
    AddFpsHandler();
    AddQualityHandler();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
}

// On a renderer that draws on the processor the window bounds the automatic choice (to Low);
// a level the player fixed in the settings is not bound by it.
TEST_F(Quality, TheRenderersCeilingBoundsTheAutomaticChoiceNotTheFixedOne) {
    MemoryPrefStore store;
    // The player's fixed choice is kept in the preferences, so a store has to be installed. It is
    // declared before the scope so that it outlives it.
    ServiceSlot<PrefStore>::Scope installedPrefs{&store};
    device.fake.memoryMB = 8192;
    // With 8192 MB the handlers would pick 3 and 2 on their own; the ceiling brings both down to
    // 0.
    QualitySettings::SetAutomaticCeiling(0);
    AddQualityHandler();
    AddFpsHandler();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    EXPECT_EQ(logs.count("Quality level"), 1) << "the second handler agrees and says nothing";
    EXPECT_TRUE(logs.contains("Quality level 0 (Low): 8192 MB of memory, at most Low on this renderer"));
    // The fixed choice 2 lies above the ceiling 0 and must still be applied.
    ASSERT_TRUE(DisplaySettings::SetQualityChoice(2));
    world = std::make_unique<World>();
    AddQualityHandler();
    AddFpsHandler();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(logs.count("Quality level 2 (High): chosen in the settings"), 1);
    // Without a ceiling the automatic choice is the handlers' own.
    ASSERT_TRUE(DisplaySettings::SetQualityChoice(DisplaySettings::kAutomaticQuality));
    // The reset also drops the ceiling, so 8192 MB gives 3 again.
    QualitySettings::Reset();
    world = std::make_unique<World>();
    AddQualityHandler();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);
    // Even without a ceiling, a request for 7 comes out as 3.
    EXPECT_EQ(QualitySettings::AutomaticLevel(7), 3);
}

TEST_F(Quality, ASlowFrameRateLowersTheLevelOnce) {
    device.fake.memoryMB = 3072;
    AddQualityHandler();
    FPSBasedQualityHandler* f = AddFpsHandler();
    world->RunFrames(1);
    f->CheckFPS();
    // The test measures for about five seconds: 4.8 s is still too early for a verdict, and the
    // further 0.5 s brings it.
    RunAt(23, 4.8);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);  // still measuring
    RunAt(23, 0.5);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    EXPECT_FALSE(QualitySettings::lastChangeWasExpensive());
    EXPECT_NEAR(f->fps, 23, 0.01);
    EXPECT_TRUE(f->once);
    EXPECT_TRUE(f->qualityHandler);
    // Once the level has been lowered, another request starts no test, so even six seconds at 10
    // fps leave the level at 1.
    f->CheckFPS();
    EXPECT_FALSE(f->testing());
    RunAt(10, 6);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
}

TEST_F(Quality, AFastEnoughFrameRateKeepsTheLevelAndMayBeTestedAgain) {
    device.fake.memoryMB = 4096;
    FPSBasedQualityHandler* f = AddFpsHandler();
    f->CheckFPS();
    f->CheckFPS();  // one test at a time
    // 24 fps is enough where 23 in the test above was not. As nothing was lowered, once stays
    // false and a later request may measure again.
    RunAt(24, 5.5);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    EXPECT_FALSE(f->once);
    // A request from another scene reaches the kept handler; a copy removes itself.
    FPSBasedQualityHandler* copy = AddFpsHandler();
    // The copy is gone only after a frame has run.
    world->RunFrames(1);
    EXPECT_EQ(world->FindObjectsOfType<FPSBasedQualityHandler>().size(), 1u);
    (void)copy;
    EXPECT_EQ(FPSBasedQualityHandler::instance.get(), f);
    // The request sits on an unrelated object and reaches the handler through the static instance.
    world->CreateObject("Level start")->AddComponent<FpsCheckRequest>()->CheckFPS();
    EXPECT_TRUE(f->testing());
    RunAt(12, 5.5);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
}

TEST_F(Quality, ALowMemoryDeviceStepsTheResolutionDownWhileTheFrameRateCollapses) {
    device.fake.memoryMB = 2048;
    Screen::SetResolution(1920, 1080, false);
    auto* a = world->CreateObject("Adjuster")->AddComponent<QualitySettingsAdjusterScript>();
    // The adjuster switches to full screen by itself; the resolution above was set windowed.
    EXPECT_TRUE(Screen::fullScreen);
    EXPECT_EQ(a->thisSceneType, SceneType::Gameplay);
    EXPECT_EQ(a->timerForFPS_Low, 5);
    RunAt(4, 0.5);
    EXPECT_NEAR(Time::fixedDeltaTime(), 0.0334f, 1e-6);
    // Each step takes 5% of the starting size, not of the current one: 1920 loses 96 and 1080
    // loses 54 every time, down to 80% after four steps.
    const int expected[][2] = {{1824, 1026}, {1728, 972}, {1632, 918}, {1536, 864}};
    for (const auto& e : expected) {
        // Five seconds match timerForFPS_Low, so each pass brings exactly one step.
        RunAt(4, 5);
        EXPECT_EQ(Screen::width(), e[0]);
        EXPECT_EQ(Screen::height(), e[1]);
        EXPECT_FALSE(Screen::fullScreen);
    }
    // Fifteen more seconds would be time for three more steps, but the fourth was the last.
    RunAt(4, 15);
    EXPECT_EQ(Screen::width(), 1536);
    EXPECT_EQ(a->counter, 4);
}

TEST_F(Quality, TheResolutionStaysWhenTheFrameRateHoldsOrMemoryIsAmple) {
    device.fake.memoryMB = 2048;
    world->CreateObject("Adjuster")->AddComponent<QualitySettingsAdjusterScript>();
    RunAt(30, 12);
    EXPECT_EQ(Screen::width(), 1920);
    device.fake.memoryMB = 2561;
    world = std::make_unique<World>();
    // The first adjuster may have left the screen full, so the windowed state is set again before
    // it is checked below.
    Screen::SetResolution(1920, 1080, false);
    auto* a = world->CreateObject("Adjuster")->AddComponent<QualitySettingsAdjusterScript>();
    // At 2561 MB even 4 fps changes nothing: resolution, window mode and the 0.02 physics step
    // stay as they were.
    RunAt(4, 12);
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_FALSE(Screen::fullScreen);
    EXPECT_EQ(a->thisSceneType, SceneType::Mainmenu);
    EXPECT_NEAR(Time::fixedDeltaTime(), 0.02f, 1e-6);
}

TEST_F(Quality, EachLowMemoryNoticeShrinksTheResolutionOnce) {
    device.fake.memoryMB = 4096;
    // The scene makes a new LowMemory on each load, which is how the second load below brings a
    // copy.
    world->scenes().Register(0, "menu", [](World& w) {
        w.CreateObject("Low Memory")->AddComponent<LowMemory>();
        return true;
    });
    ASSERT_TRUE(world->scenes().LoadSceneNow(0));
    world->RunFrames(1);
    LowMemory* kept = LowMemory::instance.get();
    ASSERT_TRUE(kept && kept->listening());
    Device::NotifyLowMemory();
    // Each notice keeps 80% of the current size: 1920 x 1080 becomes 1536 x 864.
    EXPECT_EQ(Screen::width(), 1536);
    EXPECT_EQ(Screen::height(), 864);
    // The scene again: its copy goes away and does not listen.
    ASSERT_TRUE(world->scenes().LoadSceneNow(0));
    world->RunFrames(2);
    EXPECT_EQ(LowMemory::instance.get(), kept);
    EXPECT_EQ(world->FindObjectsOfType<LowMemory>().size(), 1u);
    Device::NotifyLowMemory();
    // 1536 * 0.8 = 1228.8 and 864 * 0.8 = 691.2, with the fractions dropped. A copy that also
    // listened would have shrunk the size twice.
    EXPECT_EQ(Screen::width(), 1228);
    EXPECT_EQ(Screen::height(), 691);
    world.reset();
    Device::NotifyLowMemory();  // the listener left with its object
    EXPECT_EQ(Screen::width(), 1228);

    device.fake.memoryMB = 6144;
    world = std::make_unique<World>();
    auto* roomy = world->CreateObject("Low Memory")->AddComponent<LowMemory>();
    world->RunFrames(1);
    // At 6144 MB the component does not listen at all, while at 4096 MB it did.
    EXPECT_FALSE(roomy->listening());
}

}  // namespace
}  // namespace tabby::game
