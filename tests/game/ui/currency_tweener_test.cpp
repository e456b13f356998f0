// CurrencyTweener and CoinBalanceWatch: every payment copies coins under the flyer, which leave
// a second later, one per frame, and land on the counter even in a nearly frozen dialog.
#include "game/ui/currency_tweener.h"

#include "engine/ui/image.h"
#include "game/ui/blinking_tweener.h"
#include "game/ui/coin_balance_watch.h"
#include "ui_fixture.h"

namespace tabby::game::ui::testing {
namespace {

class Coins : public UiFixture {
protected:
    GameObject* counter = nullptr;
    GameObject* coin = nullptr;  // the template, kept hidden
    GameObject* flyer = nullptr;
    CurrencyTweener* tweener = nullptr;

    void SetUp() override {
        UiFixture::SetUp();
        counter = Element("Counter", {700, 450});
        counter->SetActive(true);
        GameObject* templates = world.CreateObject("Templates");
        templates->SetActive(false);
        coin = Element("Coin", {-300, -200}, templates);
        coin->SetActive(true);
        coin->AddComponent<Image>();
        flyer = Element("Flyer", {100, 0});
        tweener = flyer->AddComponent<CurrencyTweener>();
        tweener->targetTransform = Ref<RectTransform>(Rect(counter));
        tweener->currencyPrefab = Ref<GameObject>(coin);
        tweener->currencyAmount = 3;
        flyer->SetActive(true);
    }
    // Where a coin's centre is on the screen.
    static Vec2 OnScreen(RectTransform* rt) { return rt->Frame().pivotScreen; }
};

TEST_F(Coins, APaymentSendsItsCoinsToTheCounterOnePerFrameAfterASecond) {
    Time::setTimeScale(0.001f);  // as in the level-complete dialog
    tweener->AddCurrency();
    ASSERT_EQ(tweener->currencyPool.size(), 3u);
    for (auto& c : tweener->currencyPool) {
        ASSERT_TRUE(c);
        EXPECT_EQ(c->transform()->parent(), flyer->transform());
        EXPECT_TRUE(c->gameObject()->activeInHierarchy()) << "copies of a hidden template are shown";
    }
    EXPECT_TRUE(logs.contains("CurrencyTweener: counter at (700.00, 450.00)"));
    const Vec2 start = OnScreen(tweener->currencyPool[0].get());
    world.RunSeconds(0.95);
    for (auto& c : tweener->currencyPool) EXPECT_EQ(OnScreen(c.get()), start) << "they wait a second";
    auto moved = [&] {
        int n = 0;
        for (auto& c : tweener->currencyPool) n += OnScreen(c.get()) != start;
        return n;
    };
    for (int i = 0; i < 6 && moved() == 0; ++i) world.Step(1.0 / 60);
    EXPECT_EQ(moved(), 1) << "one coin leaves per frame";
    world.Step(1.0 / 60);
    EXPECT_EQ(moved(), 2);
    world.RunSeconds(0.6);
    const Vec2 target = OnScreen(Rect(counter));
    for (auto& c : tweener->currencyPool) {
        EXPECT_NEAR(OnScreen(c.get()).x, target.x, 0.5f);
        EXPECT_NEAR(OnScreen(c.get()).y, target.y, 0.5f);
    }
    // They stay in the pool and in place; the next payment adds to it.
    world.RunSeconds(2);
    EXPECT_NEAR(OnScreen(tweener->currencyPool[2].get()).x, target.x, 0.5f);
    tweener->AddCurrency();
    EXPECT_EQ(tweener->currencyPool.size(), 6u);
}

TEST_F(Coins, ShowingAgainStartsAnEmptyPoolAndHidingStopsTheFlight) {
    tweener->AddCurrency();
    flyer->SetActive(false);
    flyer->SetActive(true);
    EXPECT_TRUE(tweener->currencyPool.empty());
    world.RunSeconds(2);
    for (Transform* c : flyer->transform()->children())
        EXPECT_EQ(c->GetComponent<RectTransform>()->anchoredPosition, Vec2(-300, -200))
            << "the flight of the earlier showing never left";
}

TEST_F(Coins, MissingPiecesAreLoggedOnceAndNothingIsMade) {
    tweener->currencyPrefab = Ref<GameObject>();
    tweener->AddCurrency();
    tweener->AddCurrency();
    EXPECT_EQ(flyer->transform()->childCount(), 0);
    EXPECT_EQ(logs.count("CurrencyTweener on 'Canvas/Flyer': currencyPrefab (the coin) is not set; it does nothing"),
              1);
}

TEST_F(Coins, TheBalanceWatchRunsItsEventWhenTheBalanceGrowsOnly) {
    Prefs::SetInt("totalCoins_Earned", 1000);
    GameObject* go = world.CreateObject("Watch");
    go->SetActive(false);
    auto* watch = go->AddComponent<CoinBalanceWatch>();
    watch->OnBalanceRaised.Add(tweener, "AddCurrency");
    go->SetActive(true);
    world.RunFrames(2);
    EXPECT_TRUE(tweener->currencyPool.empty()) << "the balance it found is no payment";
    Prefs::SetInt("totalCoins_Earned", 1500);
    world.RunFrames(1);
    EXPECT_EQ(tweener->currencyPool.size(), 3u);
    world.RunFrames(2);
    EXPECT_EQ(tweener->currencyPool.size(), 3u) << "once per payment";
    Prefs::SetInt("totalCoins_Earned", 200);  // a purchase
    world.RunFrames(2);
    EXPECT_EQ(tweener->currencyPool.size(), 3u);
    Prefs::SetInt("totalCoins_Earned", 300);
    world.RunFrames(1);
    EXPECT_EQ(tweener->currencyPool.size(), 6u) << "a rise after a purchase is a payment again";
}

TEST_F(Coins, APaymentBeforeItsDialogShowsFliesWhenTheDialogOpens) {
    Prefs::SetInt("total_coins", 0);
    flyer->SetActive(false);  // the flyer sits in the dialog, which opens a moment after the pay
    GameObject* go = world.CreateObject("Watch");
    go->SetActive(false);
    auto* watch = go->AddComponent<CoinBalanceWatch>();
    watch->balanceKey = "total_coins";
    watch->whenShown = Ref<GameObject>(flyer);
    watch->OnBalanceRaised.Add(tweener, "AddCurrency");
    go->SetActive(true);
    Prefs::SetInt("total_coins", 500);
    world.RunFrames(3);
    Prefs::SetInt("total_coins", 1000);  // the coins doubled before it opened
    world.RunFrames(3);
    EXPECT_TRUE(tweener->currencyPool.empty());
    EXPECT_FALSE(logs.contains("no coins fly"));
    flyer->SetActive(true);
    world.RunFrames(1);
    EXPECT_EQ(tweener->currencyPool.size(), 3u) << "one flight for the payments that waited";
    world.RunFrames(3);
    EXPECT_EQ(tweener->currencyPool.size(), 3u);
}

// Coins that hide themselves after landing (as the pack's coin does, with a blinker) are taken
// back by later payments and come back as fresh copies: a long session of payments keeps only as
// many coins as are on show at once.
class HidingCoins : public Coins {
protected:
    void SetUp() override {
        Coins::SetUp();
        auto* blink = coin->AddComponent<BlinkingTweener>();
        blink->onDuration = 1.8f;
        blink->loopCount = 1;
    }
    int Children() const { return flyer->transform()->childCount(); }
    static bool Shown(RectTransform* rt) { return rt->GetComponent<Image>()->enabled(); }
};

TEST_F(HidingCoins, ManyPaymentsReuseTheHiddenCoinsAndEachFliesAsANewOne) {
    const Vec2 target = OnScreen(Rect(counter));
    Vec2 start;
    for (int payment = 0; payment < 40; ++payment) {
        tweener->AddCurrency();
        ASSERT_EQ(tweener->currencyPool.size(), 3u) << "payment " << payment;
        if (payment == 0) start = OnScreen(tweener->currencyPool[0].get());
        for (auto& c : tweener->currencyPool) {
            EXPECT_EQ(OnScreen(c.get()), start) << "a reused coin starts where a new one does";
            EXPECT_TRUE(Shown(c.get())) << "payment " << payment;
        }
        world.RunSeconds(1.7);
        for (auto& c : tweener->currencyPool) {
            EXPECT_NEAR(OnScreen(c.get()).x, target.x, 0.5f) << "payment " << payment;
            EXPECT_TRUE(Shown(c.get())) << "it shows until it has landed";
        }
        world.RunSeconds(0.5);
        for (auto& c : tweener->currencyPool) EXPECT_FALSE(Shown(c.get()));
    }
    EXPECT_EQ(Children(), 3);
    EXPECT_EQ(tweener->coinsMade(), 3u);
}

TEST_F(HidingCoins, PaymentsInQuickSuccessionEachGetTheirOwnCoinsAndFlight) {
    tweener->AddCurrency();
    const Vec2 start = OnScreen(tweener->currencyPool[0].get());
    for (auto& c : tweener->currencyPool) EXPECT_EQ(OnScreen(c.get()), start);
    world.RunSeconds(0.5);
    tweener->AddCurrency();  // the first payment's coins are still waiting: three more are made
    ASSERT_EQ(tweener->currencyPool.size(), 6u);
    world.RunSeconds(0.7);
    for (int i = 0; i < 3; ++i) EXPECT_NE(OnScreen(tweener->currencyPool[i].get()), start);
    for (int i = 3; i < 6; ++i)
        EXPECT_EQ(OnScreen(tweener->currencyPool[i].get()), start)
            << "the second payment's coins wait their own second";
    world.RunSeconds(0.6);
    for (int i = 3; i < 6; ++i) EXPECT_NE(OnScreen(tweener->currencyPool[i].get()), start);
    // Later bursts of two payments never need more than the six of one burst.
    for (int burst = 0; burst < 10; ++burst) {
        world.RunSeconds(3);
        tweener->AddCurrency();
        world.RunSeconds(0.5);
        tweener->AddCurrency();
    }
    EXPECT_EQ(Children(), 6);
    EXPECT_EQ(tweener->currencyPool.size(), 6u);
}

TEST_F(HidingCoins, CoinsOfAnEarlierShowingAreTakenBackToo) {
    tweener->AddCurrency();
    world.RunSeconds(3);
    flyer->SetActive(false);
    flyer->SetActive(true);
    EXPECT_TRUE(tweener->currencyPool.empty());
    world.RunSeconds(2);  // their blink of the new showing ends
    tweener->AddCurrency();
    EXPECT_EQ(tweener->currencyPool.size(), 3u);
    EXPECT_EQ(Children(), 3);
}

}  // namespace
}  // namespace tabby::game::ui::testing
