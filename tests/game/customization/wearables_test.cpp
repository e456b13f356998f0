// Hats and glasses of a cat (Hats_list, Glasses_list) and their shop page (WearableShop).
#include "customization_fixture.h"
#include "engine/core/localization.h"
#include "game/customization/glasses_list.h"
#include "game/customization/hats_list.h"
#include "game/customization/wearable_shop.h"

namespace tabby::game::testing {
namespace {

// Steps through, chooses and buys hats and glasses, both directly on the lists and through the
// shop page. A list keeps the item on show, the unlock statuses and the choice stored for its cat,
// while the shop adds prices and coins and calls the list for the rest. Stepping is only a
// preview: the choice is stored on selecting, and going back returns to the stored item. Unlock
// keys carry the item's id and choice keys the cat's id. A list is activated before its shop, so
// the shop opens on an item already on show.
class Wearables : public CustomizationTest {
protected:
    // A list of `n` items for cat `catID`, built inactive.
    template <class List>
    List* MakeList(int catID, int n) {
        // Cat id and items are set before activation, which uses them to look up the stored choice
        // and show that item. The items are children of the list's object.
        GameObject* go = Object("List", false);
        auto* l = go->AddComponent<List>();
        l->catID = catID;
        Items(*l) = Objects("item", n, go->transform());
        return l;
    }
    // These two overloads let the MakeList template fill either type, although the two lists name
    // their item vectors differently.
    static std::vector<Ref<GameObject>>& Items(Hats_list& l) { return l.Hats; }
    static std::vector<Ref<GameObject>>& Items(Glasses_list& l) { return l.Glasses; }

    // The page of `list` priced 0, 0, 150, 300, ... with every object SetUI switches.
    WearableShop* MakeShop(WearableList* list) {
        GameObject* go = Object("Shop", false);
        shop = go->AddComponent<WearableShop>();
        shop->list = Ref<WearableList>(list);
        // Items 0 and 1 cost nothing, item 2 costs 150 * 1 = 150 and item 3 costs 150 * 2 = 300.
        for (int i = 0; i < list->itemCount(); ++i) shop->prices.push_back(i < 2 ? 0 : 150 * (i - 1));
        // All seven objects start visible, so whatever is hidden afterwards was switched off by
        // the page.
        for (auto* r : {&shop->nextButton, &shop->previousButton, &shop->lockImage, &shop->lockButton,
                        &shop->selectButton, &shop->buyButton, &shop->priceBar})
            *r = Ref<GameObject>(Object("ui", true, go->transform()));
        shop->not_enough_coins = Ref<GameObject>(Object("Not Enough", false));
        shop->priceText = Ref<Text>(Object("Price", true, go->transform())->AddComponent<Text>());
        return shop;
    }
    // Lock image, lock button, buy button, price bar, select button as shown.
    std::vector<bool> Offers() const {
        return {shop->lockImage->activeSelf(), shop->lockButton->activeSelf(), shop->buyButton->activeSelf(),
                shop->priceBar->activeSelf(), shop->selectButton->activeSelf()};
    }
    // Both follow the order of Offers: four parts of the buy offer, then the select button, which
    // is on exactly when they are off.
    const std::vector<bool> kLocked{true, true, true, true, false};
    const std::vector<bool> kUnlocked{false, false, false, false, true};
    WearableShop* shop = nullptr;
};

TEST_F(Wearables, OnAFreshInstallItemsZeroAndOneAreFreeAndTheSurpriseGiftOpensTwo) {
    Hats_list* hats = MakeList<Hats_list>(0, 4);
    Glasses_list* glasses = MakeList<Glasses_list>(0, 4);
    hats->gameObject()->SetActive(true);
    glasses->gameObject()->SetActive(true);
    // Going through the shared base type runs the same checks on both kinds of list.
    for (WearableList* l : std::initializer_list<WearableList*>{hats, glasses}) {
        SCOPED_TRACE(l->kindName());
        EXPECT_TRUE(l->IsUnlockedItem(0));
        EXPECT_TRUE(l->IsUnlockedItem(1));
        EXPECT_FALSE(l->IsUnlockedItem(2));
        EXPECT_FALSE(l->IsUnlockedItem(3));
    }
    // The daily bonus's surprise gift writes ids 1 and 2 of both.
    for (const char* k :
         {"HAT_UNLOCK_STATUS_1", "HAT_UNLOCK_STATUS_2", "GLASSES_UNLOCK_STATUS_1", "GLASSES_UNLOCK_STATUS_2"})
        Prefs::SetInt(k, 1);
    // The lists were activated before these keys were written, so the new status is picked up from
    // the preferences without reopening. Item 3, which has no key, stays locked.
    EXPECT_TRUE(hats->IsUnlockedItem(2));
    EXPECT_TRUE(glasses->IsUnlockedItem(2));
    EXPECT_FALSE(hats->IsUnlockedItem(3));
    // Item 0 is free by default, but a stored 0 locks it, so a present key has to be told apart
    // from a missing one.
    Prefs::SetInt("HAT_UNLOCK_STATUS_0", 0);
    EXPECT_FALSE(hats->IsUnlockedItem(0)) << "a stored status wins over the default";
}

TEST_F(Wearables, SteppingWrapsBothWaysAndShowsOnlyTheItemOnShow) {
    Hats_list* hats = MakeList<Hats_list>(0, 4);
    hats->gameObject()->SetActive(true);
    EXPECT_EQ(Shown(hats->Hats), (std::vector<bool>{true, false, false, false}));
    // From hat 0 of 4 one step back gives 3, and one step forward from there gives 0 again. The
    // return value is the new index.
    EXPECT_EQ(hats->PreviousHat(), 3);
    EXPECT_EQ(Shown(hats->Hats), (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(hats->NextHat(), 0);
    EXPECT_EQ(hats->NextHat(), 1);
    EXPECT_EQ(Hats_list::instance.get(), hats);

    Glasses_list* glasses = MakeList<Glasses_list>(0, 3);
    glasses->gameObject()->SetActive(true);
    EXPECT_EQ(glasses->PreviousGlasses(), 2);
    EXPECT_EQ(glasses->NextGlasses(), 0);
    EXPECT_EQ(Glasses_list::instance.get(), glasses);
}

TEST_F(Wearables, TheItemsNameShowsInThePlayersLanguage) {
    Localization::SetTables(
        {{"en", "English", {{"hat.top", "Top hat"}}}, {"ja", "日本語", {{"hat.top", "シルクハット"}}}});
    ASSERT_TRUE(Localization::SetLanguage(1));
    Hats_list* hats = MakeList<Hats_list>(0, 2);
    hats->gameObject()->SetActive(true);
    MakeShop(hats);
    shop->names = {"Top hat", "Crown"};
    shop->nameText = Ref<Text>(Object("Name", true, shop->gameObject()->transform())->AddComponent<Text>());
    shop->gameObject()->SetActive(true);
    EXPECT_EQ(shop->nameText->text, "シルクハット");
    shop->Next();
    EXPECT_EQ(shop->nameText->text, "Crown") << "no table carries it: as the data writes it";
    shop->Previous();
    // The language changes while "Top hat" is on show, so the label has to follow without another
    // step through the items.
    ASSERT_TRUE(Localization::SetLanguage(0));
    Frames(1);
    EXPECT_EQ(shop->nameText->text, "Top hat");
    // The tables outlive the test, so they are reset for the tests that follow.
    Localization::Reset();
}

TEST_F(Wearables, TheChoiceIsStoredPerCatAndBackReturnsToIt) {
    Hats_list* cat0 = MakeList<Hats_list>(0, 4);
    Glasses_list* glasses = MakeList<Glasses_list>(0, 4);
    cat0->gameObject()->SetActive(true);
    glasses->gameObject()->SetActive(true);
    // Steps to hat 1 and stores it, then moves on to hat 2 without selecting. Back_Hats drops that
    // preview and returns to 1.
    cat0->NextHat();
    cat0->SelectHat();
    cat0->NextHat();
    EXPECT_EQ(cat0->currentHat, 2);
    cat0->Back_Hats();
    EXPECT_EQ(cat0->currentHat, 1);
    EXPECT_EQ(Prefs::GetInt("CURRENT_HAT_0"), 1);
    // The same path around the wrap: back from 0 to 3, store it, forward to 0, then return to 3.
    glasses->PreviousGlasses();
    glasses->SelectGlassed();
    glasses->NextGlasses();
    glasses->Back_glasses();
    EXPECT_EQ(Prefs::GetInt("CURRENT_GLASSES_0"), 3);
    EXPECT_EQ(glasses->currentGlasses, 3);

    Hats_list* cat1 = MakeList<Hats_list>(1, 4);
    cat1->gameObject()->SetActive(true);
    EXPECT_EQ(cat1->currentHat, 0) << "another cat keeps its own hat";
    // A new list for cat 0 has no memory of the first one, so showing hat 1 on activation has to
    // come from the stored choice.
    Hats_list* again = MakeList<Hats_list>(0, 4);
    again->gameObject()->SetActive(true);
    EXPECT_EQ(Shown(again->Hats), (std::vector<bool>{false, true, false, false}));
}

TEST_F(Wearables, AStoredChoiceBeyondTheListIsClampedAndLogged) {
    Prefs::SetInt("CURRENT_HAT_0", 9);  // an older save with more hats
    // Tests the lower bound on the other kind: -2 becomes 0, while 9 in a list of 4 becomes 3.
    Prefs::SetInt("CURRENT_GLASSES_0", -2);
    Hats_list* hats = MakeList<Hats_list>(0, 4);
    Glasses_list* glasses = MakeList<Glasses_list>(0, 4);
    hats->gameObject()->SetActive(true);
    glasses->gameObject()->SetActive(true);
    EXPECT_EQ(hats->currentHat, 3);
    EXPECT_EQ(Shown(hats->Hats), (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(glasses->currentGlasses, 0);
    EXPECT_TRUE(logs.contains(LogLevel::Error, "9 is outside the list of 4"));
    // Stepping on from the clamped index 3 wraps to 0, as it would from a normally chosen last
    // hat.
    EXPECT_EQ(hats->NextHat(), 0);
}

TEST_F(Wearables, SetUIShowsTheBuyOffersForALockedItemAndSelectForAnUnlockedOne) {
    Hats_list* hats = MakeList<Hats_list>(0, 4);
    hats->gameObject()->SetActive(true);
    // One arrow starts on and the other off, so a change to either in any direction would be
    // noticed.
    GameObject* next = Object("next");
    GameObject* prev = Object("prev", false);
    std::vector<Ref<GameObject>> ui = Objects("ui", 5);
    // The two arrows come first. Of the five objects after them, the third acts as the select
    // button and the other four make up the buy offer.
    auto set = [&] { hats->SetUI(next, prev, ui[0].get(), ui[1].get(), ui[2].get(), ui[3].get(), ui[4].get()); };
    set();
    EXPECT_EQ(Shown(ui), (std::vector<bool>{false, false, true, false, false}));
    // Two steps reach hat 2, the first one that is locked without a stored status.
    hats->NextHat();
    hats->NextHat();
    set();
    EXPECT_EQ(Shown(ui), (std::vector<bool>{true, true, false, true, true}));
    EXPECT_TRUE(next->activeSelf());
    EXPECT_FALSE(prev->activeSelf()) << "the arrows are not changed";
}

TEST_F(Wearables, TheShopBuysWithTheWalletsCoinsNeverBelowThePrice) {
    // The fourth pair costs 300, so 299 is the largest balance that must still be refused.
    MyStoreHandler* wallet = MakeWallet(299);
    Glasses_list* glasses = MakeList<Glasses_list>(0, 4);
    glasses->gameObject()->SetActive(true);
    MakeShop(glasses)->gameObject()->SetActive(true);
    EXPECT_EQ(Offers(), kUnlocked);
    shop->Previous();  // glasses 3: 300 coins
    EXPECT_EQ(Offers(), kLocked);
    EXPECT_EQ(shop->priceText->text, "300");
    shop->Select();
    EXPECT_FALSE(Prefs::HasKey("CURRENT_GLASSES_0")) << "a locked pair cannot be chosen";
    shop->Buy();
    EXPECT_TRUE(shop->not_enough_coins->activeSelf());
    EXPECT_EQ(wallet->getTotalCoins(), 299);
    EXPECT_FALSE(Prefs::HasKey("GLASSES_UNLOCK_STATUS_3"));

    // Now the balance equals the price. The dialog left open by the refused purchase is closed by
    // hand, so the next check can tell whether this purchase opened it again.
    wallet->setTotalCoins(300);
    shop->not_enough_coins->SetActive(false);
    shop->Buy();
    EXPECT_FALSE(shop->not_enough_coins->activeSelf());
    EXPECT_EQ(wallet->getTotalCoins(), 0);
    EXPECT_EQ(Prefs::GetInt("GLASSES_UNLOCK_STATUS_3"), 1);
    EXPECT_EQ(Offers(), kUnlocked);
    shop->Buy();
    EXPECT_EQ(wallet->getTotalCoins(), 0) << "an unlocked pair is not bought again";
    // The same call that was refused while the pair was locked now stores it for cat 0.
    shop->Select();
    EXPECT_EQ(Prefs::GetInt("CURRENT_GLASSES_0"), 3);
}

TEST_F(Wearables, TheShopLeavesAnItemWithoutAPriceLocked) {
    MakeWallet(1000);
    Hats_list* hats = MakeList<Hats_list>(0, 4);
    hats->gameObject()->SetActive(true);
    // Keeps the prices of hats 0 to 2 and leaves hat 3 without one. MakeShop also sets the shop
    // pointer that the lines below use.
    MakeShop(hats)->prices.resize(3);
    shop->gameObject()->SetActive(true);
    shop->Previous();
    // With 1000 coins in the wallet, the purchase can only fail because of the missing price and
    // not for lack of money.
    shop->Buy();
    EXPECT_FALSE(Prefs::HasKey("HAT_UNLOCK_STATUS_3"));
    EXPECT_EQ(Prefs::GetInt("totalCoins_Earned"), 1000);
    EXPECT_TRUE(logs.contains(LogLevel::Error, "has no price"));
    // Nothing was selected, so there is no stored choice, and going back from hat 3 ends on the
    // default, hat 0.
    shop->Back();
    EXPECT_EQ(hats->currentHat, 0);
}

}  // namespace
}  // namespace tabby::game::testing
