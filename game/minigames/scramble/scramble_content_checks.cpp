// Content checks of the word scramble: the objects it cannot do without, and words that no row
// of tiles could ever spell (an empty word, an authored mixed-up form of other letters), and
// word lists too short for the word the scramble starts on.
#include <string>
#include <vector>

#include "engine/content/content_checks.h"
#include "engine/core/game_object.h"
#include "game/minigames/scramble/assigning_words.h"
#include "game/minigames/scramble/word_scramble.h"

namespace tabby::game {
namespace {

void CheckWords(const std::vector<Word>& words, const std::string& field, ContentCheckContext& ctx) {
    for (size_t i = 0; i < words.size(); ++i) {
        const Word& w = words[i];
        const std::string at = field + "[" + std::to_string(i) + "]";
        if (w.word.empty()) ctx.Error(at + ".word is empty: no row of tiles can spell it");
        if (!w.desiredRandom.empty() && !SameLetters(w.desiredRandom, w.word))
            ctx.Error(at + ".desiredRandom \"" + w.desiredRandom + "\" is not made of the letters of \"" + w.word +
                      "\"");
    }
}

const ContentCheckRegistration scrambleCheck("WordScramble", [](const Component& c, ContentCheckContext& ctx) {
    const auto& s = static_cast<const WordScramble&>(c);
    ctx.RequireRefs({"prefab", "container", "complete"});
    CheckWords(s.words, "words", ctx);
    if (s.currentWord < 0) ctx.Error("currentWord must be a word number from 0");
});

const ContentCheckRegistration listsCheck("AssigningWords", [](const Component& c, ContentCheckContext& ctx) {
    const auto& a = static_cast<const AssigningWords&>(c);
    const WordScramble* scramble = c.gameObject()->GetComponent<WordScramble>();
    const int first = scramble ? scramble->currentWord : 0;
    for (int i = 0; i < 4; ++i) {
        const std::string field = "words_list" + std::to_string(i + 1);
        const std::vector<Word>& list = *a.List(i);
        CheckWords(list, field, ctx);
        if (int(list.size()) <= first)
            ctx.Error(field + " has " + std::to_string(list.size()) + " words; the scramble starts on word " +
                      std::to_string(first));
    }
});

}  // namespace
}  // namespace tabby::game
