// Content checks of the activity scenes: the references, waits and lists each one cannot play
// without (their CheckRules; the components log the same mistakes when they wake).
#include "game/level/content_rules.h"
#include "game/minigames/activities/ball_shoot.h"
#include "game/minigames/activities/breakfast_cooking_scene.h"
#include "game/minigames/activities/cutscene_cleaning_dust.h"
#include "game/minigames/activities/eating_mechanism.h"
#include "game/minigames/activities/eating_scene.h"
#include "game/minigames/activities/goal_counter.h"
#include "game/minigames/activities/mouse_catching.h"
#include "game/minigames/activities/online_shopping_scene.h"
#include "game/minigames/activities/ultrasoundscene.h"

namespace tabby::game {
namespace {

const ContentRulesCheck<eating_mechanism> eatCheck("eating_mechanism");
const ContentRulesCheck<cutscene_cleaning_dust> cleanCheck("cutscene_cleaning_dust");
const ContentRulesCheck<eating_scene> petCheck("eating_scene");
const ContentRulesCheck<Breakfast_cooking_scene> cookCheck("Breakfast_cooking_scene");
const ContentRulesCheck<online_shopping_scene> shopCheck("online_shopping_scene");
const ContentRulesCheck<Ball_Shoot> kickCheck("Ball_Shoot");
const ContentRulesCheck<Goal_Counter> goalCheck("Goal_Counter");
const ContentRulesCheck<ultrasoundscene> vetCheck("ultrasoundscene");
const ContentRulesCheck<mouse_catching> mouseCheck("mouse_catching");

}  // namespace
}  // namespace tabby::game
