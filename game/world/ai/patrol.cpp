/*
 * Each physics step, FixedUpdate runs Step, which picks a state from the distance to the player,
 * and then FindState, which acts on that state within the same step. Trigger contacts and hits
 * arrive outside this loop: an exit forces the Run state, while a catch sets caught_ and a death
 * sets isDead, and either flag stops the loop. The stored Escape key links the two sides, since
 * the exit contact sets it, the Run case reads it before starting a chase, and Step clears it once
 * the player is far enough away.
 */
#include "game/world/ai/patrol.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/prefs/prefs.h"
#include "game/core/pref_keys.h"
#include "game/world/ai/internal/animator_calls.h"

namespace tabby::game {

namespace {
constexpr float kStartSpeed = 2.5f;    // agent speed set on the first frame
constexpr float kArrivedSpeed = 2.0f;  // speed once the last destination is reached
constexpr float kArrivedWithin = 0.5f;
constexpr float kAttackBand = 1.0f;  // the attack holds until this far beyond AttackRange
constexpr double kCatchCutsceneSeconds = 3;
constexpr double kDeathRemovalSeconds = 5;
}  // namespace

void Patrol::Awake() {
    if (!ptrl) ptrl = Ref<Patrol>(this);
}

void Patrol::Start() {
    // A reference filled in beforehand is kept; the lookup on this object covers only an empty
    // one.
    if (!agent) agent = Ref<NavMeshAgent>(gameObject()->GetComponent<NavMeshAgent>());
    if (!Anim) Anim = Ref<Animator>(gameObject()->GetComponent<Animator>());
    if (NavMeshAgent* a = Agent()) {
        a->autoBraking = false;
        a->speed = kStartSpeed;
    }
}

// Callers must handle null. The states still change without an agent, except that Chase cannot
// become Attack, because that test reads the agent's stoppingDistance.
NavMeshAgent* Patrol::Agent() {
    if (NavMeshAgent* a = agent.get()) return a;
    if (!reportedNoAgent_) LogError("Patrol on '" + gameObject()->name() + "' has no NavMeshAgent: it cannot move");
    reportedNoAgent_ = true;
    return nullptr;
}

void Patrol::FixedUpdate() {
    if (isDead || caught_ || !player) return;
    Step();
}

void Patrol::Step() {
    NavMeshAgent* a = Agent();
    // This is the full 3D distance, so a height difference counts towards every range below.
    const float d = glm::distance(transform()->position(), player->position());
    switch (AIState) {
        case State::Idle:
            AIState = State::Run;
            isChasing = false;
            // LogError serves as a trace of state changes here and in the cases below; it does not
            // mark a failure.
            LogError("run");
            break;
        case State::Run:
            if (d < StartChaseDistance && Prefs::GetInt(PrefKeys::Escape, 0) != 1) {
                AIState = State::Chase;
                if (a) {
                    // The Chase case compares the distance with this value to decide when to
                    // attack, so it has to be set on entering the chase.
                    a->stoppingDistance = AttackRange;
                    a->speed = ChaseSpeed;
                }
                isChasing = true;
                LogError("to chase");
            }
            break;
        case State::Chase:
            // The agent's destination is not cleared, so it heads on to the player's last followed
            // position at chase speed until FindState sees it arrive and slows it.
            if (d > LoseDistance) {
                if (a) a->stoppingDistance = 0;
                AIState = State::Run;
                LogError("to stop");
                isChasing = false;
                Prefs::SetInt(PrefKeys::ToStop, 1);
                SetAnimBool(Anim, "walking", true);
                SetAnimBool(Anim, "Run", false);
            } else if (a && d < a->stoppingDistance) {
                AIState = State::Attack;
                SetAnimBool(Anim, "Shoot", true);
                SetAnimBool(Anim, "Run", false);
                LogError("Heyyyyyaaaahhhhhhh");
                LogError("inchase to attack");
            }
            break;
        case State::Attack:
            // The gap between the two limits keeps the state from flickering at the edge. With
            // AttackRange 2, the attack starts below 2 and the chase resumes only above 3; at 2.5
            // nothing changes.
            if (d < AttackRange) {
                LogError("inattack");
            } else if (d > AttackRange + kAttackBand) {
                LogError("in chase attack");
                AIState = State::Chase;
                SetAnimBool(Anim, "Shoot", false);
                SetAnimBool(Anim, "Run", true);
                Chase();
            }
            break;
        default:
            break;
    }
    // Checked in every state and after the switch, so a chase blocked by Escape can start on the
    // next step at the earliest.
    if (d > LoseDistance) Prefs::SetInt(PrefKeys::Escape, 0);
    // Runs after the switch so that a chase begun in this step already gets its destination.
    FindState();
}

void Patrol::FindState() {
    NavMeshAgent* a = Agent();
    switch (AIState) {
        case State::Retrieve:
            Retrieve();
            break;
        case State::Chase:
            // The player moves, so the destination is set again on each step of the chase.
            if (a && player) a->SetDestination(player->position());
            Chase();
            break;
        case State::Run:
            // While a path is still pending, the remaining distance says nothing about arrival, so
            // that is tested first.
            if (a && !a->pathPending() && a->remainingDistance() < kArrivedWithin) {
                a->speed = kArrivedSpeed;
                SetAnimBool(Anim, "walking", true);
                SetAnimBool(Anim, "Run", false);
            }
            break;
        default:
            break;
    }
}

// Handles the animation only; the movement comes from the destination set in FindState.
void Patrol::Chase() { RestartAnimWithBool(Anim, "Run", true); }

void Patrol::stop_chasing() {
    if (NavMeshAgent* a = Agent()) a->stoppingDistance = 0;
    RestartAnimWithBool(Anim, "walking", true);
}

void Patrol::Retrieve() {
    // Besides having nothing to visit, an empty list would make the modulo below divide by zero.
    if (points.empty()) return;
    if (destPoint < 0 || destPoint >= int(points.size())) destPoint = 0;
    NavMeshAgent* a = Agent();
    if (Transform* p = points[size_t(destPoint)].get(); p && a) a->SetDestination(p->position());
    // Wraps round: with 3 points, index 2 is followed by 0. The index advances even when the
    // waypoint's reference is empty.
    destPoint = (destPoint + 1) % int(points.size());
}

void Patrol::RangeAttacks() {
    if (!player) return;
    Vec3 at = player->position();
    // Taking its own height keeps the character upright: it turns towards the player without
    // tilting up or down.
    at.y = transform()->position().y;
    transform()->LookAt(at);
}

//---- Contacts -------------------------------------------------------------------------------

void Patrol::OnTriggerEnter(Collider* other) {
    if (isDead || caught_ || !other) return;
    const std::string& tag = other->tag();
    if (tag == "Exit") {
        if (NavMeshAgent* a = Agent()) a->stoppingDistance = 0;
        AIState = State::Run;
        LogError("to stop");
        // Without this the Run case could start a new chase on the next step, as the player may
        // still be within StartChaseDistance.
        Prefs::SetInt(PrefKeys::Escape, 1);
        SetAnimBool(Anim, "Idle", true);
        SetAnimBool(Anim, "Run", false);
        StartRoutine(stop_chasing_outside());
    } else if (tag == "Player") {
        LogError("tag " + tag);
        Caught();
    }
}

Routine Patrol::stop_chasing_outside() {
    // The idle pose set by the exit contact holds until the next frame; then walking takes over
    // and isChasing is cleared.
    co_await NextFrame();
    LogError("to stop");
    isChasing = false;
    Prefs::SetInt(PrefKeys::ToStop, 1);
    SetAnimBool(Anim, "walking", true);
    SetAnimBool(Anim, "Idle", false);
    FindState();
}

void Patrol::Caught() {
    // One catch per chaser: it stops reacting from here on.
    caught_ = true;
    // The speed stays 0 because caught_ already keeps Step from running and raising it again.
    if (NavMeshAgent* a = Agent()) a->speed = 0;
    SetAnimBool(Anim, "Idle", true);
    SetAnimBool(Anim, "Run", false);
    OtherFunctions.Invoke();
    if (GameObject* cut = neighbour_cutScene.get()) {
        // Moved before it is activated, so the cutscene never shows at its old place.
        cut->transform()->setPosition(transform()->position());
        cut->SetActive(true);
    }
    StartRoutine(wait_for_fail_cutScene());
}

Routine Patrol::wait_for_fail_cutScene() {
    co_await WaitSeconds(kCatchCutsceneSeconds);
    if (neighbour_cutScene) neighbour_cutScene->SetActive(false);
    // The flag is static, so it outlives the object destroyed just below.
    isFailed = true;
    LogError(std::string("failed value ") + (isFailed ? "True" : "False"));
    Destroy(this);
    Destroy(gameObject());
}

//---- Hits -----------------------------------------------------------------------------------

void Patrol::OnHit() {
    if (isDead) return;
    SetAnimTrigger(Anim, "OnHit");
    // Each hit costs 100: the default health of 100 falls to one hit, while 250 takes three (150,
    // 50, -50).
    health -= 100;
    if (health > 0) return;
    // Set at once because the object stays for 5 more seconds; the flag blocks further hits,
    // contacts and steps meanwhile.
    isDead = true;
    if (auto* box = gameObject()->GetComponent<BoxCollider>()) box->setEnabled(false);
    if (Animator* anim = Anim.get()) anim->Play("Death");
    if (World* w = gameObject()->world())
        if (GameObject* s = w->Find("DeathSound"))
            if (auto* src = s->GetComponent<AudioSource>()) src->Play();
    LogError("hideeee");
    Destroy(gameObject(), float(kDeathRemovalSeconds));
    Destroy(this);
}

}  // namespace tabby::game
