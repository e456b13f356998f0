// The checker on customization content: lists that do not line up, prices below 0, names the
// string tables lack, a glasses button outside its choice, and accessory cards whose keys
// collide across the pack.
#include <gtest/gtest.h>

#include "engine/content/content_pack.h"
#include "engine/content/content_report.h"
#include "engine/core/localization.h"
#include "engine/core/log.h"

namespace tabby::game {
namespace {

// A small content pack is put together from strings, opened in memory, checked, and its report
// searched for the expected findings. The helpers build the scene text: Card makes one accessory
// card, while Menu and Wardrobe make the two scenes that use it. The faults lie in the content
// itself, so the numbers in the helpers and the expected messages belong together and have to
// change together. The pack loads static string tables, which the fixture resets after the test.
const char* kAssets = R"({"assets": [
    {"type": "Texture", "name": "look_a", "fields": {"width": 1, "height": 1}},
    {"type": "Texture", "name": "look_b", "fields": {"width": 1, "height": 1}},
    {"type": "Material", "name": "play"},
    {"type": "Material", "name": "preview"}
]})";

// A card object: its component and the four children it needs.
std::string Card(const std::string& name, int cat, int num) {
    // The name goes into the JSON unescaped, so it must hold no quotes or backslashes. Each card
    // refers to an object called Offer, which the scene around it has to provide.
    return R"({"name": ")" + name + R"(", "components": [{"type": "accessory_selection", "fields": {
        "_mat": ["play"], "_tex": ["look_a"], "watch_video": "Offer", "accessory_cat": )" +
           std::to_string(cat) + R"(, "accessory_num": )" + std::to_string(num) + R"(}}],
        "children": [{"name": "Picture"}, {"name": "Lock"}, {"name": "Price"}, {"name": "Buy"}]})";
}

std::string Menu() {
    // Most objects here carry a mistake for the checker. Page has two textures against three
    // prices, one of them -10, Shop has two prices for three hats, and Pair 3 asks for glasses 3
    // where Try On has one. Dog Camera sets only its camera object and no spots.
    return R"({"objects": [
      {"name": "Offer", "active": false},
      {"name": "Page", "components": [{"type": "characterSelectionDad", "fields": {
          "_tex": ["look_a", "look_b"], "price": [0, -10, 300], "_gameplayMat": "play", "_selectionMat": "preview",
          "_lock": "Offer", "select_btn": "Offer", "video_btn": "Offer", "not_enough_coins": "Offer",
          "purchase_successful": "Offer", "names": ["Ginger", "Smokey"]}}]},
      {"name": "Hats", "components": [{"type": "Hats_list", "fields": {"Hats": ["Hats/A", "Hats/B", "Hats/C"]}}],
       "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}]},
      {"name": "Shop", "components": [{"type": "WearableShop", "fields": {"list": {"path": "Hats", "component": "Hats_list"},
          "prices": [0, 0], "names": ["Top hat", "Crwn", "+100"], "selectButton": "Offer", "buyButton": "Offer", "priceBar": "Offer", "lockImage": "Offer"}}]},
      {"name": "Try On", "components": [{"type": "Glasses_Selection", "fields": {"glasses": ["Offer"], "player": "Offer"}}]},
      {"name": "Pair 3", "components": [{"type": "Button", "fields": {"onClick": [
          {"target": "Try On", "method": "Glasses_Selection.Click_band", "arg": 3}]}}]},
      {"name": "Dog Camera", "components": [{"type": "customization::CutsceneTweener", "fields": {"cameraObject": "Offer"}}]},
      )" + Card("Card 1-13", 1, 13) +
           "," + Card("Card 2-1", 2, 1) + R"(
    ]})";
}

std::string Wardrobe() {
    // Category 11 with number 3 and category 1 with number 13 both join to 113, so this card
    // shares its unlock key with Card 1-13 of the menu. The second card repeats category 2, number
    // 1 outright. Both clashes cross from one scene to the other, so they show up only when the
    // scenes are compared.
    return R"({"objects": [{"name": "Offer"}, )" + Card("Card 11-3", 11, 3) + "," + Card("Card 2-1 again", 2, 1) + "]}";
}

class CustomizationContent : public ::testing::Test {
protected:
    // Logging to stderr is a setting of the whole process, so TearDown has to turn it on again for
    // the tests that follow.
    void SetUp() override { SetLogToStderr(false); }
    void TearDown() override {
        Localization::Reset();  // the pack loaded its string tables
        SetLogToStderr(true);
    }
};

TEST_F(CustomizationContent, TheCheckerReportsWhatWouldBreakAShopOrAChoice) {
    ContentPack pack;
    ContentReport report;
    // The string table knows "Ginger" and "Top hat" but not "Smokey" or "Crwn", so each list of
    // names holds one entry that passes and one that must be reported.
    ASSERT_TRUE(pack.OpenInMemory({{"scenes.json", R"({"scenes": {"0": "menu.json", "1": "wardrobe.json"},
                                                      "assets": ["assets.json"], "strings": ["en.json"]})"},
                                   {"assets.json", kAssets},
                                   {"en.json", R"({"code": "en", "name": "English", "texts": {
                                        "cat.ginger": "Ginger", "hat.top": "Top hat"}})"},
                                   {"menu.json", Menu()},
                                   {"wardrobe.json", Wardrobe()}},
                                  report))
        << report.ToString();
    pack.Check(report, false);
    // The findings are joined into one text and each expected line is looked for as a part of it.
    // Their order does not matter, and further findings do not fail the test.
    const std::string all = report.ToString();
    // The clashes are expected under wardrobe.json, the later scene, and the first of them also
    // names the menu card that already uses the key. Each message gives file, object and
    // component, so changing a name in the helpers changes the text to look for.
    for (const char* expected : {
             "menu.json: Page characterSelectionDad: _tex has 2 entries but price has 3",
             "menu.json: Page characterSelectionDad: price[1] is -10: a price below 0",
             "menu.json: Page characterSelectionDad: names: text 'Smokey' is in no string table",
             "menu.json: Shop WearableShop: names: text 'Crwn' is in no string table",
             "menu.json: Shop WearableShop: prices has 2 entries but its Hats_list has 3 items",
             "menu.json: Pair 3 Button: onClick[0]: Glasses_Selection.Click_band(3) picks glasses the choice does "
             "not have (it has 1)",
             "menu.json: Dog Camera CutsceneTweener: CameraTransform has no spots",
             "wardrobe.json: Card 11-3 accessory_selection: stores its unlock under \"unlock_accessory113\", as "
             "menu.json Card 1-13 accessory_selection does (category 11 number 3 against category 1 number 13)",
             "wardrobe.json: Card 2-1 again accessory_selection: stores its unlock under \"unlock_accessory21\"",
         })
        EXPECT_NE(all.find(expected), std::string::npos) << expected << "\n" << all;
}

}  // namespace
}  // namespace tabby::game
