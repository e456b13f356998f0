// The smaller presets: the 3D slide, the rect and transform tweeners, the fade, the scale and
// shine sweeps, the blinking graphic, the heart, the wiggle, the path and the picture flips.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "game/ui/blinking_tweener.h"
#include "game/ui/btn_shine.h"
#include "game/ui/fade_tweener.h"
#include "game/ui/heart_tweener.h"
#include "game/ui/path_tweener.h"
#include "game/ui/rect_tweener.h"
#include "game/ui/scale_tween.h"
#include "game/ui/sprite_animation_manager.h"
#include "game/ui/transform_tweener.h"
#include "game/ui/tween_manager_3d.h"
#include "game/ui/vibrator.h"
#include "ui_fixture.h"

namespace tabby::game::ui::testing {
namespace {

// Each test builds an object that is still inactive, adds a preset, sets its fields and only then
// activates it, because activation is what applies the start values and begins the animation. The
// tests then advance the virtual clock and compare the object with the expected pose. A time scale
// of 0 or below 1 separates presets that follow game time from those on real time; the fixture's
// TearDown puts the scale back to 1, so a test may leave it changed.
class Presets : public UiFixture {};

// Maps a z angle read as 0 to 360 onto -180 to 180, so a tilt of -15 that reads back as 345 can be
// compared as 345 - 360 = -15.
float ZAngle(GameObject* go) {
    float z = go->transform()->localEulerAngles().z;
    return z > 180 ? z - 360 : z;
}

TEST_F(Presets, TweenManager3DStartsZAtEndZAndSlidesOnGameTime) {
    GameObject* go = world.CreateObject("Crate");
    go->SetActive(false);
    go->transform()->setLocalPosition({1, 2, 3});
    auto* t = go->AddComponent<TweenManager3D>();
    t->isZ = false, t->endZ = 7, t->startY = -2, t->endY = 4, t->duration = 1;
    t->isScale = true, t->startScale = 3, t->endscale = 1;
    // The fields must be set before this line; the next check runs with no frame in between, so
    // the start pose has to come from activation itself.
    go->SetActive(true);
    EXPECT_EQ(go->transform()->localPosition(), Vec3(1, -2, 7)) << "z starts at endZ, not at its own 3";
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 3);
    Time::setTimeScale(0);
    world.RunSeconds(2);
    EXPECT_EQ(go->transform()->localPosition(), Vec3(1, -2, 7)) << "game time: stopped with the game";
    Time::setTimeScale(1);
    world.RunSeconds(1.1);
    EXPECT_EQ(go->transform()->localPosition(), Vec3(1, 4, 7));
    EXPECT_EQ(go->transform()->localScale(), Vec3(1));
}

// RectTweener and TransformTweener, every kind: the start value at once, the end value on real
// time after the delay, also with the game stopped.
struct KindCase {
    // Becomes the last part of the test's name, so it has to be unique and made of letters and
    // digits.
    const char* name;
    TweenType kind;
    // True puts the kind on a RectTweener, false on a TransformTweener; for Position it also
    // decides which property is read back.
    bool rect;
};
// GoogleTest finds this by argument lookup and prints the name in failure messages instead of the
// raw bytes of the struct.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

class Tweeners : public Presets, public ::testing::WithParamInterface<KindCase> {};

TEST_P(Tweeners, PlayTheirKindOnRealTimeAfterTheDelay) {
    const KindCase& c = GetParam();
    // The element sits at (5, 5), away from both vectors, so the Position cases can't pass their
    // first check unless the start value was really written.
    GameObject* go = Element("Badge", {5, 5});
    const Vec3 from{10, 20, 0}, to{30, 60, 0};
    // A generic lambda, since the two tweeners are separate types that share these field names.
    auto play = [&](auto* p) {
        p->tweenType = c.kind, p->startVector = from, p->endVector = to, p->delay = 0.5f, p->duration = 1;
    };
    if (c.rect)
        play(go->AddComponent<RectTweener>());
    else
        play(go->AddComponent<TransformTweener>());
    auto value = [&]() -> Vec3 {
        switch (c.kind) {
            case TweenType::Scale:
                return go->transform()->localScale();
            case TweenType::Position:
                return c.rect ? Rect(go)->anchoredPosition3D() : go->transform()->localPosition();
            case TweenType::Rotation:
                return go->transform()->localEulerAngles();
        }
        // Reached only for a kind outside the three cases; the zero vector is far from both ends,
        // so the checks would fail.
        return {};
    };
    Time::setTimeScale(0);
    go->SetActive(true);
    EXPECT_NEAR(glm::distance(value(), from), 0, 0.01f);
    world.RunSeconds(0.45);
    EXPECT_NEAR(glm::distance(value(), from), 0, 0.01f) << "waiting for its delay";
    // Now 1.05 s in, which is 0.55 s into the one-second tween after its 0.5 s delay. The last
    // wait reaches 2.05 s, past the end at 1.5 s.
    world.RunSeconds(0.6);
    EXPECT_GT(glm::distance(value(), from), 1);
    world.RunSeconds(1);
    EXPECT_NEAR(glm::distance(value(), to), 0, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Tweeners,
                         ::testing::Values(KindCase{"RectScale", TweenType::Scale, true},
                                           KindCase{"RectPosition", TweenType::Position, true},
                                           KindCase{"RectRotation", TweenType::Rotation, true},
                                           KindCase{"TransformScale", TweenType::Scale, false},
                                           KindCase{"TransformPosition", TweenType::Position, false},
                                           KindCase{"TransformRotation", TweenType::Rotation, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Presets, TweenerCompletionsGiveAnAudioSourceOrRunTheirEvent) {
    GameObject* badge = Element("Badge");
    auto* r = badge->AddComponent<RectTweener>();
    r->isSound = true, r->duration = 0.3f, r->endVector = Vec3(1);
    badge->SetActive(true);
    // The source must appear with the completion at 0.3 s and not with the showing, so its absence
    // is checked first.
    EXPECT_EQ(badge->GetComponent<AudioSource>(), nullptr);
    world.RunSeconds(0.4);
    ASSERT_NE(badge->GetComponent<AudioSource>(), nullptr) << "made sure of, not played";
    EXPECT_FALSE(badge->GetComponent<AudioSource>()->isPlaying());

    GameObject* box = world.CreateObject("Box");
    box->SetActive(false);
    GameObject* lamp = world.CreateObject("Lamp");
    // The lamp starts off, which makes its active flag the record of whether OnCompleted has run.
    lamp->SetActive(false);
    auto* t = box->AddComponent<TransformTweener>();
    t->tweenType = TweenType::Position, t->endVector = {0, 1, 0}, t->duration = 0.3f;
    t->isLoop = true, t->loopType = LoopType::Yoyo;
    t->OnCompleted.Add(lamp, "SetActive", true);
    box->SetActive(true);
    // 0.45 s is one and a half legs of 0.3 s: up to y = 1, then half way back to 0.
    world.RunSeconds(0.45);
    EXPECT_NEAR(box->transform()->localPosition().y, 0.5f, 0.02f) << "yoyo: on its way back";
    EXPECT_FALSE(lamp->activeSelf()) << "a loop that goes on never completes";
    t->isLoop = false;
    // Hiding and showing starts a new tween with isLoop now false; that one ends after 0.3 s and
    // fires the event.
    box->SetActive(false);
    box->SetActive(true);
    world.RunSeconds(0.4);
    EXPECT_TRUE(lamp->activeSelf());
}

TEST_F(Presets, FadeTweenerAddsAGroupAndFadesOnGameTime) {
    GameObject* go = Element("Panel");
    auto* f = go->AddComponent<FadeTweener>();
    f->delay = 0.5f;
    go->SetActive(true);
    // Looked up only after activation, because the preset itself adds the group when the element
    // has none.
    auto* group = go->GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    Time::setTimeScale(0.5f);
    world.RunSeconds(1);
    EXPECT_FLOAT_EQ(group->alpha, 0) << "half a second of game time: still in its delay";
    // 3.1 s at half speed add 1.55 s of game time, 2.05 s in all, enough for the delay of 0.5 s
    // and the whole fade at its default length.
    world.RunSeconds(3.1);
    EXPECT_FLOAT_EQ(group->alpha, 1);
}

TEST_F(Presets, ScaleTweenFlattensZAndBtnShineSweepsAgainAndAgain) {
    GameObject* badge = Element("Badge");
    badge->transform()->setLocalScale({4, 5, 1});
    auto* s = badge->AddComponent<ScaleTween>();
    s->isX = true, s->startX = 0.5f, s->endX = 1.5f, s->duration = 1, s->isLoop = false;
    badge->SetActive(true);
    // Only x is animated: y keeps its 5, while z drops from 1 to 0 as soon as the element shows.
    EXPECT_EQ(badge->transform()->localScale(), Vec3(0.5f, 5, 0));
    world.RunSeconds(1.1);
    EXPECT_EQ(badge->transform()->localScale(), Vec3(1.5f, 5, 0));

    GameObject* strip = Element("Shine", {0, 20});
    auto* b = strip->AddComponent<btnShine>();
    b->isX = true, b->startX = -300, b->endX = 300, b->duration = 1;
    Time::setTimeScale(0);
    strip->SetActive(true);
    EXPECT_EQ(Anchored(strip), Vec2(-300, 20));
    // 0.02 s into the second sweep of 600 units x is still close to -300; a sweep that did not
    // repeat would be resting at 300.
    world.RunSeconds(1.02);
    EXPECT_LT(Anchored(strip).x, -250) << "after one sweep it starts over from the left";
    world.RunSeconds(0.48);
    EXPECT_GT(Anchored(strip).x, -300);
    EXPECT_FLOAT_EQ(Anchored(strip).y, 20);
}

TEST_F(Presets, BlinkingThreeTimesThenHiddenForGood) {
    GameObject* go = Element("Arrow");
    auto* image = go->AddComponent<Image>();
    auto* b = go->AddComponent<BlinkingTweener>();
    // Three blinks of one second on and one second off end within 6 s. The 16 samples cover 8 s,
    // so a fourth blink would show up as a '#' near the end.
    b->loopCount = 3;
    Time::setTimeScale(0);  // the waits are real time
    go->SetActive(true);
    std::string seen;
    for (int i = 0; i < 16; ++i) {
        // A sample that falls on a whole second still reads the state before the switch, which is
        // why each second of light gives two '#'.
        world.RunSeconds(0.5);
        seen += image->enabled() ? '#' : '.';
    }
    EXPECT_EQ(seen, "##..##..##......");
}

TEST_F(Presets, BlinkingShownAgainStartsOneFreshBlink) {
    GameObject* go = Element("Arrow");
    auto* image = go->AddComponent<Image>();
    auto* b = go->AddComponent<BlinkingTweener>();
    b->isLoop = true, b->onDuration = 1, b->offDuration = 1;
    go->SetActive(true);
    world.RunSeconds(0.5);
    // Hiding has to drop the running blink. If it survived, it would switch the image off 0.5 s
    // after the second showing and turn the second sample into '.'.
    go->SetActive(false);
    go->SetActive(true);  // half a blink later: the old rhythm would switch off at 1 s
    std::string seen;
    for (int i = 0; i < 8; ++i) {
        world.RunSeconds(0.5);
        seen += image->enabled() ? '#' : '.';
    }
    EXPECT_EQ(seen, "##..##..");
}

TEST_F(Presets, HeartBeatsAroundItsOwnScaleOnRealTime) {
    GameObject* go = Element("Heart");
    // A scale of 2 shows that the squash is a proportion: a tenth of 2 gives 1.8, where a fixed
    // step of 0.1 would give 1.9.
    go->transform()->setLocalScale(Vec3(2));
    go->AddComponent<HeartTweener>();
    Time::setTimeScale(0);
    go->SetActive(true);
    world.RunSeconds(1);
    Vec3 squash = go->transform()->localScale();
    EXPECT_NEAR(squash.x, 2, 0.02f);
    EXPECT_NEAR(squash.y, 1.8f, 0.02f) << "squashed by a tenth";
    world.RunSeconds(1);
    Vec3 stretch = go->transform()->localScale();
    EXPECT_NEAR(stretch.x, 1.8f, 0.02f);
    EXPECT_NEAR(stretch.y, 2, 0.02f);
    // 4 s in, the beat has run forward for 2 s and back for 2 s.
    world.RunSeconds(2);
    EXPECT_NEAR(go->transform()->localScale().x, 2, 0.02f) << "back and forth: at the start again";
    // Shown again it starts from its recorded scale, not from where it was caught.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(go->transform()->localScale(), Vec3(2));
}

TEST_F(Presets, VibratorWigglesEveryOneAndAHalfSecondsEndingAtMinusFifteen) {
    GameObject* go = Element("Play");
    go->AddComponent<Vibrator>();
    go->SetActive(true);
    EXPECT_NEAR(ZAngle(go), -15, 0.01f);
    const double frame = 1.0 / 60;
    std::vector<double> starts;  // the first moving frame after a still spell
    double lastMoving = -1;
    for (int i = 0; i < int(4.6 / frame); ++i) {
        world.Step(frame);
        // Frames at the rest angle are skipped, so everything below sees only frames in motion.
        if (std::abs(ZAngle(go) + 15) < 0.01f) continue;
        // The gap of 0.3 s tells a new wiggle from a swing that merely passes through -15 for a
        // frame, which would otherwise be counted as another start.
        if (lastMoving < 0 || i * frame - lastMoving > 0.3) starts.push_back(i * frame);
        lastMoving = i * frame;
        // A wiggle takes 0.75 s of each 1.5 s, so from 0.8 to 1.4 s the element must rest. Still
        // frames never get here, so reaching the assertion is itself the failure and it reports
        // the angle and the time.
        if (std::fmod(i * frame, 1.5) > 0.8 && std::fmod(i * frame, 1.5) < 1.4) {
            ASSERT_NEAR(ZAngle(go), -15, 0.01f) << "between wiggles, at " << i * frame;
        }
    }
    // Starts at 0, 1.5, 3 and 4.5 s; the run of 4.6 s is just long enough to catch the fourth.
    ASSERT_EQ(starts.size(), 4u);
    for (size_t i = 0; i < starts.size(); ++i) EXPECT_NEAR(starts[i], 1.5 * double(i), 0.05);
    EXPECT_LT(lastMoving, 4.5 + 0.76) << "each wiggle lasts ten swings of 0.075 s";
    EXPECT_GT(go->transform()->localScale().x, 1.0f) << "and it pulses";
    go->SetActive(false);
    EXPECT_EQ(CountTweensOf(go), 0) << "hidden, it stops";
}

TEST_F(Presets, PathTweenerVisitsEachPointAndTurnsToIt) {
    GameObject* a = world.CreateObject("A");
    a->transform()->setPosition({2, 0, 0});
    GameObject* b = world.CreateObject("B");
    b->transform()->setPosition({2, 0, 4});
    b->transform()->setEulerAngles({0, 90, 0});
    GameObject* go = world.CreateObject("Dog");
    go->SetActive(false);
    auto* p = go->AddComponent<PathTweener>();
    p->tweenDuration = 1;
    // The order of the list is the order of the visits.
    p->pathTransforms = {Ref<Transform>(a->transform()), Ref<Transform>(b->transform())};
    go->SetActive(true);
    world.RunSeconds(1.02);
    EXPECT_NEAR(glm::distance(go->transform()->position(), Vec3(2, 0, 0)), 0, 0.01f);
    // Ample time for the second leg. The object must then stay at the last point, with that
    // point's yaw of 90 degrees, rather than go round again.
    world.RunSeconds(10);
    EXPECT_NEAR(glm::distance(go->transform()->position(), Vec3(2, 0, 4)), 0, 0.01f);
    EXPECT_NEAR(go->transform()->eulerAngles().y, 90, 0.1f);
}

TEST_F(Presets, SpriteFlipsOnePicturePerFrameAndNothingWithoutPictures) {
    Sprite s0, s1, s2;
    GameObject* go = Element("Flame");
    auto* image = go->AddComponent<Image>();
    auto* m = go->AddComponent<SpriteAnimationManager>();
    go->SetActive(true);
    world.RunFrames(5);
    EXPECT_EQ(image->sprite.get(), nullptr) << "no pictures: nothing shown, nothing logged";
    EXPECT_TRUE(logs.lines().empty());

    go->SetActive(false);
    // The pictures are set while the element is hidden, so the next showing is the first to have
    // any.
    m->sprites = {Ref<Sprite>(&s0), Ref<Sprite>(&s1), Ref<Sprite>(&s2)};
    world.RunFrames(1);
    go->SetActive(true);
    // The first entry is read before a frame runs: showing puts up the first picture at once. Each
    // step then moves on by one, and after the third picture the list wraps to the first.
    std::vector<Sprite*> seen{image->sprite.get()};
    for (int i = 0; i < 4; ++i) {
        world.Step(1.0 / 60);
        seen.push_back(image->sprite.get());
    }
    EXPECT_EQ(seen, (std::vector<Sprite*>{&s0, &s1, &s2, &s0, &s1}));
    // The flip had reached s1, so carrying on where it stopped would show s1 or a later picture,
    // not s0.
    go->SetActive(false);
    world.RunFrames(3);
    go->SetActive(true);
    EXPECT_EQ(image->sprite.get(), &s0) << "from the first picture again";
}

}  // namespace
}  // namespace tabby::game::ui::testing
