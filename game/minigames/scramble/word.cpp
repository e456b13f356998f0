#include "game/minigames/scramble/word.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/utf8.h"

namespace tabby::game {

std::vector<std::string> LettersOf(const std::string& text) {
    std::vector<std::string> letters;
    for (unsigned cp : DecodeUtf8(text)) letters.push_back(EncodeUtf8(cp));
    return letters;
}

bool SameLetters(const std::string& a, const std::string& b) {
    std::vector<unsigned> x = DecodeUtf8(a), y = DecodeUtf8(b);
    std::sort(x.begin(), x.end());
    std::sort(y.begin(), y.end());
    return x == y;
}

std::string Word::GetString() const {
    if (!desiredRandom.empty()) {
        if (SameLetters(desiredRandom, word)) return desiredRandom;
        // Other letters could never spell the word: mix the word itself instead.
        LogError("WordScramble: \"" + desiredRandom + "\" is not made of the letters of \"" + word +
                 "\"; the word is mixed by the game");
    }
    std::vector<std::string> letters = LettersOf(word);
    std::string result;
    result.reserve(word.size());
    while (!letters.empty()) {
        // The upper bound leaves the last letter out while others remain.
        const int i = Random::Range(0, int(letters.size()) - 1);
        result += letters[size_t(i)];
        letters.erase(letters.begin() + i);
    }
    return result;
}

}  // namespace tabby::game
