// The wallet, the coin reward panel and breakable objects.
#include <limits>

#include "engine/core/random.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "game/level/coins_handler.h"
#include "game/level/collision_handler.h"
#include "game/level/destruction.h"
#include "level_fixture.h"

namespace tabby::game::testing {
namespace {

// Covers the wallet, the coin reward panel and breakable objects. The wallet stores its balance
// under totalCoins_Earned and the panel works on total_coins, so paying into one does not change
// the other. Panels and crates are built inactive, given their fields and only then activated, so
// that their start code sees the finished setup. After that Frames and Seconds move time on for
// delayed counts, removals and physics.
class Coins : public LevelTest {
protected:
    coins_handler* MakePanel(int stored, float wait = 0.2f) {
        Prefs::SetInt("total_coins", stored);
        auto* go = world.CreateObject("CoinPanel");
        go->SetActive(false);
        label = Ref<Text>(world.CreateObject("Count", go->transform())->AddComponent<Text>());
        auto* p = go->AddComponent<coins_handler>();
        p->wait = wait;
        auto* anim = world.CreateObject("CoinsAnim");
        anim->SetActive(false);
        p->coins_Anim = Ref<GameObject>(anim);
        go->SetActive(true);
        return p;
    }
    Ref<Text> label;
};

TEST_F(Coins, TheFirstWalletIsKeptAcrossScenesAndADuplicateRemovesItself) {
    auto* wallet = MakeWallet(40);
    EXPECT_EQ(MyStoreHandler::myStoreInstance.get(), wallet);
    auto* second = world.CreateObject("Wallet2");
    second->AddComponent<MyStoreHandler>();
    // The duplicate removes itself, and is gone from the world once a frame has run.
    Frames(1);
    EXPECT_EQ(MyStoreHandler::myStoreInstance.get(), wallet);
    EXPECT_EQ(world.Find("Wallet2"), nullptr);
    Load();
    Frames(1);
    EXPECT_EQ(MyStoreHandler::myStoreInstance.get(), wallet) << "survives the scene load";

    EXPECT_EQ(wallet->getTotalCoins(), 40);
    wallet->setTotalCoins(75);
    EXPECT_EQ(wallet->totalCoins, 75);
    EXPECT_EQ(Prefs::GetInt("totalCoins_Earned"), 75);
    // With 75 coins the product at 50 can be bought and the one at 100 is refused. Indexes outside
    // the table, 7 and -1 below, give 0 or false.
    wallet->costOfProduct = {50, 100};
    wallet->totalRewardsPerLevel = {0, 300};
    EXPECT_TRUE(wallet->returnCheckTotalCoinsForProduct(0));
    EXPECT_FALSE(wallet->buyProduct(1));
    EXPECT_EQ(wallet->getTotalCoins(), 75) << "buying deducts nothing";
    EXPECT_EQ(wallet->returnCostOfProduct(1), 100);
    EXPECT_EQ(wallet->assignCoinsPerLevel(1), 300);
    EXPECT_EQ(wallet->returnCostOfProduct(7), 0) << "outside the table";
    EXPECT_FALSE(wallet->buyProduct(-1));

    wallet->videoReward = 25;
    wallet->RewardedVideoComplete();
    EXPECT_EQ(wallet->getTotalCoins(), 75) << "the wallet's video reward is off";
    wallet->inMyStoreRewardedAds = true;
    // The same call now pays videoReward: 75 + 25 = 100.
    wallet->RewardedVideoComplete();
    EXPECT_EQ(wallet->getTotalCoins(), 100);
}

TEST_F(Coins, APanelCountsUpByHalvesOfTheBalance) {
    MakePanel(1000);
    // The count starts at 10 and steps by half the balance, 500: 10, then 510. The next step would
    // give 1010, past the balance, so the last text is 1000 itself.
    EXPECT_EQ(RecordTexts(label, 1), (Strings{"10", "510", "1000"}));
}

TEST_F(Coins, ASmallBalanceShowsAtOnceAfterTheDelay) {
    Time::setTimeScale(0.001f);  // the delay and steps are real time
    MakePanel(7, 0.5f);
    // 0.45 s is just short of the 0.5 s delay. The balance of 7 is below the 10 a count starts
    // from, so it appears in one go.
    Seconds(0.45);
    EXPECT_EQ(label->text, "");
    Seconds(0.1);
    EXPECT_EQ(label->text, "7");
}

TEST_F(Coins, PanelRewardsAndVideos) {
    MakeAds();
    auto* p = MakePanel(40);
    Seconds(0.5);
    p->Coins_anim();
    EXPECT_TRUE(p->coins_Anim->activeSelf());
    EXPECT_EQ(p->wait, 0.5f);
    // The animation call pays 100 coins at once, 40 + 100; the label catches up only after the
    // wait, which the call has set to 0.5 s.
    EXPECT_EQ(Prefs::GetInt("total_coins"), 140);
    Seconds(1);
    EXPECT_EQ(label->text, "140");

    p->RewardedVideoComplete();
    // A finished video pays 500: 140 + 500 = 640.
    EXPECT_EQ(Prefs::GetInt("total_coins"), 640);
    p->is_2xCoins = true;
    p->RewardedVideoComplete();
    // With is_2xCoins set the video doubles the balance instead, 640 * 2 = 1280, and clears the
    // flag so that the doubling is used once.
    EXPECT_EQ(Prefs::GetInt("total_coins"), 1280);
    EXPECT_FALSE(p->is_2xCoins);
    // Doubling this would overflow an int, so the result has to stop at the largest value.
    Prefs::SetInt("total_coins", std::numeric_limits<int>::max() - 5);
    p->is_2xCoins = true;
    p->RewardedVideoComplete();
    EXPECT_EQ(Prefs::GetInt("total_coins"), std::numeric_limits<int>::max()) << "saturates, never negative";

    // A video closed early pays nothing.
    Prefs::SetInt("total_coins", 10);
    // An ad may not be ready at the first press, so the press is repeated every half second, up to
    // 20 times, until one is showing.
    for (int i = 0; i < 20 && !ads.CurrentShownAd(); ++i) {
        p->Watch_video_to_get_2xcoins();
        if (!ads.CurrentShownAd()) Seconds(0.5);
    }
    ASSERT_TRUE(ads.CurrentShownAd());
    ads.Close();
    Frames(3);
    EXPECT_EQ(Prefs::GetInt("total_coins"), 10);
}

TEST_F(Coins, TheLastPanelCreatedIsTheOneKept) {
    auto* first = MakePanel(0);
    auto* second = MakePanel(0);
    EXPECT_EQ(coins_handler::_instance.get(), second);
    Frames(1);
    // Unlike the wallet, the newer panel wins. Only the component of the older one goes; its
    // object stays and is what Find returns here.
    EXPECT_EQ(world.Find("CoinPanel")->GetComponent<coins_handler>(), nullptr) << "the earlier component is removed";
    (void)first;
}

//---- Breakable objects

class Breakables : public LevelTest {
protected:
    destruction* MakeBreakable(bool autoDestroy = false) {
        auto* go = world.CreateObject("Crate");
        go->SetActive(false);
        go->transform()->setPosition(Vec3(2, 1, 3));
        go->AddComponent<BoxCollider>();
        go->AddComponent<MeshRenderer>();
        // Without gravity the crate stays where it was put during the long waits.
        go->AddComponent<Rigidbody>()->useGravity = false;
        auto* d = go->AddComponent<destruction>();
        d->AutoDestroy = autoDestroy;
        auto* whole = world.CreateObject("Whole", go->transform());
        d->HidingObjs.push_back(Ref<GameObject>(whole));
        auto* fx = world.CreateObject("Dust");
        fx->SetActive(false);
        d->FX = Ref<GameObject>(fx);
        for (int i = 0; i < 2; ++i) {
            auto* chunk = world.CreateObject("Chunk" + std::to_string(i));
            chunk->SetActive(false);
            // Triggers without gravity are neither pushed apart nor pulled down, so any speed a
            // chunk has comes from the break.
            chunk->AddComponent<BoxCollider>()->isTrigger = true;
            chunk->AddComponent<Rigidbody>()->useGravity = false;
            d->Chunks.push_back(Ref<GameObject>(chunk));
        }
        auto* coin = world.CreateObject("CoinTemplate");
        coin->SetActive(false);
        d->Coin = Ref<GameObject>(coin);
        go->SetActive(true);
        return d;
    }
    // Builds the contact by hand, so tests can call OnCollisionEnter directly with an exact speed
    // and need no physics step.
    static Collision From(GameObject* other, Vec3 relativeVelocity = Vec3(0, 0, 0)) {
        Collision c;
        c.gameObject = other;
        c.relativeVelocity = relativeVelocity;
        return c;
    }
    int CoinCopies() const {
        // Starting at -1 cancels out the template. rfind with position 0 tests for a name that
        // begins with CoinTemplate, so copies with a suffix count, while those waiting to be
        // destroyed do not.
        int n = -1;  // the template itself
        for (auto* r : world.roots()) n += r->name().rfind("CoinTemplate", 0) == 0 && !r->IsDestroyPending();
        return n;
    }
};

TEST_F(Breakables, ThreePlayerContactsBreakIt) {
    auto* d = MakeBreakable();
    auto* cat = world.CreateObject("Cat");
    // This component is what makes the contact count as the player's; the car in the next test has
    // none.
    cat->AddComponent<CollisionHandler>();
    EXPECT_TRUE(d->HidingObjs[0]->activeSelf());
    d->OnCollisionEnter(From(cat));
    // Each player contact takes 34, whatever its speed: 100, 66, 32, -2. The crate breaks once
    // health is used up, and the value is not held at 0.
    EXPECT_EQ(d->Health, 66);
    d->OnCollisionEnter(From(cat));
    EXPECT_EQ(d->Health, 32);
    EXPECT_FALSE(d->broken());
    d->OnCollisionEnter(From(cat));
    EXPECT_EQ(d->Health, -2);
    ASSERT_TRUE(d->broken());
    EXPECT_FALSE(d->HidingObjs[0]->activeSelf());
    EXPECT_TRUE(d->FX->activeSelf());
    EXPECT_FALSE(d->GetComponent<MeshRenderer>()->enabled());
    EXPECT_FALSE(d->GetComponent<BoxCollider>()->enabled());
    EXPECT_TRUE(d->GetComponent<Rigidbody>()->isKinematic);
    EXPECT_EQ(CoinCopies(), 1);
    for (auto& chunk : d->Chunks) EXPECT_TRUE(chunk->activeSelf());

    // The pieces are pushed backwards along their own axes by the physics step.
    Frames(3);
    for (auto& chunk : d->Chunks) EXPECT_LT(chunk->GetComponent<Rigidbody>()->velocity().z, -1.f);

    // The 14.8 s and the three frames above stay just under 15 s; the further 0.3 s goes past it.
    Seconds(14.8);
    EXPECT_NE(world.Find("Crate"), nullptr);
    Seconds(0.3);
    EXPECT_EQ(world.Find("Crate"), nullptr) << "removed 15 s after the break";
}

TEST_F(Breakables, OtherCollisionsBreakItOnlyAboveItsStrength) {
    auto* d = MakeBreakable();
    auto* car = world.CreateObject("Car");
    // A relative speed of 4 is below the crate's strength and costs no health; 6 breaks it in one
    // hit, without counting health down.
    d->OnCollisionEnter(From(car, Vec3(4, 0, 0)));
    EXPECT_FALSE(d->broken());
    EXPECT_EQ(d->Health, 100);
    d->OnCollisionEnter(From(car, Vec3(0, 0, 6)));
    EXPECT_TRUE(d->broken());
}

TEST_F(Breakables, AutomaticAndClickBreaksHappenOnce) {
    auto* d = MakeBreakable(/*autoDestroy=*/true);
    // The automatic break comes two seconds after activation: not at 1.9 s, but by 2.1 s.
    Seconds(1.9);
    EXPECT_FALSE(d->broken());
    Seconds(0.2);
    EXPECT_TRUE(d->broken());
    EXPECT_EQ(CoinCopies(), 1);
    d->Crushing();  // a second break changes nothing
    EXPECT_EQ(CoinCopies(), 1);

    auto* clicked = MakeBreakable();
    clicked->OnMouseDown();
    EXPECT_FALSE(clicked->broken()) << "not breakable by click";
    clicked->BreakByClick = true;
    clicked->OnMouseDown();
    EXPECT_TRUE(clicked->broken());
    // The break clears the flag, so further clicks have nothing to trigger.
    EXPECT_FALSE(clicked->BreakByClick);
}

TEST_F(Breakables, ActivationTunesItsSoundPitch) {
    // A fixed seed makes the random pitch the same on every run.
    Random::InitState(7);
    auto* go = world.CreateObject("Vase");
    go->SetActive(false);
    auto* sound = go->AddComponent<AudioSource>();
    go->AddComponent<destruction>()->AutoDestroy = false;
    go->SetActive(true);
    EXPECT_GE(sound->pitch, 0.7f);
    EXPECT_LE(sound->pitch, 1.1f);
}

}  // namespace
}  // namespace tabby::game::testing
