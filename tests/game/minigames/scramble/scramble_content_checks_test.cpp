// The scramble's content checks: words no row can spell and lists too short for the first
// word, each reported with its file and place.
#include <gtest/gtest.h>

#include "engine/content/content_pack.h"
#include "engine/content/content_report.h"

namespace tabby::game {
namespace {

// Loads a small scene from memory with one scramble and its four word lists, runs the pack's
// checks on it and looks for each expected line in the report. OpenInMemory has to succeed before
// Check runs, as there is nothing to check until the scene is loaded. Both calls write to the same
// report, which is printed whole when a line is missing.
TEST(ScrambleContent, UnspellableWordsAndShortListsAreReported) {
    const char* scene = R"({"objects": [
      {"name": "Word Scramble", "components": [
        {"type": "WordScramble", "fields": {"currentWord": 1, "words": [{"word": "OK"}, {"word": ""}]}},
        {"type": "AssigningWords", "fields": {
          "words_list1": [{"word": "CAT"}, {"word": "DOG", "desiredRandom": "GOD"}],
          "words_list2": [{"word": "HEN", "desiredRandom": "HENS"}, {"word": ""}],
          "words_list3": [{"word": "ANT"}],
          "words_list4": []}}]}
    ]})";
    ContentPack pack;
    ContentReport r;
    ASSERT_TRUE(pack.OpenInMemory({{"scenes.json", R"({"scenes": {"0": "s.json"}})"}, {"s.json", scene}}, r));
    pack.Check(r);
    // currentWord is 1, counted from 0, so a list needs two entries: words_list3 with one and
    // words_list4 with none both fall short. HENS has an S that HEN lacks.
    for (const char* expected :
         {"s.json: Word Scramble WordScramble: required reference prefab is empty",
          "s.json: Word Scramble WordScramble: required reference container is empty",
          "s.json: Word Scramble WordScramble: words[1].word is empty: no row of tiles can spell it",
          "s.json: Word Scramble AssigningWords: words_list2[0].desiredRandom \"HENS\" is not made of the letters of "
          "\"HEN\"",
          "s.json: Word Scramble AssigningWords: words_list2[1].word is empty",
          "s.json: Word Scramble AssigningWords: words_list3 has 1 words; the scramble starts on word 1",
          "s.json: Word Scramble AssigningWords: words_list4 has 0 words"})
        EXPECT_TRUE(r.Contains(expected)) << expected << "\n" << r.ToString();
    // Two words are enough to start on word 1, GOD uses exactly the letters of DOG, and CAT may go
    // without an authored form.
    EXPECT_FALSE(r.Contains("words_list1")) << r.ToString();
}

}  // namespace
}  // namespace tabby::game
