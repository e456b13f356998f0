// string_type: a typewriter caption. Each time its object becomes active the text label on the
// same object is emptied and `text` (English, as the level data writes it) is typed into it in
// the player's language, one character at a time, `wait` seconds apart. Lower-case letters (a to z) click on
// `audio_source`; capitals, digits, blanks and punctuation are silent.
//
// Designer-set fields:
//   text          what to type
//   wait          seconds after each character (game time)
//   audio_source  the typing click (optional: without it the caption types silently)
#pragma once
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "game/level/content_rules.h"

namespace tabby::game {

class string_type : public Behaviour {
public:
    std::string text;
    float wait = 0.05f;
    Ref<AudioSource> audio_source;

    void Awake() override;
    void OnEnable() override;
    void CheckRules(ContentRules& r) const;

    TABBY_COMPONENT(string_type, FIELDS(text, wait, audio_source))

private:
    Routine TypeText();
};

// Whether typing `c` makes the click: the lower-case letters a to z only.
inline bool ClicksWhenTyped(char c) { return c >= 'a' && c <= 'z'; }

}  // namespace tabby::game
