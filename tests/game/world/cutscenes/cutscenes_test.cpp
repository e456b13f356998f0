// Cutscene sequencing: the random rotation on real time (one cutscene on at a time, one chain
// per activation, nothing touched once its object is off or gone), and the two timed sequences
// on game time.
#include "game/world/cutscenes/cutscenes.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "game/world/cutscenes/cut_scene_for_first.h"
#include "game/world/cutscenes/cutscene_waking_up.h"

namespace tabby::game {
namespace {

// Counts the activations of a cutscene's root (each pick switches it off and on).
class CutsceneStartCount : public Behaviour {
public:
    int n = 0;
    void OnEnable() override { ++n; }
    TABBY_COMPONENT(CutsceneStartCount, FIELDS(n))
};

// Fixture for tests that build their objects in a fresh world, set a component's fields while its
// holder is still inactive, then activate the holder to start the sequence.
class CutsceneTest : public ::testing::Test {
protected:
    CutsceneTest() {
        SetLogToStderr(false);
        // A fixed seed makes the picks repeatable, so a check that depends on which cutscenes come
        // up gives the same result on each run.
        Random::InitState(7);
    }
    // The time scale is static and outlives the fixture; without this reset a test that pauses the
    // game would leave the next one paused.
    ~CutsceneTest() override { Time::setTimeScale(1); }
    GameObject* Obj(const std::string& name, bool active = true) {
        auto* go = world.CreateObject(name);
        go->SetActive(active);
        return go;
    }
    // A rotation of `n` cutscenes whose clips last `length` s, on an inactive holder.
    Cutscenes* Rotation(int n, float length) {
        // The holder stays inactive so that the list is complete before the caller's
        // SetActive(true) starts the rotation.
        auto* holder = Obj("Rotation", false);
        auto* r = holder->AddComponent<Cutscenes>();
        for (int i = 0; i < n; ++i) {
            auto* clip = new AnimationClip();
            clip->length = length;
            clips.emplace_back(clip);
            // Roots start active, so a single active root after activation shows that the rotation
            // switched the others off. Roots and cutscenes are filled in the same order, which
            // lets currentCutsceneID index both.
            roots.push_back(Obj("Shot" + std::to_string(i)));
            r->cutscenes.push_back({Ref<GameObject>(roots.back()), Ref<AnimationClip>(clip)});
        }
        return r;
    }
    int ActiveRoots() const {
        int n = 0;
        for (auto* g : roots) n += g->activeSelf();
        return n;
    }
    LogCapture logs;
    World world;
    // Owns the clips for the length of the test; the rotation is given only a Ref made from the
    // raw pointer.
    std::vector<std::unique_ptr<AnimationClip>> clips;
    std::vector<GameObject*> roots;
};

TEST_F(CutsceneTest, ExactlyOneOfThreeIsOnAndTheRotationIgnoresThePause) {
    auto* r = Rotation(3, 1);
    r->gameObject()->SetActive(true);
    EXPECT_EQ(ActiveRoots(), 1);
    EXPECT_TRUE(roots[size_t(r->currentCutsceneID)]->activeSelf());
    Time::setTimeScale(0);
    std::set<int> picked;
    for (int i = 0; i < 40; ++i) {
        world.RunSeconds(1.0);
        EXPECT_EQ(ActiveRoots(), 1);
        picked.insert(r->currentCutsceneID);
    }
    EXPECT_EQ(picked.size(), 3u) << "picks go on while the game is paused";
}

TEST_F(CutsceneTest, APendingPickLapsesWithItsActivation) {
    auto* r = Rotation(1, 1);
    GameObject* holder = r->gameObject();
    auto* starts = roots[0]->AddComponent<CutsceneStartCount>();
    holder->SetActive(true);
    holder->SetActive(false);
    // Switched off by hand so that a stray pick would show by switching it on again; the 1.5 s run
    // goes past the 1 s at which that pick was due.
    roots[0]->SetActive(false);
    world.RunSeconds(1.5);
    EXPECT_FALSE(roots[0]->activeSelf()) << "the pick of an inactive rotation does nothing";
    // Off and on again within one clip length: one chain goes on, not two.
    holder->SetActive(true);
    // Leaves the first chain's pick due 0.5 s after the restart. If it survived, picks would come
    // at 0.5, 1.5 and 2.5 s as well as at 1, 2 and 3 s, giving 6 starts instead of 3.
    world.RunSeconds(0.5);
    holder->SetActive(false);
    holder->SetActive(true);
    // Reset after the activation, because activating the holder picks a cutscene at once and that
    // start must not count.
    starts->n = 0;
    world.RunSeconds(3.05);  // picks 1, 2 and 3 s after the last activation
    EXPECT_EQ(starts->n, 3);
    // Destroyed with a pick pending: the pick touches nothing.
    roots[0]->SetActive(false);
    world.Destroy(holder);
    world.RunSeconds(2);
    EXPECT_FALSE(roots[0]->activeSelf());
}

TEST_F(CutsceneTest, OpeningSwapsShotsOnGameTimeAndAZeroDelayAtTheNextFrame) {
    auto* holder = Obj("Opening", false);
    auto* o = holder->AddComponent<CutSceneForFirst>();
    auto* one = Obj("Shot1");
    auto* two = Obj("Shot2", false);
    auto* kitty = Obj("Kitty", false);
    o->scene1 = Ref<GameObject>(one);
    o->sceen2 = Ref<GameObject>(two);
    o->kitty = Ref<GameObject>(kitty);
    o->delay1 = 0;
    o->delay2 = 1;
    holder->SetActive(true);
    EXPECT_TRUE(one->activeSelf());
    world.RunFrames(1);
    EXPECT_FALSE(one->activeSelf());
    EXPECT_TRUE(two->activeSelf());
    Time::setTimeScale(0);
    world.RunSeconds(3);
    EXPECT_FALSE(kitty->activeSelf()) << "a paused game holds the opening";
    Time::setTimeScale(1);
    // Kitty must appear within 0.55 s of game time, before the full delay2 of 1 s; Shot2 must be
    // off by 1.55 s.
    world.RunSeconds(0.55);
    EXPECT_TRUE(kitty->activeSelf());
    world.RunSeconds(1);
    EXPECT_FALSE(two->activeSelf());
}

TEST_F(CutsceneTest, AlarmRingsBetweenItsTwoWaits) {
    auto* holder = Obj("Waking", false);
    auto* w = holder->AddComponent<Cutscene_waking_up>();
    auto* clock = Obj("Clock")->AddComponent<Animator>();
    clock->setEnabled(false);
    auto* alarm = Obj("Alarm")->AddComponent<AudioSource>();
    alarm->setEnabled(false);
    w->clock = Ref<Animator>(clock);
    w->alarm = Ref<AudioSource>(alarm);
    // Both components go on at 1 s and off at 1 + 2 = 3 s; the checks fall at 0.9, 1.1 and 3.1 s.
    w->waits = {1, 2};
    holder->SetActive(true);
    world.RunSeconds(0.9);
    EXPECT_FALSE(clock->enabled());
    world.RunSeconds(0.2);
    EXPECT_TRUE(clock->enabled());
    EXPECT_TRUE(alarm->enabled());
    world.RunSeconds(2);
    EXPECT_FALSE(clock->enabled());
    EXPECT_FALSE(alarm->enabled());
}

TEST_F(CutsceneTest, ContentMistakesAreReported) {
    auto* r = Rotation(0, 1);
    auto* alarm = Obj("Alarm", false)->AddComponent<Cutscene_waking_up>();
    // One entry of -1 breaks two rules at once, the count and the sign, and each must be reported.
    alarm->waits = {-1};
    r->gameObject()->SetActive(true);
    alarm->gameObject()->SetActive(true);
    EXPECT_TRUE(logs.contains("cutscenes is empty"));
    EXPECT_TRUE(logs.contains("waits needs two entries"));
    EXPECT_TRUE(logs.contains("waits[0] is below 0"));
}

}  // namespace
}  // namespace tabby::game
