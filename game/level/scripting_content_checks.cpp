// Content checks of the level scripting components: the references, waits and lists each one
// cannot play without (their CheckRules; the components log the same mistakes when they wake).
#include "game/level/activate_pick_up_button.h"
#include "game/level/content_rules.h"
#include "game/level/controls_switching.h"
#include "game/level/disable_objectswith_levels.h"
#include "game/level/entering_trigger.h"
#include "game/level/exit_trigger.h"
#include "game/level/hint.h"
#include "game/level/level1_dad_handler.h"
#include "game/level/object_handler.h"
#include "game/level/player_rotation.h"
#include "game/level/tuturiol_controls.h"

namespace tabby::game {
namespace {

const ContentRulesCheck<object_handler> stepCheck("object_handler");
const ContentRulesCheck<entering_trigger> enteringCheck("entering_trigger");
const ContentRulesCheck<exit_trigger> exitCheck("exit_trigger");
const ContentRulesCheck<Level1_Dad_Handler> dadCheck("Level1_Dad_Handler");
const ContentRulesCheck<Hint> hintCheck("Hint");
const ContentRulesCheck<TuturiolControls> tutorialCheck("TuturiolControls");
const ContentRulesCheck<ActivatePickUpButton> pickUpCheck("ActivatePickUpButton");
const ContentRulesCheck<controls_switching> carCheck("controls_switching");
const ContentRulesCheck<player_rotation> lineUpCheck("player_rotation");
const ContentRulesCheck<DisableObjectswithLevels> perLevelCheck("DisableObjectswithLevels");

}  // namespace
}  // namespace tabby::game
