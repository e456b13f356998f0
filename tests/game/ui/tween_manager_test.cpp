// TweenManager: the slide, scale, shake and fade of an interface element as it shows, on real
// time, with its whooshes; a restart replaces the animations of the previous showing.
#include "game/ui/tween_manager.h"

#include "engine/ui/canvas_group.h"
#include "ui_fixture.h"

namespace tabby::game::ui::testing {
namespace {

// Each test puts a TweenManager on an inactive element, sets its fields, activates the element and
// then samples position, scale or alpha at chosen moments. The samples fall between the delay,
// start and end of each animation, so a wrong clock, curve or order gives a different value. Tests
// with a slowed or stopped game show that the preset runs on real time, and hiding and showing
// again checks that nothing of the last showing survives.
class TweenManagerTest : public UiFixture {
protected:
    // Expects an element that is still inactive; the caller sets fields on the returned preset
    // before it shows.
    TweenManager* Preset(GameObject* go) { return go->AddComponent<TweenManager>(); }
};

TEST_F(TweenManagerTest, DefaultsJumpToYZeroAndStayThere) {
    GameObject* go = Element("Button", {100, 300});
    Preset(go);
    go->SetActive(true);
    // The slide on y is on by default and runs from 0 to 0, so it overrides the element's own 300;
    // x is not animated and stays.
    EXPECT_EQ(Anchored(go), Vec2(100, 0));
    world.RunSeconds(1.5);
    EXPECT_EQ(Anchored(go), Vec2(100, 0));
}

TEST_F(TweenManagerTest, SlidesLinearlyOnRealTimeEvenWhenTheGameIsStopped) {
    GameObject* go = Element("Button", {100, 300});
    Preset(go)->endY = -500;
    Time::setTimeScale(0);
    go->SetActive(true);
    EXPECT_EQ(Anchored(go), Vec2(100, 0));
    world.RunSeconds(0.5);
    // At 500 units a second the tolerance of 10 allows for 0.02 s of timing error.
    EXPECT_NEAR(Anchored(go).y, -250, 10) << "linear: half way after half the time";
    EXPECT_FLOAT_EQ(Anchored(go).x, 100);
    world.RunSeconds(0.6);
    EXPECT_EQ(Anchored(go), Vec2(100, -500));
}

TEST_F(TweenManagerTest, SlideOnXAfterItsDelayWithWhooshesAtStartAndEnd) {
    // Whooshed() finds the sound manager through its shared instance and returns false without
    // one, so it has to exist first.
    MakeSoundManager();
    GameObject* go = Element("Button", {100, 300});
    TweenManager* t = Preset(go);
    // isY must be switched off by hand, since it is on by default and would pull y to 0.
    t->isX = true, t->startX = -900, t->endX = 40, t->isY = false;
    t->positionDelay = 0.5f, t->duration = 0.5f;
    t->playSoundOnStart = true, t->playSound = true;
    go->SetActive(true);
    EXPECT_EQ(Anchored(go), Vec2(-900, 300)) << "the start is set at once; y is left alone";
    world.RunSeconds(0.4);
    EXPECT_EQ(Anchored(go), Vec2(-900, 300)) << "still waiting for its delay";
    EXPECT_FALSE(Whooshed());
    // 0.6 s in, just after the slide began at 0.5 s. Whooshed() also stops the channel, so
    // although the clip lasts 5 s, the later check at 1.1 s can pass only on a second whoosh,
    // played as the slide ended at 1.0 s.
    world.RunSeconds(0.2);
    EXPECT_TRUE(Whooshed()) << "the whoosh as the slide starts";
    world.RunSeconds(0.5);
    EXPECT_EQ(Anchored(go), Vec2(40, 300));
    EXPECT_TRUE(Whooshed()) << "and the one as it ends";
}

TEST_F(TweenManagerTest, ScalesDownThenShakesWhereItStands) {
    GameObject* go = Element("Panel", {0, 200});
    TweenManager* t = Preset(go);
    t->isPosition = false;
    t->isScale = true, t->isShake = true, t->strength = 30, t->shakeDuration = 0.5f;
    // With 5 s here, any shake seen within the 1.7 s of this test must come from the scale's
    // completion.
    t->Delay = 5;  // the shake of its own comes much later
    go->SetActive(true);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 2);
    world.RunSeconds(0.5);
    // Half way, out-quad has covered 1 - 0.5 * 0.5 = 0.75 of the way from 2 to 1, which gives
    // 1.25; a linear scale would be at 1.5.
    EXPECT_NEAR(go->transform()->localScale().y, 1.25f, 0.02f) << "the default curve (out-quad), not linear";
    EXPECT_EQ(Anchored(go), Vec2(0, 200)) << "no shake before the scale completes";
    world.RunSeconds(0.6);
    EXPECT_EQ(go->transform()->localScale(), Vec3(1));
    // 1.3 s in, which is 0.3 s into the shake of 0.5 s that began when the scale ended at 1.0 s.
    // The last sample, at 1.7 s, comes after its end.
    world.RunSeconds(0.2);
    EXPECT_NE(Anchored(go), Vec2(0, 200)) << "the scale's completion shakes it";
    world.RunSeconds(0.4);
    EXPECT_EQ(Anchored(go), Vec2(0, 200)) << "a shake ends where it began";
}

TEST_F(TweenManagerTest, ALoopingScaleNeverCompletesSoItNeverShakes) {
    GameObject* go = Element("Panel", {0, 200});
    TweenManager* t = Preset(go);
    t->isPosition = false;
    t->isScale = true, t->isScaleLoop = true, t->isShake = true, t->strength = 30, t->shakeDuration = 0.5f;
    // Longer than the 10 s the loop below watches, so the preset's separate delayed shake can't be
    // mistaken for one started by the scale.
    t->Delay = 100;
    go->SetActive(true);
    for (int i = 0; i < 40; ++i) {
        world.RunSeconds(0.25);
        ASSERT_EQ(Anchored(go), Vec2(0, 200)) << "at " << (i + 1) * 0.25 << " s";
    }
}

TEST_F(TweenManagerTest, FadesItsCanvasGroupAndWithoutOneOnlySkipsTheFade) {
    GameObject* go = Element("Dialog", {0, 0});
    auto* group = go->AddComponent<CanvasGroup>();
    TweenManager* t = Preset(go);
    t->isPosition = false, t->isFade = true, t->startFadeVal = 0, t->endFadeVal = 1, t->fadeDelay = 0.2f;
    // At a thousandth of normal speed a fade on game time would still be in its delay at every
    // check; on real time it is half done at 0.7 s, 0.5 s after its delay of 0.2 s.
    Time::setTimeScale(0.001f);
    go->SetActive(true);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    world.RunSeconds(0.7);
    EXPECT_NEAR(group->alpha, 0.5f, 0.03f);
    world.RunSeconds(0.6);
    EXPECT_FLOAT_EQ(group->alpha, 1);

    GameObject* bare = Element("Bare", {10, 10});
    TweenManager* b = Preset(bare);
    b->isFade = true, b->isY = true, b->startY = -100, b->endY = 50;
    bare->SetActive(true);
    world.RunSeconds(1.1);
    EXPECT_EQ(Anchored(bare), Vec2(10, 50)) << "the slide plays without a canvas group";
    EXPECT_FALSE(logs.contains("TweenManager"));
}

TEST_F(TweenManagerTest, ShowingAgainRestartsFromTheStartInsteadOfRunningTwoSlides) {
    GameObject* go = Element("Button", {0, 0});
    TweenManager* t = Preset(go);
    t->startY = -400, t->endY = 0, t->duration = 1;
    auto* group = go->AddComponent<CanvasGroup>();
    t->isFade = true, t->startFadeVal = 0, t->endFadeVal = 1, t->isLoop = true;
    go->SetActive(true);
    world.RunSeconds(0.5);
    // Hidden half way, with the slide at -200. The new showing must write the start values at
    // once, before any frame runs.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(Anchored(go), Vec2(0, -400));
    EXPECT_FLOAT_EQ(group->alpha, 0);
    world.RunSeconds(0.25);
    // A quarter of the way from -400 to 0 is -300. The earlier slide, had it gone on, would be at
    // -100 by now and its fade at 0.75.
    EXPECT_NEAR(Anchored(go).y, -300, 10) << "one slide, from the new start";
    EXPECT_NEAR(group->alpha, 0.25f, 0.03f) << "one fade, from the new start";
}

TEST_F(TweenManagerTest, BadSettingsAreLoggedOnceAndLeaveTheElementAlone) {
    GameObject* go = Element("Button", {100, 300});
    TweenManager* t = Preset(go);
    t->duration = 0, t->endY = -500;
    go->SetActive(true);
    world.RunSeconds(0.5);
    // The second showing meets the same bad duration, and the count of 1 below proves that it is
    // not logged again.
    go->SetActive(false);
    go->SetActive(true);
    world.RunSeconds(0.5);
    // Not even the start value is applied: y would be 0 otherwise.
    EXPECT_EQ(Anchored(go), Vec2(100, 300));
    EXPECT_EQ(logs.count("TweenManager on 'Canvas/Button': duration must be above 0 (it is 0); it does nothing"), 1);

    // Made outside the canvas and without a RectTransform, so the preset has nothing to slide; it
    // must report this and survive the following frames.
    GameObject* plain = world.CreateObject("Plain");
    plain->SetActive(false);
    plain->AddComponent<TweenManager>();
    plain->SetActive(true);
    world.RunFrames(3);
    EXPECT_TRUE(logs.contains("TweenManager on 'Plain': its object has no RectTransform"));
}

}  // namespace
}  // namespace tabby::game::ui::testing
