// Patrol: the chase by distance with its hysteresis, the attack band, exit zones and the
// "escape" key, the catch (action list, cutscene, removal), hits and health, and a chaser that
// has lost its player or its agent.
#include "game/world/ai/patrol.h"

#include "engine/audio/audio_source.h"
#include "engine/nav/nav_mesh_agent.h"
#include "game/core/pref_keys.h"
#include "tests/game/world/ai/ai_fixture.h"

namespace tabby::game::testing {
namespace {

using State = Patrol::State;

// Drives a chaser through its states by placing the player at chosen distances and running single
// frames. The constructor builds the chaser, sets the distances (start 10, lose 20, attack 2) and
// runs two frames, so a test begins in Run with the player 30 away. Results are read from the
// state, the agent, the animator, the log and the stored ToStop and Escape keys. Where a chaser is
// removed, the tests hold a Ref to it, as the plain pointers dangle afterwards.
class PatrolTest : public ActorTest {
protected:
    PatrolTest() {
        // These are static and outlive the world of one test, so a chase or a failure left by the
        // test before would leak into this one.
        Patrol::ptrl.reset();
        Patrol::isChasing = false;
        Patrol::isFailed = false;
        Floor();
        chaser = Object("Neighbour", {0, 0, 0});
        chaser->AddComponent<NavMeshAgent>()->radius = 0.4f;
        TriggerBody(chaser, {0.8f, 1.8f, 0.8f});
        anim = chaser->AddComponent<Animator>();
        target = Object("Target", {30, 0, 0});
        patrol = chaser->AddComponent<Patrol>();
        patrol->player = Ref<Transform>(target->transform());
        patrol->StartChaseDistance = 10;
        patrol->LoseDistance = 20;
        patrol->AttackRange = 2;
        patrol->OtherFunctions.AddListener([this] { ++caughtCalls; });
        Frames(2);  // bake, first frame, Idle -> Run
    }
    // Puts the player `d` from the chaser along x and runs one frame (one physics step).
    void At(float d) {
        // The distance is taken from where the chaser is now, since it may have moved in earlier
        // frames.
        target->transform()->setPosition(chaser->transform()->position() + Vec3(d, 0, 0));
        Frames(1);
    }
    NavMeshAgent* agent() { return chaser->GetComponent<NavMeshAgent>(); }

    GameObject* chaser = nullptr;
    GameObject* target = nullptr;
    Animator* anim = nullptr;
    Patrol* patrol = nullptr;
    int caughtCalls = 0;
};

TEST_F(PatrolTest, ChasesWithinStartDistanceAndGivesUpBeyondLoseDistance) {
    EXPECT_EQ(patrol->AIState, State::Run);
    EXPECT_TRUE(log.contains(LogLevel::Error, "run"));
    EXPECT_FALSE(agent()->autoBraking);
    // 2.5 on the first frame, then 2 at once: with no destination it counts as arrived.
    EXPECT_FLOAT_EQ(agent()->speed, 2);

    At(9);
    EXPECT_EQ(patrol->AIState, State::Chase);
    EXPECT_TRUE(Patrol::isChasing);
    EXPECT_TRUE(log.contains("to chase"));
    EXPECT_FLOAT_EQ(agent()->speed, 5);
    EXPECT_FLOAT_EQ(agent()->stoppingDistance, 2);
    EXPECT_TRUE(anim->GetBool("Run"));

    // Fifteen is beyond the start distance of 10 but within the lose distance of 20: a running
    // chase goes on, though none would begin here.
    At(15);
    EXPECT_EQ(patrol->AIState, State::Chase);
    EXPECT_FALSE(Prefs::HasKey(PrefKeys::ToStop));

    // Stored by hand to show that being beyond the lose distance clears it.
    Prefs::SetInt(PrefKeys::Escape, 1);
    At(21);
    EXPECT_EQ(patrol->AIState, State::Run);
    EXPECT_FALSE(Patrol::isChasing);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::ToStop, 0), 1);
    // The fallback of 9 tells a stored 0 from a missing key.
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Escape, 9), 0);
    EXPECT_FLOAT_EQ(agent()->stoppingDistance, 0);
    EXPECT_TRUE(anim->GetBool("walking"));
    EXPECT_FALSE(anim->GetBool("Run"));
}

TEST_F(PatrolTest, AttacksBelowRangeAndResumesTheChaseOnlyBeyondTheBand) {
    At(9);
    ASSERT_EQ(patrol->AIState, State::Chase);
    // Below the attack range of 2, so the chase turns into an attack in the same frame.
    At(1.5f);
    EXPECT_EQ(patrol->AIState, State::Attack);
    EXPECT_TRUE(anim->GetBool("Shoot"));
    EXPECT_TRUE(log.contains("Heyyyyyaaaahhhhhhh"));
    EXPECT_TRUE(log.contains("inchase to attack"));
    // Both distances are above the attack range yet the attack holds, and 3.1 ends it. The gap
    // keeps a player who hovers around 2 from flipping the state back and forth.
    for (float d : {2.5f, 2.9f}) {
        At(d);
        EXPECT_EQ(patrol->AIState, State::Attack) << d;
    }
    At(3.1f);
    EXPECT_EQ(patrol->AIState, State::Chase);
    EXPECT_FALSE(anim->GetBool("Shoot"));
    EXPECT_TRUE(anim->GetBool("Run"));
    EXPECT_TRUE(log.contains("in chase attack"));
}

TEST_F(PatrolTest, AnExitZoneEndsTheChaseUntilThePlayerHasBeenFarAway) {
    At(9);
    ASSERT_EQ(patrol->AIState, State::Chase);
    auto* exit = Object("Exit zone", chaser->transform()->position(), "Exit");
    auto* box = exit->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = {3, 3, 3};
    // At 9 the chase would otherwise go on, so the change to Run comes from the zone and not from
    // the distance.
    At(9);
    EXPECT_EQ(patrol->AIState, State::Run);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Escape, 0), 1);
    Frames(1);  // the routine one frame later
    EXPECT_FALSE(Patrol::isChasing);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::ToStop, 0), 1);
    Destroy(exit);

    // Five is well inside the start distance, but the stored Escape key holds the chase back even
    // with the zone gone.
    for (int i = 0; i < 5; ++i) At(5);
    EXPECT_EQ(patrol->AIState, State::Run) << "escaped: no chase at 5";
    // Beyond the lose distance the key is reset to 0, and only then does a distance of 5 start a
    // chase again.
    At(25);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Escape, 9), 0);
    At(5);
    EXPECT_EQ(patrol->AIState, State::Chase);
}

TEST_F(PatrolTest, ACatchRunsTheActionsShowsTheCutsceneAndRemovesTheChaser) {
    auto* cutscene = Object("Catch cutscene", {50, 0, 50});
    cutscene->SetActive(false);
    patrol->neighbour_cutScene = Ref<GameObject>(cutscene);
    Destroy(target);
    // The cat starts 4 away, outside the chaser's volume, so that moving it in afterwards is a
    // fresh entry.
    auto* cat = Player(chaser->transform()->position() + Vec3(4, 0.4f, 0));
    patrol->player = Ref<Transform>(cat->transform());
    Ref<GameObject> alive(chaser);
    Frames(2);
    cat->transform()->setPosition(chaser->transform()->position() + Vec3(0.3f, 0.4f, 0));
    Frames(2);
    EXPECT_EQ(caughtCalls, 1);
    EXPECT_TRUE(log.contains("tag Player"));
    EXPECT_TRUE(cutscene->activeSelf());
    // The cutscene was built at (50, 0, 50), so being near the chaser shows that it was moved
    // there as well as switched on.
    EXPECT_NEAR(glm::distance(cutscene->transform()->position(), chaser->transform()->position()), 0, 0.05f);
    EXPECT_FLOAT_EQ(agent()->speed, 0);
    EXPECT_TRUE(patrol->caught());

    // The cat walks out and in again: a caught chaser reacts no more.
    cat->transform()->setPosition(chaser->transform()->position() + Vec3(5, 0.4f, 0));
    Frames(3);
    cat->transform()->setPosition(chaser->transform()->position() + Vec3(0.2f, 0.4f, 0));
    Frames(3);
    EXPECT_EQ(caughtCalls, 1);

    // About three seconds after the catch the cutscene is hidden, the failure flag is set and the
    // chaser is destroyed, so from here on only `alive` may be asked about it.
    Seconds(3.1);
    EXPECT_FALSE(cutscene->activeSelf());
    EXPECT_TRUE(Patrol::isFailed);
    EXPECT_TRUE(log.contains("failed value True"));
    EXPECT_FALSE(alive);
}

TEST_F(PatrolTest, HealthDecidesWhichHitKills) {
    auto* sound = Object("DeathSound", {0, 0, 0});
    auto* source = sound->AddComponent<AudioSource>();
    source->playOnAwake = false;
    // A start of 100 dies from the first hit, while 150 survives it and dies from the second.
    for (int startHealth : {100, 150}) {
        SCOPED_TRACE(startHealth);
        Ref<GameObject> alive(chaser);
        patrol->health = startHealth;
        patrol->OnHit();
        EXPECT_TRUE(anim->GetBool("OnHit"));
        if (startHealth > 100) {
            EXPECT_FALSE(patrol->isDead);
            patrol->OnHit();
        }
        EXPECT_TRUE(patrol->isDead);
        // No frame has run since the hit, so the animator may have been told to play Death without
        // being in that state yet; either one counts.
        EXPECT_TRUE(anim->IsInState("Death") || anim->history().back() == "Play:Death");
        EXPECT_FALSE(chaser->GetComponent<BoxCollider>()->enabled());
        EXPECT_TRUE(log.contains("hideeee"));
        Frames(1);
        EXPECT_TRUE(alive) << "the body stays for 5 s";
        Seconds(5.1);
        EXPECT_FALSE(alive);
        // The first chaser is destroyed by now. All three pointers must move to the new one before
        // the next round uses them.
        if (startHealth == 100) {  // a second chaser for the next round
            chaser = Object("Neighbour 2", {0, 0, 0});
            chaser->AddComponent<NavMeshAgent>();
            TriggerBody(chaser, {0.8f, 1.8f, 0.8f});
            anim = chaser->AddComponent<Animator>();
            patrol = chaser->AddComponent<Patrol>();
            patrol->player = Ref<Transform>(target->transform());
            Frames(2);
        }
    }
}

TEST_F(PatrolTest, WithoutItsPlayerOrItsAgentTheChaserStandsStillAndLogsOnce) {
    At(9);
    ASSERT_EQ(patrol->AIState, State::Chase);
    Destroy(target);
    // Whatever the loss itself logs comes out in this frame and is cleared, so the next hundred
    // frames must be silent.
    Frames(1);
    log.clear();
    Frames(100);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(patrol->AIState, State::Chase);

    auto* lone = Object("No agent", {10, 0, 10});
    auto* p = lone->AddComponent<Patrol>();
    auto* t = Object("Lone target", {12, 0, 10});
    p->player = Ref<Transform>(t->transform());
    p->StartChaseDistance = 10;
    p->LoseDistance = 20;
    Frames(100);
    EXPECT_EQ(log.count("has no NavMeshAgent"), 1);
    // The target is 2 away, within the start distance, so the state still changes to Chase even
    // though nothing can move the chaser.
    EXPECT_EQ(p->AIState, State::Chase);
}

TEST_F(PatrolTest, RetrieveVisitsTheWaypointsInTurn) {
    auto* a = Object("A", {5, 0, 0});
    auto* b = Object("B", {-5, 0, 5});
    patrol->points = {Ref<Transform>(a->transform()), Ref<Transform>(b->transform())};
    patrol->AIState = State::Retrieve;
    // destPoint holds the next waypoint, not the current one: going to A sets 1, going to B wraps
    // to 0, going to A again sets 1. The destination is therefore A, at x = 5, when the loop ends.
    for (int expected : {1, 0, 1}) {
        Frames(1);
        EXPECT_EQ(patrol->destPoint, expected);
    }
    EXPECT_NEAR(agent()->destination().x, 5, 1e-4f);
    // With no points there is no index to advance to, and a wrap by a size of zero would be
    // undefined, so destPoint must stay as it is.
    patrol->points.clear();
    patrol->destPoint = 0;
    Frames(3);
    EXPECT_EQ(patrol->destPoint, 0);
}

}  // namespace
}  // namespace tabby::game::testing
