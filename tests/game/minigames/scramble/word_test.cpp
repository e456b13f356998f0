// Mixing a word up: an authored form as written, otherwise the word's own letters in random
// order with the last one kept last.
#include "game/minigames/scramble/word.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace tabby::game {
namespace {

TEST(ScrambleWord, MixesTheLettersAndKeepsTheLastOneLast) {
    Random::InitState(3);
    struct Case {
        const char* word;
        int seenOrders;  // different mixes of the word's letters that turn up
    };
    for (const Case& c : {Case{"CAT", 2}, Case{"HOUSE", 24}, Case{"GO", 1}, Case{"A", 1}, Case{"CAFÉ", 6}}) {
        const Word w{c.word, ""};
        std::vector<std::string> seen;
        for (int i = 0; i < 400; ++i) {
            const std::string s = w.GetString();
            EXPECT_TRUE(SameLetters(s, c.word)) << s;
            EXPECT_EQ(LettersOf(s).back(), LettersOf(c.word).back()) << s;
            if (std::find(seen.begin(), seen.end(), s) == seen.end()) seen.push_back(s);
        }
        EXPECT_EQ(int(seen.size()), c.seenOrders) << c.word;
    }
}

TEST(ScrambleWord, AnAuthoredFormIsShownUnlessItHoldsOtherLetters) {
    LogCapture logs;
    EXPECT_EQ((Word{"PLANT", "TNALP"}.GetString()), "TNALP");
    EXPECT_EQ((Word{"PLANT", "PLANT"}.GetString()), "PLANT");
    const std::string mixed = Word{"PLANT", "PLANE"}.GetString();
    EXPECT_TRUE(SameLetters(mixed, "PLANT")) << mixed;
    EXPECT_TRUE(logs.contains(LogLevel::Error, "\"PLANE\" is not made of the letters of \"PLANT\""));
}

}  // namespace
}  // namespace tabby::game
