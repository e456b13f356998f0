// Goal_Counter: the goal of the ball game. Each time its object becomes active it shows the
// goals needed. A ball (a collider tagged "Ball") entering the goal counts: the ball stops
// colliding, the ball kicked last is taken away, the goal animation and "Awesome" show; 1.5 s
// later the score shows, 3.5 s after that the goal animation goes and, once the goals needed
// are scored, the kick button goes, the win text shows and the level is complete 2 s later.
// The level completes once, however many goals are scored in the last five seconds.
//
// Designer-set fields:
//   Total_Goals               goals needed
//   TotalScore_text, Goals_text   the labels of the goals needed and scored
//   Win_text, awesome         shown at the win / at each goal
//   goal_anim                 the goal animation (optional)
//   ballshoot                 the kick (Ball_Shoot); its object's first child is the kick button
#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/level/content_rules.h"
#include "game/minigames/activities/ball_shoot.h"

namespace tabby::game {

class Goal_Counter : public Behaviour {
public:
    int Total_Goals = 0;
    int Goal = 0;
    Ref<Text> TotalScore_text;
    Ref<Text> Goals_text;
    Ref<GameObject> Win_text;
    Ref<GameObject> goal_anim;
    Ref<GameObject> awesome;
    Ref<Ball_Shoot> ballshoot;

    void Awake() override;
    void OnEnable() override;
    void OnTriggerEnter(Collider* other) override;
    void CheckRules(ContentRules& r) const;

    TABBY_COMPONENT(Goal_Counter,
                    FIELDS(Total_Goals, Goal, TotalScore_text, Goals_text, Win_text, goal_anim, awesome, ballshoot))

private:
    Routine GoalScored();
    bool won_ = false;
};

}  // namespace tabby::game
