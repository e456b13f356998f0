// Accessory cards (accessory_selection): bought once with "total_coins", unlocked by a rewarded
// video, applied by changing materials, and kept owned across openings.
#include "customization_fixture.h"
#include "game/customization/accessory_selection.h"
#include "game/level/coins_handler.h"

namespace tabby::game::testing {
namespace {

// The tests drive accessory cards through purchase, selection and the rewarded video, then compare
// the stored coins and unlock keys, the card's child objects and its materials. MakeCard builds a
// complete card, and Decorations reads which of its sale markings are still active. Ownership
// lives in the preferences and not in the card, so a second card with the same category and number
// stands for the shop being opened again.
class Accessories : public CustomizationTest {
protected:
    // A card of category `cat`, number `num` with its picture, padlock, price and Buy button
    // (children 0 to 3), over two materials.
    accessory_selection* MakeCard(int cat, int num, bool hair = false) {
        // The object stays inactive until every field is filled and is activated last, so the card
        // starts up with its category, number and lists in place.
        GameObject* go = Object("Card", false);
        // The order matters, because children are found by position: Decorations reads 1 to 3, the
        // padlock, price and Buy button, and leaves out the picture at 0.
        for (const char* child : {"Picture", "Lock", "Price", "Buy"}) Object(child, true, go->transform());
        auto* card = go->AddComponent<accessory_selection>();
        card->accessory_cat = cat;
        card->accessory_num = num;
        card->isHair = hair;
        card->_mat = {Ref<Material>(Mat("hair")), Ref<Material>(Mat("hair_tint"))};
        card->_tex = Textures({"hair_red", "stripes"});
        card->color = Color(1, 0.5f, 0.5f, 1);
        card->emission_color = Color(0.2f, 0, 0, 1);
        card->watch_video = Ref<GameObject>(Object("Video Offer", false));
        go->SetActive(true);
        return card;
    }
    static std::vector<bool> Decorations(accessory_selection* card) {
        std::vector<bool> out;
        for (int i = 1; i <= 3; ++i) out.push_back(card->transform()->GetChild(i)->gameObject()->activeSelf());
        return out;
    }
    const std::vector<bool> kOnSale{true, true, true};
    const std::vector<bool> kOwned{false, false, false};
};

TEST_F(Accessories, BuyingWithExactlyThePriceLeavesNothingAndStaysOwnedOnReopening) {
    Prefs::SetInt("total_coins", 250);
    accessory_selection* card = MakeCard(1, 3);
    EXPECT_EQ(Decorations(card), kOnSale);
    card->Buy_item(250);
    EXPECT_EQ(Prefs::GetInt("total_coins"), 0);
    EXPECT_EQ(Prefs::GetInt("unlock_accessory13"), 1) << "category 1, number 3, no separator";
    EXPECT_EQ(Decorations(card), kOwned);
    EXPECT_EQ(MainTexName(card->_mat[0].get()), "hair_red");
    EXPECT_EQ(MainTexName(card->_mat[1].get()), "stripes");
    EXPECT_FALSE(card->watch_video->activeSelf());

    // This is a new object with the same key, unlock_accessory13, so it can only know that it is
    // owned from the stored value. Its markings must already be off without any purchase on it.
    accessory_selection* reopened = MakeCard(1, 3);
    EXPECT_EQ(Decorations(reopened), kOwned);
    reopened->Buy_item(250);
    EXPECT_EQ(Prefs::GetInt("total_coins"), 0) << "an owned card is not paid twice";
}

TEST_F(Accessories, TooFewCoinsShowTheVideoOfferAndChangeNothing) {
    // One coin short of the price of 250, the nearest balance that must be refused.
    Prefs::SetInt("total_coins", 249);
    accessory_selection* card = MakeCard(2, 1);
    card->Buy_item(250);
    EXPECT_TRUE(card->watch_video->activeSelf());
    EXPECT_EQ(Prefs::GetInt("total_coins"), 249);
    // HasKey is asked because an absent key and a stored 0 would both read as 0 through GetInt.
    EXPECT_FALSE(Prefs::HasKey("unlock_accessory21"));
    EXPECT_EQ(Decorations(card), kOnSale);
    EXPECT_EQ(MainTexName(card->_mat[0].get()), "(none)");
}

TEST_F(Accessories, AHairColourTakesTheTextureTheTintAndTheGlow) {
    // For a hair card the two materials play different parts: the first takes the texture, the
    // second only the colour and the emission colour. The second entry of _tex, "stripes", is
    // therefore not applied.
    accessory_selection* card = MakeCard(1, 1, /*hair=*/true);
    card->Select_button();
    EXPECT_EQ(MainTexName(card->_mat[0].get()), "hair_red");
    EXPECT_EQ(card->_mat[1]->color(), Color(1, 0.5f, 0.5f, 1));
    EXPECT_EQ(card->_mat[1]->GetColor("_EmissionColor"), Color(0.2f, 0, 0, 1));
    EXPECT_EQ(MainTexName(card->_mat[1].get()), "(none)");
}

TEST_F(Accessories, TheVideoOfferUnlocksAsAPurchaseDoesWithoutSpendingAndAnEarlyCloseNothing) {
    Prefs::SetInt("total_coins", 40);
    accessory_selection* card = MakeCard(2, 2);
    card->Buy_item(500);
    ASSERT_TRUE(card->watch_video->activeSelf());
    // The unlock is handed over as a callback, which must run only if the video ends as paid. The
    // first showing ends unpaid and has to leave the key absent and the card on sale.
    ShowRewardedVideo([&] { card->Unlock_with_video(); });
    EndVideo(/*paid=*/false);
    EXPECT_FALSE(Prefs::HasKey("unlock_accessory22"));
    EXPECT_EQ(Decorations(card), kOnSale);
    ShowRewardedVideo([&] { card->Unlock_with_video(); });
    EndVideo(/*paid=*/true);
    EXPECT_EQ(Prefs::GetInt("unlock_accessory22"), 1);
    EXPECT_EQ(Decorations(card), kOwned);
    EXPECT_FALSE(card->watch_video->activeSelf());
    EXPECT_EQ(MainTexName(card->_mat[0].get()), "hair_red");
    // The balance stays at 40 although the price was 500, since this way of unlocking takes no
    // coins.
    EXPECT_EQ(Prefs::GetInt("total_coins"), 40);
}

TEST_F(Accessories, AfterPayingThePanelCountsTheNewBalanceUp) {
    Prefs::SetInt("total_coins", 700);
    // The panel is activated only after its text child and the handler exist, so the handler finds
    // the text when it starts.
    GameObject* panel = Object("Coin Panel", false);
    auto* count = Object("Count", true, panel->transform())->AddComponent<Text>();
    panel->AddComponent<coins_handler>();
    panel->SetActive(true);
    Seconds(1);
    EXPECT_EQ(count->text, "700");
    MakeCard(1, 2)->Buy_item(200);
    // The test does not tell the panel about the purchase. It has to pick up the change from 700
    // to 500 itself, and a second gives the count time to arrive.
    Seconds(1);
    EXPECT_EQ(count->text, "500");
}

TEST_F(Accessories, ShortListsAndANegativePriceReadNothingOutOfRange) {
    Prefs::SetInt("total_coins", 10);
    accessory_selection* card = MakeCard(3, 1);
    // Two materials now face a single texture. The first is still dressed, and the second is left
    // alone with an error logged for the absent entry 1.
    card->_tex.resize(1);
    // Subtracting -20 from 10 would give 30, so the unchanged balance shows that the price was not
    // applied as it stands.
    card->Buy_item(-20);
    EXPECT_EQ(Prefs::GetInt("total_coins"), 10) << "a price below 0 pays nothing out";
    EXPECT_EQ(MainTexName(card->_mat[0].get()), "hair_red");
    EXPECT_EQ(MainTexName(card->_mat[1].get()), "(none)");
    EXPECT_TRUE(logs.contains(LogLevel::Error, "no entry 1"));
    accessory_selection* hair = MakeCard(3, 2, /*hair=*/true);
    // A hair card uses the second material and the first texture, and both are taken away here.
    // Selecting it must get through without touching either list past its end.
    hair->_mat.resize(1);
    hair->_tex.clear();
    hair->Select_button();
    EXPECT_EQ(MainTexName(hair->_mat[0].get()), "(none)");
}

}  // namespace
}  // namespace tabby::game::testing
