// The locked mode buttons' own ways open: the countdowns from the day anchor (10 minutes for
// mode 2, 2 days for the mode 5 card) and the three rewarded videos of mode 3, with what the
// menu shows on its next start.
#include <gtest/gtest.h>

#include "engine/core/localization.h"
#include "game/frontend/constants.h"
#include "game/frontend/date_stamp.h"
#include "game/frontend/day_unlock.h"
#include "game/frontend/watch_video_three_times.h"
#include "menu_fixture.h"

namespace tabby::game::testing {
namespace {

class ModeUnlock : public MenuFixture {
protected:
    DayUnlock* countdown = nullptr;
    Text* caption = nullptr;
    GameObject* unlockDialog = nullptr;
    GameObject* card5 = nullptr;

    // A menu visit whose mode page carries a countdown on the lock of mode 2 (or of a mode 5
    // card), opened by the player.
    void VisitModePage(bool mode5 = false) {
        LoadMenu();
        unlockDialog = world->CreateObject("Unlocked");
        unlockDialog->SetActive(false);
        GameObject* button = modeButton[2];
        if (mode5) {
            card5 = MakeLockableButton(*world, "Mode5", modeSelection->transform(), 0);
            menu->mode_button5 = card5;
            button = card5;
        }
        GameObject* lock = LockMarker(button, 0);
        caption = lock->AddComponent<Text>();
        countdown = lock->AddComponent<DayUnlock>();
        countdown->mode5 = mode5;
        countdown->timerText = caption;
        countdown->ModeUnlockDialog = unlockDialog;
        world->RunSeconds(4.1);  // the loading cover lifts
        modeSelection->SetActive(true);
        world->RunFrames(2);
    }
    GameObject* button() { return countdown->mode5 ? card5 : modeButton[2]; }
};

TEST_F(ModeUnlock, Mode2OpensTenMinutesAfterTheAnchorOnce) {
    WriteStamp(Constants::MUD_UNLOCK_TIME, DateTime::Now() + TimeSpan::FromMinutes(-3));
    VisitModePage();
    EXPECT_EQ(caption->text, "UNLOCKS IN\n00:07:00");
    EXPECT_TRUE(locked(modeButton[2], 0));
    device.fake.Advance(7 * 60 - 1);
    world->RunSeconds(1.1);
    EXPECT_EQ(caption->text, "UNLOCKS IN\n00:00:01");
    EXPECT_FALSE(unlockDialog->activeSelf());
    device.fake.Advance(1);
    world->RunSeconds(1.1);
    EXPECT_EQ(Prefs::GetInt("unlock_mode2"), 1);
    EXPECT_TRUE(unlockDialog->activeSelf());
    EXPECT_FALSE(locked(modeButton[2], 0));
    EXPECT_FALSE(countdown->gameObject()->activeSelf());

    // The next start of the menu opens mode 2 from the stored key.
    unlockDialog->SetActive(false);
    LoadMenu();
    EXPECT_FALSE(locked(modeButton[2], 0));
    EXPECT_TRUE(highlighted(modeButton[2]));
}

TEST_F(ModeUnlock, AnUnlockedKeyIsNotWrittenAgainAndTheCaptionGoesNegative) {
    WriteStamp(Constants::MUD_UNLOCK_TIME, DateTime::Now() + TimeSpan::FromMinutes(-17));
    Prefs::SetInt("unlock_mode2", 1);
    Prefs::SetInt("DAILY_BONUS_DONT_SHOW_AGAIN", 0);
    VisitModePage();
    // The menu's start opened mode 2 and switched the lock (and its countdown) off; shown
    // anyway, the countdown does not unlock again.
    countdown->gameObject()->SetActive(true);
    world->RunSeconds(1.1);
    EXPECT_EQ(caption->text, "UNLOCKS IN\n00:-07:00");
    EXPECT_FALSE(unlockDialog->activeSelf());
    EXPECT_EQ(Prefs::GetInt("DAILY_BONUS_DONT_SHOW_AGAIN"), 0);  // less than a day since the anchor
}

TEST_F(ModeUnlock, TheMode5CardOpensTwoDaysAfterTheAnchor) {
    VisitModePage(true);
    EXPECT_EQ(DayUnlock::instance.get(), countdown);
    DateTime anchor;
    ASSERT_TRUE(DateStamp::Decode(Prefs::GetString("MUD_UNLOCK_TIME_"), anchor));
    EXPECT_EQ(anchor, DateTime::Now());
    world->RunSeconds(1.1);
    EXPECT_EQ(caption->text, "UNLOCKS IN\n48:00:00");
    device.fake.Advance(3600 + 1);
    world->RunSeconds(1.1);
    EXPECT_EQ(caption->text, "UNLOCKS IN\n46:59:59");
    EXPECT_EQ(Prefs::GetInt("unlock_mode5"), 0);
    device.fake.Advance(47 * 3600);
    world->RunSeconds(1.1);
    EXPECT_EQ(Prefs::GetInt("unlock_mode5"), 1);
    EXPECT_EQ(Prefs::GetInt("unlock_mode2"), 0);
    EXPECT_TRUE(unlockDialog->activeSelf());
    EXPECT_FALSE(locked(card5, 0));
    // A countdown created a day or more after the anchor allows the calendar again.
    Prefs::SetInt("DAILY_BONUS_DONT_SHOW_AGAIN", 0);
    VisitModePage(true);
    EXPECT_EQ(Prefs::GetInt("DAILY_BONUS_DONT_SHOW_AGAIN"), 1);
    EXPECT_TRUE(locked(card5, 0));
    menu->RefreshModeUnlocks();      // (the card is made after the menu's start here)
    EXPECT_FALSE(locked(card5, 0));  // the menu opens the card from the stored key
}

TEST_F(ModeUnlock, TheCountdownCaptionIsInTheChosenLanguage) {
    Localization::SetTables(
        {{"en", "English", {{"unlocks", "UNLOCKS IN"}}}, {"ja", "日本語", {{"unlocks", "ひらくまで"}}}});
    Localization::SetLanguage(1);
    WriteStamp(Constants::MUD_UNLOCK_TIME, DateTime::Now() + TimeSpan::FromMinutes(-3));
    VisitModePage();
    EXPECT_EQ(caption->text, "ひらくまで\n00:07:00");
    Localization::SetLanguage(0);
    device.fake.Advance(1);
    world->RunSeconds(1.1);
    EXPECT_EQ(caption->text, "UNLOCKS IN\n00:06:59") << "the next second's caption follows the change";
    Localization::Reset();
}

class ThreeVideos : public MenuFixture {
protected:
    watch_video_three_times* offer = nullptr;
    Text* count = nullptr;
    GameObject* dialog = nullptr;
    void Visit() {
        LoadMenu();
        GameObject* lock = LockMarker(modeButton[3], 0);
        dialog = world->CreateObject("Mode3Unlocked");
        dialog->SetActive(false);
        GameObject* o = world->CreateObject("Offer", lock->transform());
        count = world->CreateObject("Count", o->transform())->AddComponent<Text>();
        offer = o->AddComponent<watch_video_three_times>();
        offer->count = count;
        offer->lock_card = lock;
        offer->button_mode = modeButton[3];
        offer->mode_dialogue = dialog;
        offer->Awake();  // fields are set after creation here; content sets them before
    }
};

TEST_F(ThreeVideos, TheThirdVideoOverAllLaunchesOpensMode3Once) {
    Prefs::SetInt("video_count", 2);
    Visit();
    EXPECT_EQ(count->text, "2/3");
    EXPECT_TRUE(locked(modeButton[3], 0));
    offer->RewardedVideoComplete();
    EXPECT_EQ(count->text, "3/3");
    EXPECT_EQ(offer->watchedThisVisit(), 1);
    EXPECT_EQ(Prefs::GetInt("unlock_mode3"), 1);
    EXPECT_TRUE(dialog->activeSelf());
    EXPECT_FALSE(locked(modeButton[3], 0));

    dialog->SetActive(false);
    offer->RewardedVideoComplete();  // a fourth video opens nothing again
    EXPECT_EQ(Prefs::GetInt("video_count"), 4);
    EXPECT_FALSE(dialog->activeSelf());

    LoadMenu();
    EXPECT_FALSE(locked(modeButton[3], 0));
}

TEST_F(ThreeVideos, FewerThanThreeKeepTheCardLocked) {
    Visit();
    EXPECT_EQ(count->text, "0/3");
    offer->RewardedVideoComplete();
    offer->RewardedVideoComplete();
    EXPECT_EQ(count->text, "2/3");
    EXPECT_FALSE(Prefs::HasKey("unlock_mode3"));
    EXPECT_TRUE(locked(modeButton[3], 0));
    // Without a loaded video the press does nothing.
    offer->show_video_Ad();
    EXPECT_EQ(Prefs::GetInt("video_count"), 2);
}

}  // namespace
}  // namespace tabby::game::testing
