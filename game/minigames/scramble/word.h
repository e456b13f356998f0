// Word: one word of the scramble and how its letters are shown mixed up. `desiredRandom` is an
// authored mixed-up form; left empty, the game mixes the word itself.
#pragma once
#include <string>
#include <vector>

#include "engine/core/reflect.h"

namespace tabby::game {

struct Word {
    std::string word;           // the answer
    std::string desiredRandom;  // the authored mixed-up form (empty: the game mixes the word)

    // The mixed-up letters to show: `desiredRandom` as written when it holds the letters of
    // `word`, otherwise the word's letters drawn in random order (each draw leaves the last
    // letter out while others remain, so the last letter always comes last).
    std::string GetString() const;

    TABBY_STRUCT(Word, FIELDS(word, desiredRandom))
};

// The letters of a UTF-8 text, one string per character.
std::vector<std::string> LettersOf(const std::string& text);
// Whether `a` is made of exactly the letters of `b` (in any order).
bool SameLetters(const std::string& a, const std::string& b);

}  // namespace tabby::game
