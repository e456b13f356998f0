/*
 * Runs an Animator on one object in a small World and checks its parameters, transitions, clip
 * fades and call history through its public interface. The fixture gives the tests four declared
 * parameters and three states, with "Idle" as the starting state. Setters and Play show their
 * effect at once, while transitions, state time and fades are read after the world has run frames,
 * so the usual order is set, run, then read. The last test adds a second component that writes the
 * "speed" parameter from the object's movement.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace tabby {
namespace {

struct AnimatorTest : ::testing::Test {
    World w;
    GameObject* go = w.CreateObject("cat");
    Animator* anim = nullptr;

    // The object stays inactive while the component is added and filled in, so activation, the
    // last step, finds the parameters and states already in place.
    void SetUp() override {
        go->SetActive(false);
        anim = go->AddComponent<Animator>();
        // The values after the type are the float, int and bool defaults, and the one that fits
        // the type counts: "speed" starts at 1.5 and "level" at 2.
        anim->parameters = {
            {"walk", AnimatorParameterType::Bool, 0, 0, false},
            {"speed", AnimatorParameterType::Float, 1.5f, 0, false},
            {"level", AnimatorParameterType::Int, 0, 2, false},
            {"death", AnimatorParameterType::Trigger, 0, 0, false},
        };
        anim->states = {"Idle", "Walk", "Death"};
        go->SetActive(true);
    }
};

// Setting an undeclared name creates a parameter of the setter's kind, and reading an unknown one
// gives zero. The capture must exist before the calls, or a warning from them would be missed.
TEST_F(AnimatorTest, DeclaredDefaultsAndUndeclaredParametersAreCreatedSilently) {
    LogCapture log;
    EXPECT_EQ(anim->GetFloat("speed"), 1.5f);
    EXPECT_EQ(anim->GetInteger("level"), 2);
    EXPECT_FALSE(anim->GetBool("walk"));
    EXPECT_EQ(anim->currentState(), "Idle");
    anim->SetBool("wake up", true);
    anim->SetFloat("blend", 0.25f);
    EXPECT_TRUE(anim->GetBool("wake up"));
    EXPECT_EQ(anim->GetFloat("blend"), 0.25f);
    EXPECT_EQ(anim->GetInteger("nothing"), 0);
    EXPECT_TRUE(log.lines().empty());
}

// A refused write leaves the old value, so "walk" still reads false after SetFloat. Bool and
// Trigger are exempt from the clash: SetBool may set a trigger.
TEST_F(AnimatorTest, AKindClashIsRefusedWithAWarning) {
    LogCapture log;
    anim->SetFloat("walk", 3);
    EXPECT_FALSE(anim->GetBool("walk"));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "'walk', which is a Bool"));
    anim->SetBool("death", true);  // on/off values mix
    EXPECT_TRUE(anim->GetBool("death"));
}

TEST_F(AnimatorTest, TriggerStaysSetUntilResetOrUsedByATransition) {
    anim->SetTrigger("death");
    w.RunFrames(3);
    EXPECT_TRUE(anim->GetBool("death"));
    anim->ResetTrigger("death");
    EXPECT_FALSE(anim->GetBool("death"));

    // Each entry reads from, to, parameter, condition, threshold. Until here there were no
    // transitions, so nothing could use the trigger up during the three frames above.
    anim->transitions = {{"", "Death", "death", AnimatorCondition::If, 0},
                         {"Idle", "Walk", "walk", AnimatorCondition::If, 0},
                         {"Walk", "Idle", "speed", AnimatorCondition::Less, 0.1f}};
    anim->SetTrigger("death");
    w.RunFrames(1);
    EXPECT_EQ(anim->currentState(), "Death");
    EXPECT_FALSE(anim->GetBool("death"));  // used up
    anim->Play("Idle");
    anim->SetBool("walk", true);
    w.RunFrames(1);
    EXPECT_EQ(anim->currentState(), "Walk");
    // Walk held so far because the default speed of 1.5 is not below 0.1; 0 is. Clearing "walk" as
    // well keeps the Idle to Walk transition from qualifying again.
    anim->SetFloat("speed", 0);
    anim->SetBool("walk", false);
    w.RunFrames(1);
    EXPECT_EQ(anim->currentState(), "Idle");
}

TEST_F(AnimatorTest, RebindRestoresDefaultsAndDropsCreatedParameters) {
    anim->SetBool("walk", true);
    anim->SetFloat("speed", 9);
    anim->SetInteger("level", 7);
    anim->SetTrigger("death");
    anim->SetBool("extra", true);
    anim->Play("Walk");
    // Lets state time rise above zero first, since otherwise the zero expected after Rebind would
    // prove nothing.
    w.RunFrames(10);
    EXPECT_GT(anim->stateTime(), 0);
    anim->Rebind();
    EXPECT_FALSE(anim->GetBool("walk"));
    EXPECT_EQ(anim->GetFloat("speed"), 1.5f);
    EXPECT_EQ(anim->GetInteger("level"), 2);
    EXPECT_FALSE(anim->GetBool("death"));
    EXPECT_FALSE(anim->HasParameter("extra"));
    EXPECT_EQ(anim->currentState(), "Idle");
    EXPECT_EQ(anim->stateTime(), 0);
}

// By default, switching the object off and on returns the animator to its defaults and first
// state. With keepStateOnDisable set, values survive; that half toggles the component instead of
// the object.
TEST_F(AnimatorTest, DeactivationResetsUnlessKept) {
    anim->SetBool("walk", true);
    anim->Play("Walk");
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_FALSE(anim->GetBool("walk"));
    EXPECT_EQ(anim->currentState(), "Idle");
    anim->keepStateOnDisable = true;
    anim->SetBool("walk", true);
    anim->setEnabled(false);
    anim->setEnabled(true);
    EXPECT_TRUE(anim->GetBool("walk"));
}

// Entries keep call order and a fixed text form, with 0.5f written as "0.5". Undeclared names are
// recorded too, and Rebind adds its own entry without erasing earlier ones.
TEST_F(AnimatorTest, HistoryRecordsEveryCall) {
    anim->SetTrigger("Jump");
    anim->SetBool("walk", true);
    anim->SetFloat("speed", 0.5f);
    anim->SetInteger("level", 3);
    anim->ResetTrigger("Jump");
    anim->Play("Death");
    anim->Rebind();
    EXPECT_EQ(anim->history(),
              (std::vector<std::string>{"SetTrigger:Jump", "SetBool:walk=true", "SetFloat:speed=0.5",
                                        "SetInteger:level=3", "ResetTrigger:Jump", "Play:Death", "Rebind"}));
    anim->ClearHistory();
    EXPECT_TRUE(anim->history().empty());
}

TEST_F(AnimatorTest, SpeedScalesStateTimeAndADisabledAnimatorStandsStill) {
    // State time advances by elapsed time multiplied by speed: one second at speed 2 gives 2.
    anim->speed = 2;
    w.RunSeconds(1);
    EXPECT_NEAR(anim->stateTime(), 2, 1e-3);
    anim->setEnabled(false);
    anim->keepStateOnDisable = true;
    w.RunSeconds(1);
    EXPECT_EQ(anim->currentState(), "Idle");
}

TEST_F(AnimatorTest, ReflectionListsTheDeclaredFields) {
    const TypeInfo* t = FindType("Animator");
    ASSERT_NE(t, nullptr);
    EXPECT_NE(t->FindField("parameters"), nullptr);
    EXPECT_NE(t->FindField("speed"), nullptr);
    EXPECT_TRUE(InvokeMethod(anim, "SetTrigger", std::string("death")));
    EXPECT_TRUE(anim->GetBool("death"));
}

}  // namespace
}  // namespace tabby

namespace tabby {
namespace {

// A state change fades the old clip out over crossFade seconds; a clip that does not loop
// moves on to its next state once it has played to its length.
TEST_F(AnimatorTest, MotionsCrossFadeAndOneShotClipsMoveOn) {
    // Walk plays its clip at speed 2, and Death does not loop and names Idle as its next state.
    // Rebind follows so that the current state picks up its new motion.
    anim->motions = {{"Idle", "idle", true, 1, ""}, {"Walk", "walk", true, 2, ""}, {"Death", "hit", false, 1, "Idle"}};
    anim->crossFade = 0.2f;
    anim->Rebind();
    ASSERT_NE(anim->currentMotion(), nullptr);
    EXPECT_EQ(anim->currentMotion()->clip, "idle");
    w.RunSeconds(0.5);
    // The fade starts at weight 0 and the old clip keeps the 0.5 s it had reached.
    anim->Play("Walk");
    EXPECT_EQ(anim->fadingMotion()->clip, "idle");
    EXPECT_NEAR(anim->fadingTime(), 0.5f, 1e-3);
    EXPECT_EQ(anim->fadeWeight(), 0);
    // Half of the 0.2 s fade gives weight 0.5, and 0.1 s at speed 2 puts the walk clip at 0.2.
    // Another 0.15 s passes the end of the fade, which drops the old motion.
    w.RunSeconds(0.1);
    EXPECT_NEAR(anim->fadeWeight(), 0.5f, 0.01f);
    EXPECT_NEAR(anim->clipTime(), 0.2f, 1e-3) << "the walk clip plays at its own speed";
    w.RunSeconds(0.15);
    EXPECT_EQ(anim->fadingMotion(), nullptr);
    EXPECT_EQ(anim->fadeWeight(), 1);

    // With a length of 0.5 s, Death still holds at 0.45 s and has moved on by 0.55 s. That is well
    // within the 0.2 s fade, so "hit" is still fading out.
    anim->SetClipLength("hit", 0.5f);
    anim->Play("Death");
    w.RunSeconds(0.45);
    EXPECT_EQ(anim->currentState(), "Death");
    w.RunSeconds(0.1);
    EXPECT_EQ(anim->currentState(), "Idle");
    EXPECT_EQ(anim->fadingMotion()->clip, "hit");
}

// The history may grow to twice kHistoryKept, and the newest entry is kept: the last i is 4999,
// which is odd, so it reads false. DriveFloat changes a value without recording it.
TEST_F(AnimatorTest, ACallerSettingAValueEveryFrameDoesNotGrowTheHistoryForever) {
    for (int i = 0; i < 5000; ++i) anim->SetBool("walk", i % 2 == 0);
    EXPECT_LE(anim->history().size(), 2 * Animator::kHistoryKept);
    EXPECT_EQ(anim->history().back(), "SetBool:walk=false");
    anim->ClearHistory();
    anim->DriveFloat("speed", 3);
    EXPECT_EQ(anim->GetFloat("speed"), 3);
    EXPECT_TRUE(anim->history().empty());
}

}  // namespace
}  // namespace tabby

#include "engine/anim/animator_speed_parameter.h"

namespace tabby {
namespace {

TEST_F(AnimatorTest, SpeedParameterFollowsHowFastTheObjectMovesOverTheGround) {
    auto* driver = go->AddComponent<AnimatorSpeedParameter>();
    // Without smoothing the parameter equals the latest frame's speed, so a single frame without
    // movement brings it to 0. The 0.3 climbed per frame must not add to the 3.
    driver->smoothing = 0;
    for (int i = 0; i < 30; ++i) {
        go->transform()->setPosition(go->transform()->position() + Vec3(0.05f, 0.3f, 0));  // 3 m/s across
        w.RunFrames(1);
    }
    EXPECT_NEAR(anim->GetFloat("speed"), 3, 0.01f) << "climbing does not count";
    w.RunFrames(1);
    EXPECT_NEAR(anim->GetFloat("speed"), 0, 0.01f);
}

}  // namespace
}  // namespace tabby
