// The first-run language chooser and the splash screen.
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/scene_manager.h"
#include "engine/core/service_slot.h"
#include "engine/core/world.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/prefs.h"
#include "game/frontend/set_langu.h"
#include "game/frontend/splash_video.h"

namespace tabby::game {
namespace {

class FrontendPrefs : public ::testing::Test {
protected:
    MemoryPrefStore store;
    // Declared after the store, so it is destroyed first and the slot does not outlive the store
    // it points to.
    ServiceSlot<PrefStore>::Scope installedPrefs{&store};
};

using LanguageChooser = FrontendPrefs;

TEST_F(LanguageChooser, ShowsOnceThenHidesItselfOnTheNextStart) {
    {
        // The inner block destroys this world before the second one is built, while the fixture's
        // store lives on. That makes the second world a restart that still finds "firsttime" set
        // to 1.
        World w;
        GameObject* chooser = w.CreateObject("Language");
        chooser->AddComponent<set_langu>();
        w.RunFrames(2);
        EXPECT_TRUE(chooser->activeSelf());
        EXPECT_EQ(Prefs::GetInt("firsttime"), 1);
        ASSERT_TRUE(InvokeMethod(chooser->GetComponent<set_langu>(), "Set_language", 3));
        EXPECT_EQ(Prefs::GetInt("lang"), 3);
    }
    World w;
    GameObject* chooser = w.CreateObject("Language");
    chooser->AddComponent<set_langu>();
    // A single frame must be enough to hide the chooser.
    w.RunFrames(1);
    EXPECT_FALSE(chooser->activeSelf());
}

using Splash = FrontendPrefs;

TEST_F(Splash, LoadsSceneOneTwoGameSecondsAfterItsFirstFrame) {
    World w;
    w.scenes().Register(0, "splash", [](World& world) {
        world.CreateObject("Splash")->AddComponent<SplashVideo>();
        return true;
    });
    w.scenes().Register(1, "next", [](World& world) {
        // Marks that this scene's builder really ran, beyond the build index having changed.
        world.CreateObject("NextRoot");
        return true;
    });
    ASSERT_TRUE(w.scenes().LoadSceneNow(0));
    Time::setTimeScale(0.5f);  // game time: 2 s of it take 4 s of real time
    // 3.9 s at half speed is 1.95 s of game time, just short of the 2 s delay.
    w.RunSeconds(3.9);
    EXPECT_EQ(w.scenes().GetActiveScene().buildIndex, 0);
    // Now 4.1 s in total, or 2.05 s of game time.
    w.RunSeconds(0.2);
    EXPECT_EQ(w.scenes().GetActiveScene().buildIndex, 1);
    EXPECT_NE(w.Find("NextRoot"), nullptr);
}

}  // namespace
}  // namespace tabby::game
