// Patrol: a hostile character (the neighbour) that moves on the navigation mesh. It notices the
// player within StartChaseDistance, chases at ChaseSpeed, strikes an attack pose within
// AttackRange (resuming the chase only beyond AttackRange + 1), gives up beyond LoseDistance or
// when it runs into a trigger tagged "Exit" (then no chase starts again until the player has
// been farther than LoseDistance), and ends the attempt when it touches the player: the
// designer's action list reports the catch, the catch cutscene shows at the chaser's place for
// 3 s, and the chaser removes itself. Everything it tells the rest of the game goes through the
// stored keys "escape" and "toStop", the flags isChasing and isFailed, and OtherFunctions.
//
// Designer-set fields:
//   player                 the player's body (without it the chaser stands still)
//   StartChaseDistance, LoseDistance, AttackRange, ChaseSpeed [5], health [100]
//   points                 waypoints, visited in turn in the Retrieve state
//   neighbour_cutScene     the catch cutscene object, inactive until a catch
//   OtherFunctions         run once when the player is caught
//   AIState [Idle]         the starting state
// Needs on its object: a NavMeshAgent, a trigger BoxCollider with a kinematic Rigidbody (so
// contacts with the player and exit zones report), optionally an Animator ("walking", "Run",
// "Shoot", "Idle", "OnHit", state "Death"). The death sequence plays the sound of the scene
// object named "DeathSound".
#pragma once
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/nav/nav_mesh_agent.h"

namespace tabby::game {

class Patrol : public Behaviour {
public:
    enum class State { Idle = 0, walk = 1, Run = 2, Attack = 3, Die = 4, Chase = 5, Retrieve = 6 };
    enum class EnemyType { Melee = 0, Range = 1 };

    static inline Ref<Patrol> ptrl;  // the first Patrol created in the process
    std::vector<Ref<Transform>> points;
    int destPoint = 0;
    Ref<NavMeshAgent> agent;
    float StartChaseDistance = 0;
    float LoseDistance = 0;
    float AttackRange = 0;
    int health = 100;
    float WalkSpeed = 2.5f;
    float ChaseSpeed = 5;
    Color RayColor = Color::White();
    Ref<Animator> Anim;
    static inline bool isChasing = false;
    static inline bool isFailed = false;
    Ref<GameObject> neighbour_cutScene;
    Ref<Transform> player;
    ActionList OtherFunctions;
    EnemyType enemytype = EnemyType::Melee;
    State AIState = State::Idle;
    bool isDead = false;

    void FindState();
    void Chase();
    void OnHit();
    void stop_chasing();
    void Retrieve();
    void RangeAttacks();
    void MeleeAttacks() {}
    void CallOtherFunctions() { OtherFunctions.Invoke(); }

    // True from the catch on: the chaser no longer reacts to anything.
    bool caught() const { return caught_; }

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider* other) override;

    TABBY_COMPONENT(Patrol,
                    FIELDS(points, destPoint, agent, StartChaseDistance, LoseDistance, AttackRange, health, WalkSpeed,
                           ChaseSpeed, RayColor, Anim, neighbour_cutScene, player, OtherFunctions, enemytype, AIState,
                           isDead),
                    METHODS(FindState, Chase, OnHit, stop_chasing, Retrieve, RangeAttacks, MeleeAttacks,
                            CallOtherFunctions))

private:
    void Step();
    void Caught();
    Routine stop_chasing_outside();
    Routine wait_for_fail_cutScene();
    // The agent, or null (reported once) when the object has none.
    NavMeshAgent* Agent();
    bool caught_ = false;
    bool reportedNoAgent_ = false;
};

}  // namespace tabby::game
