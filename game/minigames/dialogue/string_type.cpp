#include "game/minigames/dialogue/string_type.h"

#include "engine/core/game_object.h"
#include "engine/core/localization.h"
#include "engine/core/utf8.h"
#include "engine/ui/text.h"

namespace tabby::game {

void string_type::CheckRules(ContentRules& r) const {
    r.NotNegative(wait, "wait");
    if (!GetComponent<Text>()) r.Problem("no Text on its object to type into");
}

void string_type::Awake() { LogContentRules(*this); }

void string_type::OnEnable() {
    if (GetComponent<Text>()) StartRoutine(TypeText());
}

Routine string_type::TypeText() {
    Ref<Text> label(GetComponent<Text>());
    label->SetText("");
    // The data's English in the player's language; whole characters, so a word with an accent
    // (or a kana) never shows half a letter.
    for (unsigned code : DecodeUtf8(Localization::Translate(text))) {
        if (!label) co_return;
        label->text += EncodeUtf8(code);
        if (code < 128 && ClicksWhenTyped(char(code)) && audio_source) audio_source->Play();
        co_await WaitSeconds(wait < 0 ? 0 : wait);
    }
}

}  // namespace tabby::game
