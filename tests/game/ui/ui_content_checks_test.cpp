// The checker reports the presets' bad settings with file and place: a missing rectangle
// transform, lengths of 0 or below, an empty shot list, a carousel of one card, coins without a
// counter, an unknown curve; good settings pass without a word.
#include <gtest/gtest.h>

#include "engine/content/content_pack.h"
#include "engine/content/content_report.h"

namespace tabby::game::ui::testing {
namespace {

// Wraps one scene text in a pack held in memory, checks it and returns the report, so each test
// needs only its JSON. A small scenes.json maps scene "0" to s.json, and that is why the expected
// messages begin with "s.json:". Opening and checking write to the same report, so a scene that
// fails to open shows up there as well.
ContentReport CheckScene(const char* scene) {
    ContentPack pack;
    ContentReport r;
    // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that returns a
    // value. The report is printed on failure, as it holds the reason.
    EXPECT_TRUE(pack.OpenInMemory({{"scenes.json", R"({"scenes": {"0": "s.json"}})"}, {"s.json", scene}}, r))
        << r.ToString();
    pack.Check(r);
    return r;
}

// One scene gathers the faults of many presets, so the test also shows that one bad setting does
// not hide the next: the TweenManager on Play alone must yield four messages.
TEST(UiContentChecks, BadPresetSettingsAreReportedWithFileAndPlace) {
    // Some faults come from fields left out. isShake is set without a shakeDuration and
    // CurrencyTweener has no currencyAmount, and both are reported with their default of 0. Promos
    // lists a single card, and RectTweener on Film lacks a RectTransform as well as having a
    // tweenType outside 0 to 2.
    const ContentReport r = CheckScene(R"({"objects": [
      {"name": "Plain", "components": [{"type": "TweenManager"}, {"type": "Vibrator"}, {"type": "HeartTweener"}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform"}], "children": [
        {"name": "Play", "components": [{"type": "RectTransform"},
          {"type": "TweenManager", "fields": {"duration": 0, "isFade": true, "isShake": true, "ease": 77}},
          {"type": "ScaleTween", "fields": {"duration": -1}}]},
        {"name": "Promos", "components": [{"type": "RectTransform"},
          {"type": "CarouselTweener", "fields": {"carouselObjects": ["Canvas/Promos/Card"]}}], "children": [
          {"name": "Card", "components": [{"type": "RectTransform"}]}]},
        {"name": "Coins", "components": [{"type": "RectTransform"},
          {"type": "CurrencyTweener", "fields": {"currencyPrefab": "Canvas/Promos"}},
          {"type": "BlinkingTweener", "fields": {"offDuration": 0}},
          {"type": "SpriteAnimationManager", "fields": {"speed": 0}}]}]},
      {"name": "Film", "components": [{"type": "ui::CutsceneTweener"}, {"type": "PathTweener", "fields": {"tweenDuration": 0}},
        {"type": "RectTweener", "fields": {"tweenType": 4}}, {"type": "AnimationHandler"}]}
    ]})");
    // Each message holds the file, the object's path from the root, the component and the problem.
    // The component appears without its namespace: "ui::CutsceneTweener" in the scene is reported
    // as CutsceneTweener. The loop asks only that these messages are present, so further reports
    // would not fail it.
    for (const char* expected : {
             "s.json: Plain TweenManager: its object has no RectTransform",
             "s.json: Plain Vibrator: its object has no RectTransform",
             "s.json: Plain HeartTweener: its object has no RectTransform",
             "s.json: Canvas/Play TweenManager: duration must be above 0 (it is 0)",
             "s.json: Canvas/Play TweenManager: shakeDuration must be above 0 (it is 0)",
             "s.json: Canvas/Play TweenManager: ease 77 is not one of 0..30",
             "s.json: Canvas/Play TweenManager: isFade is set but its object has no CanvasGroup to fade",
             "s.json: Canvas/Play ScaleTween: duration must be above 0 (it is -1)",
             "s.json: Canvas/Promos CarouselTweener: carouselObjects has 1 card(s); a carousel needs at least two",
             "s.json: Canvas/Promos CarouselTweener: middleTransform is not set",
             "s.json: Canvas/Coins CurrencyTweener: targetTransform (the counter) is not set",
             "s.json: Canvas/Coins CurrencyTweener: currencyAmount must be at least 1 (it is 0)",
             "s.json: Canvas/Coins BlinkingTweener: its object has no image or text to blink",
             "s.json: Canvas/Coins BlinkingTweener: offDuration must be above 0 (it is 0)",
             "s.json: Canvas/Coins SpriteAnimationManager: speed must be above 0 (it is 0)",
             "s.json: Film CutsceneTweener: cameraObject is not set",
             "s.json: Film CutsceneTweener: cutscenes is empty: there is no shot to show",
             "s.json: Film PathTweener: tweenDuration must be above 0 (it is 0)",
             "s.json: Film PathTweener: pathTransforms is empty",
             "s.json: Film RectTweener: its object has no RectTransform",
             "s.json: Film RectTweener: tweenType 4 is not one of 0 (Scale), 1 (Position), 2 (Rotation)",
             "s.json: Film AnimationHandler: no mode card is set",
         })
        EXPECT_TRUE(r.Contains(expected)) << expected << "\n" << r.ToString();
}

// The counterpart of the test above: it guards against a check that is too strict and would reject
// usable content.
TEST(UiContentChecks, GoodSettingsPass) {
    // Each preset here has what its check asks for: a CanvasGroup beside isFade, an ease of 5
    // within 0 to 30, an Image for the blinking, a counter and an amount of 5 for the coins, and a
    // camera with one complete shot for the film. The coin watch also names its event's method as
    // text, "CurrencyTweener.AddCurrency" on Canvas/Coins, so that reference has to pass too.
    const ContentReport r = CheckScene(R"({"objects": [
      {"name": "Camera"}, {"name": "From"}, {"name": "To"},
      {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform"}], "children": [
        {"name": "Play", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"},
          {"type": "TweenManager", "fields": {"isFade": true, "endY": -40, "ease": 5}}, {"type": "Vibrator"}]},
        {"name": "Counter", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "HeartTweener"},
          {"type": "BlinkingTweener", "fields": {"loopCount": 3}}]},
        {"name": "Coins", "components": [{"type": "RectTransform"},
          {"type": "CurrencyTweener", "fields": {"targetTransform": "Canvas/Counter", "currencyPrefab": "Canvas/Counter",
                                                  "currencyAmount": 5}},
          {"type": "CoinBalanceWatch", "fields": {"OnBalanceRaised": [{"target": "Canvas/Coins",
                                                  "method": "CurrencyTweener.AddCurrency"}]}}]}]},
      {"name": "Film", "components": [{"type": "ui::CutsceneTweener", "fields": {"cameraObject": "Camera",
        "cutscenes": [{"startingTransform": "From", "endingTransform": "To", "duration": 4}]}}]}
    ]})");
    // Stricter than the test above: no particular message is looked for, the report as a whole has
    // to be ok, and its text is printed if it is not.
    EXPECT_TRUE(r.ok()) << r.ToString();
}

}  // namespace
}  // namespace tabby::game::ui::testing
