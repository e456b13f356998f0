// poem_string: a poem typed line by line. Each time its object becomes active every line of
// `text` (English, as the level data writes it) is typed into `poem_text` in turn, in the
// player's language (the label emptied first, one character each `wait` seconds, then 0.4 s
// to read it); the next line replaces the previous one and the last one stays on show.
//
// Designer-set fields:
//   text       the lines, in order
//   poem_text  the label they are typed into
//   wait       seconds after each character (game time)
// `sentence` holds the line being typed, as the data writes it.
#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/text.h"
#include "game/level/content_rules.h"

namespace tabby::game {

class poem_string : public Behaviour {
public:
    std::vector<std::string> text;
    Ref<Text> poem_text;
    float wait = 0.05f;
    std::string sentence;

    void Awake() override;
    void OnEnable() override;
    void CheckRules(ContentRules& r) const;

    TABBY_COMPONENT(poem_string, FIELDS(text, poem_text, wait, sentence))

private:
    Routine TypeLines();
};

}  // namespace tabby::game
