/*
 * Types a list of lines into one label from a single routine, translating each line just before it
 * is typed. The label is tested again after the waits because it can go away during them, and the
 * routine then ends.
 */
#include "game/minigames/dialogue/poem_string.h"

#include "engine/core/localization.h"
#include "engine/core/utf8.h"

namespace tabby::game {

namespace {
constexpr double kPoemLinePause = 0.4;  // seconds a finished line stays before the next
}

void poem_string::CheckRules(ContentRules& r) const {
    r.Require(bool(poem_text), "poem_text");
    r.NotEmpty(text.size(), "text");
    r.NotNegative(wait, "wait");
}

void poem_string::Awake() { LogContentRules(*this); }

void poem_string::OnEnable() {
    if (poem_text) StartRoutine(TypeLines());
}

Routine poem_string::TypeLines() {
    // A negative wait is typed as 0. With 0.05, a line of ten characters takes 0.5 s, then the 0.4
    // s pause.
    const double step = wait < 0 ? 0 : wait;
    for (size_t i = 0; i < text.size(); ++i) {
        sentence = text[i];
        if (!poem_text) co_return;
        poem_text->SetText("");
        for (unsigned code : DecodeUtf8(Localization::Translate(sentence))) {
            if (!poem_text) co_return;
            poem_text->text += EncodeUtf8(code);
            co_await WaitSeconds(step);
        }
        co_await WaitSeconds(kPoemLinePause);
    }
}

}  // namespace tabby::game
