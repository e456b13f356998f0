// The character page: which look it opens on, browsing, the look's name in the player's
// language, buying with the wallet's coins, the rewarded-video unlock and the look put on the
// gameplay material.
#include "customization_fixture.h"
#include "engine/core/localization.h"
#include "game/customization/character_selection_dad.h"

namespace tabby::game::testing {
namespace {

// Opens, browses and buys on a character page of five looks, and checks the preferences,
// materials, texts and buttons that result. Unlocks live in "char_unlock" keys followed by the
// look's index, and activation picks the opening look from them, so tests write these keys before
// calling Open. Browsing moves page->count, and buying, the video reward and selecting all act on
// the look at that index. Browsing touches the preview material, while the gameplay material
// changes on select_button. MakePage has to come before Open, Close and Offers, which use the page
// pointer it sets.
class Looks : public CustomizationTest {
protected:
    // A page of five looks priced 0, 100, 200, 300, 400, built inactive (open it with Open()).
    characterSelectionDad* MakePage() {
        // The page stays inactive until its textures, prices and references are in place, because
        // activation already reads them to choose and draw the opening look.
        GameObject* go = Object("Character Page", false);
        page = go->AddComponent<characterSelectionDad>();
        page->_tex = Textures({"cat_orange_tabby", "cat_grey", "cat_tuxedo", "cat_calico", "cat_siamese"});
        page->price = {0, 100, 200, 300, 400};
        page->_gameplayMat = Ref<Material>(gameplay);
        page->_selectionMat = Ref<Material>(preview);
        page->_lock = Ref<GameObject>(Object("Lock", false, go->transform()));
        page->select_btn = Ref<GameObject>(Object("Select", false, go->transform()));
        page->video_btn = Ref<GameObject>(Object("Video", false, go->transform()));
        page->not_enough_coins = Ref<GameObject>(Object("Not Enough", false));
        page->purchase_successful = Ref<GameObject>(Object("Purchased", false));
        page->priceText = Ref<Text>(Object("Price", true, go->transform())->AddComponent<Text>());
        page->coinsText = Ref<Text>(Object("Coins", true, go->transform())->AddComponent<Text>());
        return page;
    }
    void Open() { page->gameObject()->SetActive(true); }
    void Close() { page->gameObject()->SetActive(false); }
    // Lock marker, select button, video button as shown.
    std::vector<bool> Offers() const {
        return {page->_lock->activeSelf(), page->select_btn->activeSelf(), page->video_btn->activeSelf()};
    }
    const std::vector<bool> kUnlocked{false, true, false};
    const std::vector<bool> kLocked{true, false, true};

    // The base fixture is constructed before these members, so Mat can already be called here. The
    // fixture owns both materials, and they live as long as the test.
    Material* gameplay = Mat("cat_gameplay");
    Material* preview = Mat("cat_preview");
    characterSelectionDad* page = nullptr;
};

TEST_F(Looks, AFreshInstallOpensOnLookZeroUnlockedWithTheSelectButton) {
    MakePage();
    Open();
    EXPECT_EQ(page->count, 0);
    EXPECT_EQ(Prefs::GetInt("char_unlock0"), 1) << "look 0 is written unlocked on every opening";
    EXPECT_EQ(Offers(), kUnlocked);
    EXPECT_EQ(MainTexName(preview), "cat_orange_tabby");
    EXPECT_EQ(TexName(preview, "_EmissionMap"), "cat_orange_tabby");
    EXPECT_EQ(MainTexName(gameplay), "(none)") << "opening the page does not change the look in play";
}

TEST_F(Looks, ThePageOpensOnTheUnlockedLookWithTheHighestIndex) {
    // Look 1 stays locked on purpose. A search that stopped at the first locked look would open on
    // 0 instead of 3.
    Prefs::SetInt("char_unlock2", 1);
    Prefs::SetInt("char_unlock3", 1);
    MakePage();
    Open();
    EXPECT_EQ(page->count, 3);
    EXPECT_EQ(MainTexName(preview), "cat_calico");
    EXPECT_EQ(Offers(), kUnlocked);
    // Moves to the locked look 4 before closing, so that finding look 3 after reopening shows the
    // index comes from the stored unlocks and not from where browsing ended.
    page->next();
    EXPECT_EQ(page->count, 4);
    EXPECT_EQ(Offers(), kLocked);
    Close();
    Open();
    EXPECT_EQ(page->count, 3) << "recomputed on each opening";
}

TEST_F(Looks, BrowsingWrapsBothWaysAndShowsEachLooksOffer) {
    MakePage();
    Open();
    // Stepping back from 0 lands on 4, the last of five, whose price is 400. Stepping forward
    // again wraps to 0.
    page->previous();
    EXPECT_EQ(page->count, 4);
    EXPECT_EQ(MainTexName(preview), "cat_siamese");
    EXPECT_EQ(TexName(preview, "_EmissionMap"), "cat_siamese");
    EXPECT_EQ(Offers(), kLocked);
    EXPECT_EQ(page->priceText->text, "400");
    page->next();
    EXPECT_EQ(page->count, 0);
    EXPECT_EQ(MainTexName(preview), "cat_orange_tabby");
    EXPECT_EQ(Offers(), kUnlocked);
}

TEST_F(Looks, TheLooksNameShowsInThePlayersLanguageAndFollowsAChangeOfLanguage) {
    // The languages are indexed in table order: 0 is English and 1 is Japanese. These tables are
    // shared by the whole process.
    Localization::SetTables({{"en", "English", {{"cat.ginger", "Ginger"}, {"cat.smoky", "Smoky"}}},
                             {"ja", "日本語", {{"cat.ginger", "チャトラ"}, {"cat.smoky", "グレー"}}}});
    ASSERT_TRUE(Localization::SetLanguage(1));
    MakePage();
    // The page holds plain English names, and these are matched with the tables' English texts:
    // "Ginger" belongs to cat.ginger and so shows as チャトラ. "Tuxedo" has no row to match.
    page->names = {"Ginger", "Smoky", "Tuxedo", "Calico", "Siamese"};
    page->nameText = Ref<Text>(Object("Name", true, page->gameObject()->transform())->AddComponent<Text>());
    Open();
    EXPECT_EQ(page->nameText->text, "チャトラ");
    page->next();
    EXPECT_EQ(page->nameText->text, "グレー");
    ASSERT_TRUE(Localization::SetLanguage(0));
    // The language is switched while the page stays open. The label gets one frame to catch up,
    // with no browsing step to redraw it.
    Frames(1);
    EXPECT_EQ(page->nameText->text, "Smoky") << "the shown name follows the language";
    page->next();
    EXPECT_EQ(page->nameText->text, "Tuxedo") << "a name no table carries shows as the data writes it";
    ASSERT_TRUE(Localization::SetLanguage(1));
    Frames(1);
    EXPECT_EQ(page->nameText->text, "Tuxedo");
    page->previous();
    EXPECT_EQ(page->nameText->text, "グレー");
    // Puts the shared tables back so that later tests do not run in this test's languages.
    Localization::Reset();
}

// The shop spends the wallet's balance ("totalCoins_Earned"), which levels and bonuses pay,
// through the wallet when one runs and straight from the key when none does.
TEST_F(Looks, BuyingWithExactlyThePriceLeavesNothingAndUnlocks) {
    // Both passes expect the same outcome. The first pays through a running wallet, the second
    // changes the stored balance directly.
    for (bool withWallet : {true, false}) {
        SCOPED_TRACE(withWallet ? "through the wallet" : "without a wallet");
        // Clears the first pass's purchase. If look 2 were still unlocked the page would open on
        // it, and two steps forward would end on look 4.
        prefs.DeleteAll();
        MyStoreHandler* wallet = withWallet ? MakeWallet(200) : nullptr;
        if (!withWallet) Prefs::SetInt("totalCoins_Earned", 200);
        MakePage();
        Open();
        // Two steps from look 0 reach look 2, which costs 200, exactly the balance.
        page->next();
        page->next();
        ASSERT_EQ(page->count, 2);
        EXPECT_EQ(page->coinsText->text, "200");
        page->buy_button();
        EXPECT_EQ(Prefs::GetInt("totalCoins_Earned"), 0);
        if (wallet) EXPECT_EQ(wallet->totalCoins, 0) << "the wallet keeps in step";
        EXPECT_EQ(Prefs::GetInt("char_unlock2"), 1);
        EXPECT_FALSE(Prefs::HasKey("total_coins_pref")) << "the old shop-only counter is not used";
        EXPECT_TRUE(page->purchase_successful->activeSelf());
        EXPECT_FALSE(page->not_enough_coins->activeSelf());
        EXPECT_EQ(Offers(), kUnlocked);
        EXPECT_EQ(page->coinsText->text, "0");
        // The wallet has to be gone before the second pass, or that pass would pay through it too.
        // The frame below lets both removals take effect.
        if (wallet) world.Destroy(wallet->gameObject());
        world.Destroy(page->gameObject());
        Frames(1);
    }
}

TEST_F(Looks, BuyingWithOneCoinLessShowsTheDialogAndChangesNothing) {
    // 199 is one short of look 2's price of 200, the largest balance that must still be refused.
    MakeWallet(199);
    MakePage();
    Open();
    page->next();
    page->next();
    page->buy_button();
    EXPECT_TRUE(page->not_enough_coins->activeSelf());
    EXPECT_FALSE(page->purchase_successful->activeSelf());
    EXPECT_EQ(Prefs::GetInt("totalCoins_Earned"), 199);
    EXPECT_FALSE(Prefs::HasKey("char_unlock2"));
    EXPECT_EQ(Offers(), kLocked);
}

TEST_F(Looks, SelectPutsTheLookOnTheGameplayMaterial) {
    // With look 1 unlocked the page opens on it, so select_button can be pressed without browsing.
    Prefs::SetInt("char_unlock1", 1);
    MakePage();
    Open();
    page->select_button();
    EXPECT_EQ(MainTexName(gameplay), "cat_grey");
    EXPECT_EQ(TexName(gameplay, "_EmissionMap"), "cat_grey");
    EXPECT_EQ(MainTexName(preview), "cat_grey");
}

TEST_F(Looks, AVideoThatPaysUnlocksTheLookOnShowAndOneClosedEarlyNothing) {
    MakePage();
    Open();
    page->next();  // look 1
    // The helper calls show_rewarded again every quarter second until a video shows, up to 40
    // times, so the page has to put up with requests made before one has loaded.
    ShowRewardedVideo([&] { page->show_rewarded(); });
    EndVideo(/*paid=*/false);
    EXPECT_FALSE(Prefs::HasKey("char_unlock1"));
    EXPECT_EQ(Offers(), kLocked);

    // The video is asked for on look 1, but the reward goes to the look at page->count when it is
    // paid. Browsing to look 2 meanwhile therefore unlocks 2 and leaves 1 locked.
    ShowRewardedVideo([&] { page->show_rewarded(); });
    page->next();  // look 2 is on show when the reward arrives
    EndVideo(/*paid=*/true);
    EXPECT_FALSE(Prefs::HasKey("char_unlock1"));
    EXPECT_EQ(Prefs::GetInt("char_unlock2"), 1);
    EXPECT_EQ(Offers(), kUnlocked);
}

TEST_F(Looks, ANegativePriceCountsAsFreeAndALookWithoutAPriceCannotBeBought) {
    MakeWallet(50);
    MakePage();
    // A list shorter than the textures is allowed: looks 2 to 4 can still be browsed, but they
    // have no price to buy at.
    page->price = {0, -5};  // no price for looks 2..4; a negative one for look 1
    Open();
    page->next();
    page->buy_button();
    EXPECT_EQ(Prefs::GetInt("char_unlock1"), 1) << "a price below 0 is taken as 0";
    // Subtracting -5 as it stands would raise the balance from 50 to 55. Taking the price as 0
    // leaves it at 50.
    EXPECT_EQ(Prefs::GetInt("totalCoins_Earned"), 50) << "and pays nothing out";
    EXPECT_TRUE(logs.contains(LogLevel::Error, "below 0"));
    page->next();
    page->buy_button();
    EXPECT_FALSE(Prefs::HasKey("char_unlock2"));
    EXPECT_TRUE(logs.contains(LogLevel::Error, "has no price"));
    // A look without a price shows an empty text, where a 0 would read as free.
    EXPECT_EQ(page->priceText->text, "");
}

}  // namespace
}  // namespace tabby::game::testing
