// Content checks of the cutscene components: the references, waits and lists each one cannot
// play without (their CheckRules; the components log the same mistakes when they wake).
#include "game/level/content_rules.h"
#include "game/world/cutscenes/cut_scene_for_first.h"
#include "game/world/cutscenes/cutscene_waking_up.h"
#include "game/world/cutscenes/cutscenes.h"

namespace tabby::game {
namespace {

const ContentRulesCheck<Cutscenes> rotationCheck("Cutscenes");
const ContentRulesCheck<CutSceneForFirst> openingCheck("CutSceneForFirst");
const ContentRulesCheck<Cutscene_waking_up> alarmCheck("Cutscene_waking_up");

}  // namespace
}  // namespace tabby::game
