// Content checks of the talk and text components: the references, waits and lists each one
// cannot play without (their CheckRules; the components log the same mistakes when they wake),
// and the texts they type, which the string tables must carry.
#include "game/level/content_rules.h"
#include "game/minigames/dialogue/poem_string.h"
#include "game/minigames/dialogue/show_dialogue_on_head.h"
#include "game/minigames/dialogue/string_type.h"

namespace tabby::game {
namespace {

const ContentRulesCheck<string_type> captionCheck("string_type");
const ContentRulesCheck<poem_string> poemCheck("poem_string");
// What they type is shown in the player's language: the string tables must carry it.
const ContentCheckRegistration captionTextCheck("string_type", [](const Component&, ContentCheckContext& ctx) {
    ctx.RequireTranslated("text");
});
const ContentCheckRegistration poemTextCheck("poem_string", [](const Component&, ContentCheckContext& ctx) {
    ctx.RequireTranslated("text");
});
const ContentRulesCheck<show_dialogue_on_head> bubbleCheck("show_dialogue_on_head");

}  // namespace
}  // namespace tabby::game
