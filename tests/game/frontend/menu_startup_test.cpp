// Menu start-up: loading cover, volumes, mode unlocks and the return routing.
#include "engine/core/clock.h"
#include "game/core/pref_keys.h"
#include "game/services/ads/app_open_ad_manager.h"
#include "game/services/ads/zelk_ads_manager.h"
#include "menu_fixture.h"

namespace tabby::game::testing {
namespace {

using MenuStartup = MenuFixture;

// Brings the menu scene up and checks the state its start leaves in objects, sliders, stored keys
// and the captured log. Tests write preferences before loading, because the start reads them to
// choose the language, volumes, open modes and the first page. World time moves on only when
// frames are run, so the four-second loading cover is still up wherever a test checks right after
// the load. Return keys are consumed during that same start, which is why the routing tests look
// at both the page shown and what is left in the preferences.
TEST_F(MenuStartup, FreshInstallShowsTheMainMenuWithModesTwoAndThreeLocked) {
    Time::setTimeScale(0.001f);  // left over from a paused level
    LoadMenu();
    EXPECT_EQ(Menus_Script_Handler::msh.get(), menu);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    // Nothing was stored before the load, so the 1 is written by the start. The next test guards
    // the other half: a stored choice is left alone.
    EXPECT_EQ(Prefs::GetInt("lang"), 1);
    EXPECT_TRUE(mainMenu->activeSelf());
    EXPECT_FALSE(characterSelection->activeSelf());
    EXPECT_TRUE(locked(modeButton[2], 0));
    EXPECT_TRUE(locked(modeButton[3], 0));
    EXPECT_TRUE(highlighted(modeButton[1]));
    EXPECT_FALSE(highlighted(modeButton[2]));
    EXPECT_FALSE(highlighted(modeButton[3]));

    // With no stored volumes the start falls back to 0.3 overall and 0.9 for music, and each
    // slider has to agree with the volume in use.
    EXPECT_FLOAT_EQ(AudioListener::GetVolume(), 0.3f);
    EXPECT_FLOAT_EQ(volumeSlider->value, 0.3f);
    EXPECT_FLOAT_EQ(musicSlider->value, 0.9f);  // the music slider shows the music volume in use
    EXPECT_FLOAT_EQ(channel(0)->volume, 0.9f);
    EXPECT_EQ(channel(0)->clip.get(), &mmSound);
    EXPECT_TRUE(channel(0)->isPlaying());
    EXPECT_TRUE(logs.contains("HideLargeBanner Called"));
    EXPECT_FALSE(logs.contains("ShowBanner Called"));  // no return route, no app-open ad shown
}

TEST_F(MenuStartup, TheStoredLanguageChoiceSurvivesTheMenuStart) {
    Prefs::SetInt("lang", 3);  // the player chose Indonesian on an earlier start
    LoadMenu();
    EXPECT_EQ(Prefs::GetInt("lang"), 3);
}

TEST_F(MenuStartup, LoadingCoverStaysFourSecondsOfRealTime) {
    LoadMenu();
    // Set after the load, because the start itself puts the scale back to 1. At scale 0 scaled
    // time stands still, so the cover can lift only if its waits count real time.
    Time::setTimeScale(0);  // the cover waits in real time
    EXPECT_TRUE(logs.contains("Banner Call Sent Now Show Ad = Banner"));
    EXPECT_TRUE(loading->activeSelf());
    EXPECT_TRUE(canvas2->activeSelf());
    EXPECT_FALSE(canvas1->activeSelf());
    EXPECT_TRUE(mainMenu3d->activeSelf());

    // The 3D menu goes off about one second in, while the cover stays, and comes back only when
    // the cover lifts.
    world->RunSeconds(1.05);
    EXPECT_FALSE(mainMenu3d->activeSelf());
    EXPECT_TRUE(loading->activeSelf());

    world->RunSeconds(2.85);  // 3.9 s in
    EXPECT_TRUE(loading->activeSelf());
    // 1.05 + 2.85 + 0.15 makes 4.05 s, just past the four-second mark.
    world->RunSeconds(0.15);
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_FALSE(canvas2->activeSelf());
    EXPECT_TRUE(canvas1->activeSelf());
    EXPECT_TRUE(mainMenu3d->activeSelf());
}

TEST_F(MenuStartup, StoredVolumesAreAppliedAfterTheMenuMusicStarts) {
    Prefs::SetFloat("savedVolume", 0.5f);
    Prefs::SetFloat("savedMusicVolume", 0.2f);
    LoadMenu();
    EXPECT_FLOAT_EQ(AudioListener::GetVolume(), 0.5f);
    EXPECT_FLOAT_EQ(volumeSlider->value, 0.5f);
    // Starting music sets the channel to 0.9, so the stored 0.2 is heard only if it is applied
    // after the music has started.
    EXPECT_FLOAT_EQ(channel(0)->volume, 0.2f);
    EXPECT_FLOAT_EQ(musicSlider->value, 0.2f) << "the settings open on the stored music volume";
    // Setting the sliders during the start must not write another value over the stored one.
    EXPECT_FLOAT_EQ(Prefs::GetFloat("savedMusicVolume"), 0.2f);
}

// One row of the table: the progress and keys stored before the start, then the locks and
// highlight expected after it.
struct UnlockCase {
    const char* what;
    int mode1Unlock, mode2Unlock, unlockMode2Key, unlockMode3Key;
    bool mode2Open, mode3Open;
    int highlightedMode;  // the one highlighted mode button
};
// Test names show the case by its what.
void PrintTo(const UnlockCase& c, std::ostream* os) { *os << c.what; }

class ModeUnlocks : public MenuFixture, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(ModeUnlocks, ModesOpenFromProgressAndUnlockKeys) {
    const UnlockCase& c = GetParam();
    Prefs::SetInt("unlockLevel_mode1", c.mode1Unlock);
    Prefs::SetInt("unlockLevel_mode2", c.mode2Unlock);
    // A 0 in the table leaves the key absent instead of storing a 0.
    if (c.unlockMode2Key) Prefs::SetInt("unlock_mode2", c.unlockMode2Key);
    if (c.unlockMode3Key) Prefs::SetInt("unlock_mode3", c.unlockMode3Key);
    LoadMenu();
    EXPECT_EQ(!locked(modeButton[2], 0), c.mode2Open);
    EXPECT_EQ(!locked(modeButton[3], 0), c.mode3Open);
    // The highlight goes to the highest open mode, even when the one below it is locked, as in the
    // video_key_opens_mode3 row.
    for (int m = 1; m <= 3; ++m) EXPECT_EQ(highlighted(modeButton[m]), m == c.highlightedMode) << "mode " << m;
}

// The rows sit on both sides of each threshold: mode 1 progress 6 keeps mode 2 locked and 7 opens
// it, mode 2 progress 5 keeps mode 3 locked and 6 opens it. An unlock key counts only at the value
// 1, so a stored 2 opens nothing. The what strings become test names, so they must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Thresholds, ModeUnlocks,
                         ::testing::Values(UnlockCase{"mode1_at_6_keeps_mode2_locked", 6, 1, 0, 0, false, false, 1},
                                           UnlockCase{"mode1_at_7_opens_mode2", 7, 1, 0, 0, true, false, 2},
                                           UnlockCase{"mode2_at_5_keeps_mode3_locked", 7, 5, 0, 0, true, false, 2},
                                           UnlockCase{"mode2_at_6_opens_mode3", 7, 6, 0, 0, true, true, 3},
                                           UnlockCase{"day_timer_key_opens_mode2", 1, 1, 1, 0, true, false, 2},
                                           UnlockCase{"other_key_value_does_not", 1, 1, 2, 0, false, false, 1},
                                           UnlockCase{"video_key_opens_mode3", 1, 1, 0, 1, false, true, 3}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(MenuStartup, ReturnAfterTheLastLevelLandsOnCharacterSelection) {
    Prefs::SetString("Coming_GP", "Yes");
    Prefs::SetInt("mode", 3);
    LoadMenu();
    // The key works once: the start removes it, so the next visit to the menu is not routed here
    // again.
    EXPECT_FALSE(Prefs::HasKey("Coming_GP"));
    EXPECT_EQ(Prefs::GetInt("mode"), 1);
    EXPECT_EQ(Prefs::GetInt("ChartBoastPart"), 1);
    EXPECT_TRUE(characterSelection->activeSelf());
    EXPECT_TRUE(character3d->activeSelf());
    EXPECT_FALSE(mainMenu->activeSelf());
    EXPECT_TRUE(logs.contains("ShowBanner Called"));
}

TEST_F(MenuStartup, ReturnAfterASkipLandsOnTheStoredModesLevelPage) {
    Prefs::SetString("Coming_GP1", "Yes");
    Prefs::SetInt("mode", 2);
    LoadMenu();
    EXPECT_FALSE(Prefs::HasKey("Coming_GP1"));
    EXPECT_TRUE(levelPage[2]->activeSelf());
    EXPECT_FALSE(levelPage[1]->activeSelf());
    EXPECT_TRUE(menu->inLevelSelection(2));
    world->RunSeconds(4.1);  // the page wakes when the loading cover gives its canvas back
    EXPECT_EQ(page(2)->mode(), 2);
    // No progress was stored for mode 2, so its page falls back to 1.
    EXPECT_EQ(page(2)->unlockValue(), 1);
    EXPECT_FALSE(mainMenu->activeSelf());
    EXPECT_FALSE(modeSelection->activeSelf());
    EXPECT_TRUE(analytics.Contains("mode_clicked_2"));
    EXPECT_TRUE(logs.contains("ShowBanner Called"));
}

TEST_F(MenuStartup, WithBothReturnKeysOnlyTheFirstIsActedOn) {
    Prefs::SetString("Coming_GP", "Yes");
    Prefs::SetString("Coming_GP1", "Yes");
    Prefs::SetInt("mode", 2);
    LoadMenu();
    EXPECT_FALSE(Prefs::HasKey("Coming_GP"));
    // The second key is left untouched, so it is still there for a later start.
    EXPECT_EQ(Prefs::GetString("Coming_GP1"), "Yes");
    EXPECT_TRUE(characterSelection->activeSelf());
    EXPECT_FALSE(levelPage[2]->activeSelf());
}

TEST_F(MenuStartup, ReturnToAModeOutsideOneToThreeOpensNoLevelPage) {
    Prefs::SetString("Coming_GP1", "Yes");
    Prefs::SetInt("mode", 7);
    LoadMenu();
    // Mode 7 has no page, yet the return still counts as handled: the main menu stays hidden and
    // the key is removed.
    for (int m = 1; m <= 3; ++m) EXPECT_FALSE(levelPage[m]->activeSelf());
    EXPECT_FALSE(mainMenu->activeSelf());
    EXPECT_FALSE(Prefs::HasKey("Coming_GP1"));
}

TEST_F(MenuStartup, WithoutASoundManagerTheRestOfStartUpStillRuns) {
    Prefs::SetInt("unlockLevel_mode1", 7);
    // Loaded by hand instead of through LoadMenu, to leave a gap for removing the manager before
    // any frame runs.
    ASSERT_TRUE(world->scenes().LoadSceneNow(0));
    world->DestroyImmediate(sound()->gameObject());  // before the menu's first frame
    ASSERT_EQ(sound(), nullptr);
    world->RunFrames(1);
    menu->playButton();  // a click with no manager is skipped
    EXPECT_TRUE(logs.contains(LogLevel::Warning, "no sound manager"));
    EXPECT_FALSE(locked(modeButton[2], 0));
    EXPECT_TRUE(characterSelection->activeSelf());
}

TEST_F(MenuStartup, TopBannerComesUpOnActivationOnceTheAppOpenAdWasShown) {
    GameObject* go = world->CreateObject("AppOpen");
    // LoadMenu changes the scene, and without this the ad manager would be destroyed with the old
    // one.
    world->DontDestroyOnLoad(go);
    auto* appOpen = go->AddComponent<AppOpenAdManager>();
    AppOpenAdManager::instance = appOpen;
    appOpen->shownAd = true;

    ZelkAdsManager::isInitialized = false;  // ads not ready: nothing
    LoadMenu();
    EXPECT_FALSE(logs.contains("Initialized Ads Show Top Banner"));

    ZelkAdsManager::isInitialized = true;
    // Switching the object off and on runs its activation again without a scene load, now with the
    // ads flag set.
    menu->gameObject()->SetActive(false);
    menu->gameObject()->SetActive(true);
    // The flag is static and outlives the fixture, so it is put back for the tests that follow.
    ZelkAdsManager::isInitialized = false;
    EXPECT_TRUE(logs.contains("Initialized Ads Show Top Banner"));
    EXPECT_TRUE(logs.contains("ShowBanner Called"));
}

}  // namespace
}  // namespace tabby::game::testing
