// A bonus corner of the menu built in code: the persistent TimeManagement and HourlyBonus
// clocks, the wallet, a calendar of seven days (coins on days 1, 5 and 7, the unlocks on the
// others) with its claim dialog and cards, and a mode button with a lock overlay that carries
// a countdown. Tests set the fake device's clock and stored keys, then LoadScene() and drive
// frames on the headless clock; LoadScene() again is a new visit of the menu.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/service_slot.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/frontend/daily_bonus.h"
#include "game/frontend/date_stamp.h"
#include "game/frontend/time_management.h"
#include "game/level/my_store_handler.h"

namespace tabby::game::testing {

// Seconds since 1970 of a local wall-clock reading.
inline int64_t At(int y, int mo, int d, int h, int mi = 0, int s = 0) {
    return LocalDateTime{y, mo, d, h, mi, s}.ToSeconds();
}

class BonusFixture : public ::testing::Test {
protected:
    static constexpr int kDays = 7;
    MemoryPrefStore store;
    ServiceSlot<PrefStore>::Scope installedPrefs{&store};
    ScopedFakeDevice device;
    LogCapture logs;
    std::unique_ptr<World> world;

    // Objects of the current scene (refilled at every load).
    DailyBonus* calendar = nullptr;
    GameObject* calendarDialog = nullptr;
    GameObject* claimDialog = nullptr;
    std::vector<GameObject*> cards;
    Text* remainingDays = nullptr;
    Text* timer = nullptr;
    // What a test may change before LoadScene().
    std::vector<Bonus> days = DefaultDays();
    int cardCount = kDays;

    static std::vector<Bonus> DefaultDays() {
        auto b = [](BonusType t, int coins = 0) {
            Bonus x;
            x.bonusType = t;
            x.integer = coins;
            return x;
        };
        return {b(BonusType::Coins, 100),           b(BonusType::Unlock_Dog_Training),
                b(BonusType::Unlock_Surprise_Gift), b(BonusType::Unlock_Two_Cats),
                b(BonusType::Coins, 300),           b(BonusType::Unlock_Park_Construction),
                b(BonusType::Unlock_AllCats)};
    }

    void SetUp() override {
        SetLogToStderr(false);
        device.fake.nowSeconds = At(2026, 3, 2, 10);
        world = std::make_unique<World>();
        world->scenes().Register(0, "menu", [this](World& w) { return Build(w); });
    }
    void TearDown() override {
        world.reset();
        SetLogToStderr(true);
    }

    // Loads the scene now and runs its first frame.
    void LoadScene() {
        ASSERT_TRUE(world->scenes().LoadSceneNow(0));
        world->RunFrames(1);
    }
    // Loads the scene and waits until the calendar would have shown (1 s and a frame).
    void VisitMenu() {
        LoadScene();
        world->RunSeconds(1.2);
    }
    void Advance(int64_t seconds) { device.fake.Advance(seconds); }
    GameObject* dayButton(int i) { return calendar->dailyBonuses[size_t(i)].bonusButton.get(); }
    bool pressable(int i) { return dayButton(i)->GetComponent<Button>()->interactable; }
    float alpha(int i) { return dayButton(i)->GetComponent<Image>()->color.a; }
    int coins() { return Prefs::GetInt("totalCoins_Earned", 0); }
    // Every day button pressable only on day `day` (-1: none).
    void ExpectOnlyPressable(int day) {
        for (int i = 0; i < kDays; ++i) EXPECT_EQ(pressable(i), i == day) << "day " << i;
    }

private:
    bool Build(World& w) {
        w.CreateObject("Wallet")->AddComponent<MyStoreHandler>();
        w.CreateObject("Clocks")->AddComponent<TimeManagement>();
        GameObject* root = w.CreateObject("Daily Bonus");
        calendarDialog = w.CreateObject("Calendar", root->transform());
        calendarDialog->SetActive(false);
        remainingDays = w.CreateObject("Remaining", calendarDialog->transform())->AddComponent<Text>();
        timer = w.CreateObject("Timer", calendarDialog->transform())->AddComponent<Text>();
        claimDialog = w.CreateObject("Claim", root->transform());
        claimDialog->SetActive(false);
        cards.clear();
        for (int i = 0; i < cardCount; ++i) {
            cards.push_back(w.CreateObject("Card" + std::to_string(i), claimDialog->transform()));
            cards.back()->SetActive(false);
        }
        std::vector<Bonus> bonuses = days;
        for (size_t i = 0; i < bonuses.size(); ++i) {
            GameObject* b = w.CreateObject("Day" + std::to_string(i), calendarDialog->transform());
            b->AddComponent<Image>();
            b->AddComponent<Button>()->interactable = false;
            w.CreateObject("Picture", b->transform())->AddComponent<Image>();
            bonuses[i].bonusButton = b;
        }
        calendar = root->AddComponent<DailyBonus>();
        calendar->dailyBonusUIObject = calendarDialog;
        calendar->remainingDaysText = remainingDays;
        calendar->timerText = timer;
        calendar->Claim_Dialoge = claimDialog;
        for (GameObject* c : cards) calendar->Claim_Cards.push_back(c);
        calendar->dailyBonuses = bonuses;
        return true;
    }
};

}  // namespace tabby::game::testing
