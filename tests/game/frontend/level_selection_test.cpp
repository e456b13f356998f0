// Level pages: unlocks from the stored value, the highlight, the rewarded unlock and playing a level.
#include <functional>

#include "engine/content/content_checks.h"
#include "engine/content/content_report.h"
#include "engine/core/service_slot.h"
#include "engine/services/ad_service.h"
#include "engine/services/simulated_ad_clock.h"
#include "engine/services/simulated_ad_service.h"
#include "game/services/ads/ad_mob_manager.h"
#include "game/services/ads/zelk_ads_manager.h"
#include "menu_fixture.h"

namespace tabby::game::testing {
namespace {

// Opens one mode's level page in the fixture's menu and compares locks, highlights, objective
// text, events and scene loads with the value stored for that mode. A test stores its unlock key
// before calling Open, because the page reads the key when it is activated. The list helpers turn
// ten buttons into level numbers, so one comparison covers the whole page. LevelSelectionAds adds
// a simulated ad service, so that rewards come from videos which load, show and close over several
// frames rather than from a direct call.
class LevelSelection : public MenuFixture {
protected:
    void SetUp() override { MenuFixture::SetUp(); }
    // Loads the menu and opens mode `mode`'s level page as the mode page does.
    Level_Selection_Handler* Open(int mode) {
        LoadMenu();
        // The loading cover lasts about four seconds, so 4.1 takes the menu past it and a later
        // check of `loading` sees only what a level press does.
        world->RunSeconds(4.1);
        menu->Select_Mode(mode);
        // Select_Mode records an event of its own. Clearing it here lets tests compare the full
        // event list with just what the page logged.
        analytics.Clear();
        return page(mode);
    }
    // Level buttons carry their lock marker at child 1. locked() needs both a visible marker and a
    // button that can't be pressed, so a button with only one of the two is listed here as
    // unlocked.
    std::vector<int> Unlocked(int mode) {
        std::vector<int> out;
        for (int l = 1; l <= kLevelsPerPage; ++l)
            if (!locked(levelButton(mode, l), 1)) out.push_back(l);
        return out;
    }
    std::vector<int> Highlighted(int mode) {
        std::vector<int> out;
        for (int l = 1; l <= kLevelsPerPage; ++l)
            if (highlighted(levelButton(mode, l))) out.push_back(l);
        return out;
    }
    std::string Objective(int mode) { return page(mode)->objective_text_field->text; }
};

TEST_F(LevelSelection, FreshInstallUnlocksAndHighlightsLevelOne) {
    Level_Selection_Handler* p = Open(1);
    // No key has been stored, and a missing key reads as 1. A stored 0 is different: it keeps even
    // level 1 locked.
    EXPECT_EQ(p->unlockValue(), 1);
    EXPECT_EQ(Unlocked(1), std::vector<int>{1});
    EXPECT_EQ(Highlighted(1), std::vector<int>{1});
    EXPECT_EQ(Objective(1), "Objective 1");
    EXPECT_TRUE(p->rewardedVideoOffer->activeSelf());
}

TEST_F(LevelSelection, EveryLevelUnlockedHighlightsNoneAndHidesTheOffer) {
    // With 10 stored on a ten-level page there is no further level to win, so the video offer goes
    // away too.
    Prefs::SetInt("unlockLevel_mode2", 10);
    Level_Selection_Handler* p = Open(2);
    EXPECT_EQ(Unlocked(2).size(), 10u);
    EXPECT_TRUE(Highlighted(2).empty());
    EXPECT_EQ(Objective(2), "Objective 10");
    EXPECT_FALSE(p->rewardedVideoOffer->activeSelf());
}

TEST_F(LevelSelection, AStoredValuePastTheEndReadsAsTheLastLevel) {
    Prefs::SetInt("unlockLevel_mode1", 14);  // an older save
    Level_Selection_Handler* p = Open(1);
    // 14 is read as 10, which also keeps the objective lookup on the last entry, "Objective 10".
    EXPECT_EQ(p->unlockValue(), 10);
    EXPECT_EQ(Unlocked(1).size(), 10u);
    EXPECT_EQ(Objective(1), "Objective 10");
    p->RewardedVideoComplete();
    EXPECT_EQ(Prefs::GetInt("unlockLevel_mode1"), 14);  // left as it is, never raised
}

TEST_F(LevelSelection, AStoredValueBelowOneUnlocksNothing) {
    Prefs::SetInt("unlockLevel_mode1", 0);
    Open(1);
    EXPECT_TRUE(Unlocked(1).empty());
    EXPECT_TRUE(Highlighted(1).empty());
}

TEST_F(LevelSelection, TwoRewardsFromThreeUnlockLevelsFourAndFive) {
    Prefs::SetInt("unlockLevel_mode3", 3);
    Level_Selection_Handler* p = Open(3);
    p->RewardedVideoComplete();
    p->RewardedVideoComplete();
    // Each reward adds one to the stored value: 3, then 4, then 5.
    EXPECT_EQ(Prefs::GetInt("unlockLevel_mode3"), 5);
    EXPECT_EQ(Unlocked(3), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Highlighted(3), (std::vector<int>{3, 4, 5}));  // nothing switches a highlight off
    EXPECT_EQ(Objective(3), "Objective 5");
}

TEST_F(LevelSelection, RewardsStopAtTheLastLevel) {
    Prefs::SetInt("unlockLevel_mode1", 9);
    Level_Selection_Handler* p = Open(1);
    p->RewardedVideoComplete();
    EXPECT_EQ(Prefs::GetInt("unlockLevel_mode1"), 10);
    EXPECT_FALSE(p->rewardedVideoOffer->activeSelf());
    // The first reward took 9 to 10; this one has nothing to add and must not store 11.
    p->RewardedVideoComplete();
    EXPECT_EQ(Prefs::GetInt("unlockLevel_mode1"), 10);
    // Emptied so that the check below can match only a line logged by this call.
    logs.clear();
    p->showRewardedAd();  // nothing left to unlock: no video is asked for
    EXPECT_FALSE(logs.contains("RewardedAd Called"));
}

TEST_F(LevelSelection, PressingAnUnlockedLevelStoresItAndLoadsGameplayAfterFourSeconds) {
    Prefs::SetInt("unlockLevel_mode3", 2);
    Level_Selection_Handler* p = Open(3);
    // Called by name with the level number as argument, the way a button in a content scene
    // reaches its handler.
    ASSERT_TRUE(InvokeMethod(p, "PlayLevel", 2));
    EXPECT_EQ(analytics.Names(), std::vector<std::string>{"Level_Clicked_mode3_2"});
    EXPECT_EQ(Prefs::GetInt("Selected_level_mode3"), 2);
    EXPECT_EQ(channel(2)->clip.get(), &clickSound);
    EXPECT_TRUE(logs.contains("InterstitialAd Called"));
    EXPECT_TRUE(loading->activeSelf());
    EXPECT_FALSE(canvas1->activeSelf());

    p->PlayLevel(1);  // a second press while the cover is up loads only once
    // 3.9 and then 0.2 seconds bracket the delay: still the menu at 3.9, gameplay at 4.1.
    world->RunSeconds(3.9);
    EXPECT_EQ(activeScene(), 0);
    world->RunSeconds(0.2);
    EXPECT_EQ(activeScene(), 1);
    EXPECT_NE(world->Find("GameplayRoot"), nullptr);
    EXPECT_EQ(Menus_Script_Handler::msh.get(), nullptr);
    // Long enough for a wait begun by the second press to run out as well; there must still be a
    // single scene with its gameplay root.
    world->RunSeconds(5);
    EXPECT_EQ(world->scenes().sceneCount(), 1);
    EXPECT_NE(world->Find("GameplayRoot"), nullptr);
}

TEST_F(LevelSelection, PressingALockedLevelUsesTheOtherEventForm) {
    Level_Selection_Handler* p = Open(3);
    p->PlayLevel(5);
    // For mode 3 and level 5 the two numbers stand side by side after the underscore, giving
    // mode_35, where an unlocked level would give mode3_5.
    EXPECT_EQ(analytics.Names(), std::vector<std::string>{"Level_Clicked_mode_35"});
}

TEST_F(LevelSelection, LevelNumbersOutsideThePageAreIgnored) {
    Level_Selection_Handler* p = Open(1);
    // 11 and 0 lie just outside the valid range of 1 to 10, one at each end.
    p->PlayLevel(11);
    p->PlayLevel(0);
    EXPECT_EQ(analytics.Size(), 0u);
    EXPECT_FALSE(Prefs::HasKey("Selected_level_mode1"));
    EXPECT_FALSE(loading->activeSelf());
}

TEST_F(LevelSelection, ArrowsClickAndMoveThePageCounter) {
    Level_Selection_Handler* p = Open(1);
    p->right_button();
    p->right_button();
    p->left_button();
    EXPECT_EQ(p->pageCount(), 1);
    EXPECT_EQ(channel(2)->clip.get(), &clickSound);
}

TEST_F(LevelSelection, EveryActivationRereadsTheStoredValue) {
    Level_Selection_Handler* p = Open(1);
    // Going back hides the page, so the second Select_Mode is a new activation and picks up the 4
    // stored in between.
    menu->backButton_levelselection();
    Prefs::SetInt("unlockLevel_mode1", 4);  // progress made elsewhere
    menu->Select_Mode(1);
    EXPECT_EQ(p->unlockValue(), 4);
    EXPECT_EQ(Unlocked(1), (std::vector<int>{1, 2, 3, 4}));
}

TEST(LevelSelectionContent, ObjectivesMustCoverEveryLevel) {
    World w;
    auto* p = w.CreateObject("Page")->AddComponent<Level_Selection_Handler>();
    // Three levels against two objectives; the third objective added further down makes the lists
    // match.
    for (int i = 0; i < 3; ++i) p->levels.push_back(w.CreateObject("L" + std::to_string(i)));
    p->Objectives = {"a", "b"};
    ContentReport report;
    RunContentChecks(*p, report, "menu.scene", "Page");
    EXPECT_TRUE(report.Contains("Objectives has 2 entries")) << report.ToString();
    p->Objectives.push_back("c");
    report.Clear();
    RunContentChecks(*p, report, "menu.scene", "Page");
    EXPECT_TRUE(report.ok()) << report.ToString();
}

// The rewarded unlock through the real ad facade, ad unit manager and simulated service.
class LevelSelectionAds : public LevelSelection {
protected:
    SimulatedAdService ads;
    // Declared after `ads`, so the slot is released before the service it points to is destroyed.
    ServiceSlot<AdService>::Scope scopedAds{&ads};
    void SetUp() override {
        LevelSelection::SetUp();
        SimulatedAdClock::Attach(*world, ads);
        GameObject* go = world->CreateObject("AdMobManager");
        auto* m = go->AddComponent<AdMobManager>();
        m->interID = {"inter"};
        m->bannerID = {"banner"};
        m->BigBannerID = {"big"};
        m->rewardedID = {"rewarded"};
        // The flag is shared by the whole process. Without this reset, a value left by an earlier
        // test could make InitializeAds see itself as already done.
        ZelkAdsManager::isInitialized = false;
        ZelkAdsManager::InitializeAds(false, nullptr);
        world->RunSeconds(2);
    }
    void TearDown() override {
        // The world goes while the ad service still exists. The base TearDown then resets a
        // pointer that is already empty.
        world.reset();
        ZelkAdsManager::isInitialized = false;
        LevelSelection::TearDown();
    }
    // Runs frames until `done` holds (at most `seconds` of real time).
    bool RunUntil(const std::function<bool()>& done, double seconds = 5) {
        // Counts 60 frames to a second, so the default of 5 allows 300. The condition is tested
        // before each frame, and one that already holds costs none.
        for (int f = 0; f < int(seconds * 60) && !done(); ++f) world->RunFrames(1);
        return done();
    }
    // Compared with the number of load lines in `logs`: after one video, a second load line is
    // needed before the next show. Clearing `logs` midway would break this count.
    int watched = 0;
    // One more video loaded than shown so far (the manager loads the next after each show).
    bool VideoLoaded() { return logs.count("HandleRewardedAdLoaded") > watched; }
    void WatchVideo(Level_Selection_Handler* p, bool toTheEnd = true) {
        ASSERT_TRUE(RunUntil([this] { return VideoLoaded(); }));
        p->showRewardedAd();
        ASSERT_TRUE(RunUntil([this] { return ads.CurrentShownAd().has_value(); }));
        if (toTheEnd) {
            // The reward has to be earned while the video is still on screen, hence before Close.
            // Skipping it is what makes the early-close case.
            ASSERT_TRUE(ads.Reward());
        }
        ASSERT_TRUE(ads.Close());
        ++watched;
        world->RunFrames(3);  // the reward is delivered in a frame update after it is earned
    }
};

TEST_F(LevelSelectionAds, TwoWatchedVideosFromThreeGiveFive) {
    Prefs::SetInt("unlockLevel_mode2", 3);
    Level_Selection_Handler* p = Open(2);
    WatchVideo(p);
    WatchVideo(p);
    EXPECT_EQ(Prefs::GetInt("unlockLevel_mode2"), 5);
    EXPECT_EQ(Unlocked(2), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(LevelSelectionAds, AVideoClosedEarlyUnlocksNothing) {
    Prefs::SetInt("unlockLevel_mode2", 3);
    Level_Selection_Handler* p = Open(2);
    WatchVideo(p, false);
    EXPECT_EQ(Prefs::GetInt("unlockLevel_mode2"), 3);
}

}  // namespace
}  // namespace tabby::game::testing
