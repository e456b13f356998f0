// Countdowns, health and revive against the gameplay controller.
#include "engine/anim/animator.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/third_person_controller.h"
#include "game/level/action_script.h"
#include "game/level/countdown_format.h"
#include "game/level/health_handler.h"
#include "game/level/revive_handler.h"
#include "game/level/time_script.h"
#include "game/level/time_script_cat.h"
#include "level_fixture.h"

namespace tabby::game::testing {
namespace {

// Runs countdowns and the cat's health against a started level and checks when each makes the
// controller fail it. A countdown loses one per second and fails the level at zero; health loses 7
// per hurdle hit and, once used up, leads after two seconds to the failure or, if offered, to the
// revive panel. Reviving adds 50 to whatever health is left and sets the clock running again. The
// helpers wire components on switched-off objects, so activation finds its references in place.
class Timers : public LevelTest {
protected:
    // The countdown is returned switched off, unlike the cat below. The caller can still change
    // fields such as Stop and must activate the object itself, which starts the clock.
    TimeScript* MakeCountdown(float seconds, bool mmss) {
        auto* go = world.CreateObject("Countdown");
        go->SetActive(false);
        auto* t = go->AddComponent<TimeScript>();
        t->TimerText = Ref<Text>(world.CreateObject("TimerText", go->transform())->AddComponent<Text>());
        t->TimerVal = seconds;
        t->mm_ss = mmss;
        return t;
    }
    // The health component on a cat with an animator, a hurt sound and the level's hint objects.
    Health_Handler* MakeCat() {
        auto* cat = world.CreateObject("Cat");
        cat->SetActive(false);
        cat->AddComponent<ThirdPersonController>();
        auto* h = cat->AddComponent<Health_Handler>();
        h->cat_anim = Ref<Animator>(cat->AddComponent<Animator>());
        auto* sound = cat->AddComponent<AudioSource>();
        // With automatic play off, a playing sound in a test can only have been started by a hit.
        sound->playOnAwake = false;
        auto* clip = new AudioClip();
        clip->length = 1;
        clips.emplace_back(clip);
        sound->clip = Ref<AudioClip>(clip);
        h->fail_sound = Ref<AudioSource>(sound);
        h->Health_filler = Ref<Image>(world.CreateObject("HealthFill")->AddComponent<Image>());
        h->food_thought = Ref<GameObject>(world.CreateObject("FoodThought"));
        h->foods = Ref<GameObject>(world.CreateObject("Foods"));
        auto* stars = world.CreateObject("Stars");
        stars->SetActive(false);
        h->star_particles = Ref<GameObject>(stars);
        cat->SetActive(true);
        return h;
    }
    // Only the other object is filled in; its tag is what separates a hurdle from a harmless
    // contact.
    static Collision HitBy(GameObject* other) {
        Collision c;
        c.gameObject = other;
        return c;
    }
};

TEST(CountdownFormat, MinutesAndSecondsAndPlainNumbers) {
    float m, s;
    // 125 s is 2 full minutes and 5 s left over, and each part is padded to two digits: 02:05.
    SplitMinutesSeconds(125, m, s);
    EXPECT_EQ(FormatMinutesSeconds(m, s), "02:05");
    SplitMinutesSeconds(89, m, s);
    EXPECT_EQ(FormatMinutesSeconds(m, s), "01:29");
    SplitMinutesSeconds(0, m, s);
    EXPECT_EQ(FormatMinutesSeconds(m, s), "00:00");
    SplitMinutesSeconds(-1, m, s);  // floor of the minutes, remainder with the value's sign
    EXPECT_EQ(m, -1.f);
    EXPECT_EQ(s, -1.f);
    EXPECT_EQ(FormatMinutesSeconds(m, s), "-01:-01");
    EXPECT_EQ(FormatPlainNumber(90), "90");
    EXPECT_EQ(FormatPlainNumber(89.5f), "89.5");
    EXPECT_EQ(FormatPlainNumber(-1), "-1");
}

TEST_F(Timers, A90SecondCountdownTurnsRedAt29AndFailsWithinHalfASecondOfZero) {
    auto* c = LoadAndStart();
    auto* t = MakeCountdown(90, true);
    t->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_EQ(t->TimerText->text, "90") << "the first frame shows the plain value";
    // The step is one second's share of the starting time, here 1/90.
    EXPECT_NEAR(t->val, 1.f / 90.f, 1e-7);
    Seconds(1);
    EXPECT_EQ(t->TimerText->text, "01:29");
    Seconds(59);
    // At 30 the text is still white and one second later, at 29, it is red, so the limit itself
    // does not yet count as low.
    EXPECT_EQ(t->TimerText->text, "00:30");
    EXPECT_EQ(t->TimerText->color, (Color{1, 1, 1, 1}));
    Seconds(1);
    EXPECT_EQ(t->TimerText->text, "00:29");
    EXPECT_EQ(t->TimerText->color, (Color{1, 0, 0, 1}));
    Seconds(28.9);
    EXPECT_EQ(t->TimerText->text, "00:01");
    EXPECT_FALSE(c->level_fail->activeSelf());
    // This brings the clock to 90.05 s and the text to zero, but failing is checked separately and
    // can come up to half a second later. The panel is therefore expected only after another 0.5
    // s.
    Seconds(0.15);
    EXPECT_EQ(t->TimerText->text, "00:00");
    Seconds(0.5);
    EXPECT_TRUE(c->level_fail->activeSelf());
    EXPECT_EQ(CountEvent("Level_Failed_1"), 1);
}

TEST_F(Timers, AHeldCountdownNeitherCountsNorShowsButStillFails) {
    auto* c = LoadAndStart();
    auto* t = MakeCountdown(20, false);
    t->Stop = true;
    t->gameObject()->SetActive(true);
    Seconds(3);
    EXPECT_EQ(t->TimerVal, 20.f);
    EXPECT_EQ(t->TimerText->text, "20");
    EXPECT_FALSE(c->level_fail->activeSelf());
    // Stop holds the counting but not the check for zero. Setting the value by hand fails the
    // level although the clock never ran.
    t->TimerVal = 0;
    Seconds(0.55);
    EXPECT_TRUE(c->level_fail->activeSelf());
}

TEST_F(Timers, ACountdownResumesFromWhatIsLeftAndReEnablingDoesNotDoubleIt) {
    LoadAndStart();
    auto* go = world.CreateObject("CatCountdown");
    go->SetActive(false);
    auto* panel = world.CreateObject("TimerPanel");
    panel->SetActive(false);
    auto* t = go->AddComponent<TimeScript_cat>();
    t->TimerText = Ref<Text>(world.CreateObject("Label", go->transform())->AddComponent<Text>());
    t->TimerVal = 50;
    t->Timer_obj = Ref<GameObject>(panel);
    go->SetActive(true);
    EXPECT_TRUE(panel->activeSelf());
    Seconds(3.05);
    EXPECT_EQ(t->TimerVal, 47.f);
    EXPECT_EQ(t->TimerText->text, "47");
    go->SetActive(false);
    Seconds(5);
    EXPECT_EQ(t->TimerVal, 47.f);
    go->SetActive(true);
    // Switching the component off and on inside an active object could start a second clock beside
    // the one from activation. Two clocks would take 4 s off in the next 2.05 s and leave 43
    // instead of 45.
    t->setEnabled(false);
    t->setEnabled(true);
    Seconds(2.05);
    EXPECT_EQ(t->TimerVal, 45.f) << "one clock, one second per second";
}

TEST_F(Timers, FifteenHurdlesFailTheLevelTwoSecondsAfterTheLast) {
    auto* c = LoadAndStart();
    auto* h = MakeCat();
    auto* hurdle = world.CreateObject("Rock");
    hurdle->setTag("Hurdle");
    auto* floor = world.CreateObject("Floor");
    // Health starts at 100 and each hit costs 7, so 14 hits leave 100 - 98 = 2. The floor contact
    // changes neither the health nor the number of hurt pop-ups.
    for (int i = 0; i < 14; ++i) h->OnCollisionEnter(HitBy(hurdle));
    h->OnCollisionEnter(HitBy(floor));  // other contacts cost nothing
    EXPECT_EQ(h->Health, 2);
    EXPECT_EQ(c->Hurt_panel->transform()->childCount(), 14);
    EXPECT_TRUE(h->star_particles->activeSelf());
    EXPECT_TRUE(h->fail_sound->isPlaying());
    EXPECT_NE(std::find(h->cat_anim->history().begin(), h->cat_anim->history().end(), "SetTrigger:death"),
              h->cat_anim->history().end());
    h->OnCollisionEnter(HitBy(hurdle));
    // Health is not held at zero: 2 - 7 gives -5, and reviving later counts from that value. Only
    // the bar stops at 0.
    EXPECT_EQ(h->Health, -5);
    EXPECT_EQ(h->Health_filler->fillAmount, 0.f);
    Seconds(1.9);
    EXPECT_FALSE(c->level_fail->activeSelf());
    Seconds(0.2);
    EXPECT_TRUE(c->level_fail->activeSelf());
    EXPECT_NEAR(Time::timeScale(), 0.00001f, 1e-9);
    // At this time scale the controller's end-of-level countdown never starts in practice.
    Seconds(5);
    EXPECT_FALSE(c->rewarded_interstitial_dialoug->activeSelf());
}

// With the revive offer, health running out opens the revive panel over the frozen game; later
// contacts at zero health queue no second failure behind it; after a revive the next time health
// runs out fails the level.
TEST_F(Timers, RunningOutOfHealthOffersTheReviveOnce) {
    auto* c = LoadAndStart();
    auto* h = MakeCat();
    h->offerRevive = true;
    auto* hurdle = world.CreateObject("Rock");
    hurdle->setTag("Hurdle");
    h->Health = 3;
    h->OnCollisionEnter(HitBy(hurdle));
    Seconds(1);
    // The first hit took health from 3 to -4 and this one takes it to -11. It still costs health,
    // which is why the revive below gives -11 + 50 = 39.
    h->OnCollisionEnter(HitBy(hurdle));  // still at zero health: no second failure queued
    Seconds(1.05);
    EXPECT_TRUE(c->Revive_panel->activeSelf());
    EXPECT_FALSE(c->level_fail->activeSelf());
    EXPECT_NEAR(Time::timeScale(), 0.00001f, 1e-9);

    auto* revive = world.CreateObject("ReviveButtons")->AddComponent<Revive_Handler>();
    revive->Revive_Now();
    EXPECT_EQ(h->Health, 39);
    // A failure queued by the second hit would have come due two seconds after it. Waiting 3 s
    // after the revive would bring it to light.
    Seconds(3);
    EXPECT_FALSE(c->level_fail->activeSelf()) << "nothing queued fails the revived level";
    EXPECT_FALSE(c->Revive_panel->activeSelf());

    h->Health = 1;
    h->OnCollisionEnter(HitBy(hurdle));
    Seconds(2.05);
    EXPECT_FALSE(c->Revive_panel->activeSelf()) << "offered once";
    EXPECT_TRUE(c->level_fail->activeSelf());
}

// A food bowl: an action script whose list makes the cat eat and takes the bowl away.
TEST_F(Timers, AFoodBowlFeedsTheCatOnce) {
    LoadAndStart();
    auto* h = MakeCat();
    h->Health = 30;
    auto* bowl = world.CreateObject("Bowl", h->foods->transform());
    auto* action = bowl->AddComponent<action_Script>();
    // Entries are called by name on their target, in this case first the eating and then the
    // switch-off of the bowl. The health arrives 5 s later although the bowl is already off, so
    // the wait does not depend on the bowl.
    action->OtherFunctions.Add(h, "food_eating");
    action->OtherFunctions.Add(bowl, "SetActive", false);
    auto* cat = h->gameObject();
    cat->setTag("Player");
    auto* catCollider = cat->AddComponent<BoxCollider>();
    action->OnTriggerEnter(world.CreateObject("Ball")->AddComponent<BoxCollider>());
    EXPECT_TRUE(bowl->activeSelf()) << "only the player eats";
    action->OnTriggerEnter(catCollider);
    EXPECT_FALSE(bowl->activeSelf());
    Seconds(5.1);
    EXPECT_EQ(h->Health, 40);
}

TEST_F(Timers, TheStarsGoAfterTwoSecondsAndTheFoodHintShowsAtFortyOrLess) {
    LoadAndStart();
    auto* h = MakeCat();
    auto* hurdle = world.CreateObject("Rock");
    hurdle->setTag("Hurdle");
    Frames(1);
    EXPECT_FALSE(h->food_thought->activeSelf());
    EXPECT_FALSE(h->foods->activeSelf());
    h->OnCollisionEnter(HitBy(hurdle));
    Seconds(2.05);
    EXPECT_FALSE(h->star_particles->activeSelf());
    // 40 is the highest value that shows the hint. One frame is enough, because the cat compares
    // its health as frames run.
    h->Health = 40;
    Frames(1);
    EXPECT_TRUE(h->food_thought->activeSelf());
    EXPECT_TRUE(h->foods->activeSelf());
}

TEST_F(Timers, EatingGivesTenFiveSecondsLaterWithoutUpperBound) {
    LoadAndStart();
    auto* h = MakeCat();
    h->Health = 95;
    h->food_eating();
    Seconds(4.9);
    EXPECT_EQ(h->Health, 95);
    Seconds(0.2);
    // Eating may push health past 100: 95 + 10 = 105. The bar is limited to 1, so it cannot show
    // the surplus.
    EXPECT_EQ(h->Health, 105);
    EXPECT_EQ(h->Health_filler->fillAmount, 1.f);
    EXPECT_NE(std::find(h->cat_anim->history().begin(), h->cat_anim->history().end(), "SetTrigger:eat"),
              h->cat_anim->history().end());
}

TEST_F(Timers, TheModeSpeedsThePlayerUpInModesOneAndThree) {
    for (auto [mode, expected] : {std::pair{1, 1.8f}, {2, 1.0f}, {3, 1.8f}, {0, 1.0f}}) {
        // The stored mode must be written before the cat is made, since the speed is settled on
        // activation. Modes 0 and 2 keep the normal speed.
        Prefs::SetInt("mode", mode);
        auto* h = MakeCat();
        EXPECT_EQ(h->GetComponent<ThirdPersonController>()->MoveSpeedMultiplier, expected) << mode;
    }
    // Later cats do not replace the first as the shared instance, the reverse of the story level
    // definition, where the newest one takes over.
    EXPECT_EQ(Health_Handler::instance->gameObject(), world.Find("Cat")) << "the first one created stays";
}

TEST_F(Timers, ReviveAtMinusFiveGivesFortyFiveAndAHalfBar) {
    auto* c = LoadAndStart();
    auto* h = MakeCat();
    h->Health = -5;
    c->Revive_panel->SetActive(true);
    Time::setTimeScale(0.00001f);
    auto* revive = world.CreateObject("ReviveButtons")->AddComponent<Revive_Handler>();
    revive->Revive_Now();
    EXPECT_EQ(h->Health, 45);
    // The bar is set to exactly half and not to the share of the new health, which would be 0.45.
    EXPECT_EQ(h->Health_filler->fillAmount, 0.5f);
    EXPECT_EQ(Time::timeScale(), 1.f);
    EXPECT_FALSE(c->Revive_panel->activeSelf());

    c->Revive_panel->SetActive(true);
    revive->Not_now();
    EXPECT_TRUE(c->level_fail->activeSelf());
    EXPECT_FALSE(c->Revive_panel->activeSelf());
}

TEST_F(Timers, ReviveByRewardedVideoOnlyWhenWatched) {
    MakeAds();
    auto* c = LoadAndStart();
    auto* h = MakeCat();
    h->Health = 0;
    auto* revive = world.CreateObject("ReviveButtons")->AddComponent<Revive_Handler>();
    // An ad may not be ready at the first request, so the request is repeated every half second,
    // up to 20 times or about 10 s.
    for (int i = 0; i < 20 && !ads.CurrentShownAd(); ++i) {
        revive->Show_Rewarded_ad();
        if (!ads.CurrentShownAd()) Seconds(0.5);
    }
    ASSERT_TRUE(ads.CurrentShownAd());
    ads.Close();  // closed early: nothing
    // The result of the ad reaches the game over the next frames, so health is checked only after
    // them. Closing without the reward leaves it at 0; the rewarded round below gives 0 + 50.
    Frames(3);
    EXPECT_EQ(h->Health, 0);
    Seconds(2);
    for (int i = 0; i < 20 && !ads.CurrentShownAd(); ++i) {
        revive->Show_Rewarded_ad();
        if (!ads.CurrentShownAd()) Seconds(0.5);
    }
    ASSERT_TRUE(ads.CurrentShownAd());
    ads.Reward();
    ads.Close();
    Frames(3);
    EXPECT_EQ(h->Health, 50);
    (void)c;
}

}  // namespace
}  // namespace tabby::game::testing
