// The school activities' content checks: what each needs, reported with its file and place.
#include <gtest/gtest.h>

#include "engine/content/content_pack.h"
#include "engine/content/content_report.h"
#include "engine/core/localization.h"

namespace tabby::game {
namespace {

// Wraps one scene in a minimal pack held in memory and returns what the checks say about it.
// Opening and checking write to the same report, and the scene is named s.json, which is why the
// expected messages begin with that name. The only asset is a sprite called "heart", for scenes
// that need a name that resolves.
ContentReport Check(const std::string& scene) {
    ContentPack pack;
    ContentReport r;
    EXPECT_TRUE(pack.OpenInMemory({{"scenes.json", R"({"scenes": {"0": "s.json"}, "assets": ["assets.json"]})"},
                                   {"assets.json", R"({"assets": [{"type": "Sprite", "name": "heart"}]})"},
                                   {"s.json", scene}},
                                  r));
    pack.Check(r);
    return r;
}

// One scene breaks many rules at once, so this also shows that a finding doesn't stop the checks
// after it.
TEST(QuizContent, TheClassroomQuizNeedsTwoAnswersAndTwoStopsPerQuestionAndAPicturePerChance) {
    // Answers are read in pairs: question q owns entries 2q and 2q + 1. Question 1 therefore has
    // "3" and "5", and its right answer "4" matches neither. The single board Q has one child
    // where two are needed, and the second camera stop points nowhere.
    const ContentReport r = Check(R"({"objects": [
      {"name": "Room", "components": [{"type": "quiz_mechanism", "fields": {
        "answers": ["1", "2", "3", "5"], "right_answers": ["1", "4"],
        "questions": ["Room/Q"], "chances": 3, "counting": [null, null],
        "dialogue": {"CameraTransform": [{"endingTransform": "Room/Q"}, {"endingTransform": null}]},
        "waits": [1, 2], "papers": ["Room/Q"]}}],
       "children": [{"name": "Q", "children": [{"name": "Right"}]}]}
    ]})");
    // Pictures are counted from zero: 3 chances need one each for 0, 1, 2 and 3, so four. The two
    // null entries are thus reported twice, for the short list and for having no picture.
    for (const char* expected : {
             "s.json: Room quiz_mechanism: answers has 4 entries; 5 questions need two each (10)",
             "right_answers has 2 entries; 5 questions are asked",
             "right_answers[1] \"4\" is neither answer of question 1",
             "questions has 1 board questions; 5 are asked",
             "questions[0] needs two children: the right answer written and the wrong one",
             "dialogue.CameraTransform has 2 camera stops; 5 questions need two each (10)",
             "dialogue.CameraTransform[1] has no endingTransform",
             "dialogue.cameraObject is empty: no camera to move",
             "counting has 2 pictures; 3 chances need one for each count from 0 (4)",
             "counting[0] has no picture",
             "waits has 2 pauses; a question has 4",
             "answer_texts needs the labels of both buttons",
             "papers has 1 of the classmates' 4 papers",
             "required reference left_right is empty",
         })
        EXPECT_TRUE(r.Contains(expected)) << expected << "\n" << r.ToString();
    // Question 0 has the pair "1" and "2" and the right answer "1", so it must not be reported;
    // the check has to compare each answer with its own pair.
    EXPECT_FALSE(r.Contains("right_answers[0]"));
}

TEST(QuizContent, TheOtherActivitiesReportWhatTheyLack) {
    // Five objects, one per activity or more simply broken component. Option1 points to a real
    // button without a child to hold its label, while Option2 is left out, so a half-built
    // reference and an absent one are told apart.
    const ContentReport r = Check(R"({"objects": [
      {"name": "Sums", "components": [{"type": "QuizScreenHandler", "fields": {"Option1": {"path": "Sums/Button", "component": "Button"}}}],
       "children": [{"name": "Button", "components": [{"type": "Button"}]}]},
      {"name": "Homework", "components": [{"type": "HomeWorkHandler", "fields": {"RightButtons": [null, null, null], "WrongTextures": ["heart"]}}]},
      {"name": "Exam", "components": [{"type": "mid_term_exam", "fields": {"questions": ["a", "b"], "checks": ["Exam/Mark"]}}],
       "children": [{"name": "Mark"}]},
      {"name": "Knowledge", "components": [{"type": "general_knowledge_quiz"}]},
      {"name": "Keys", "components": [{"type": "key_hole_manager"}]}
    ]})");
    // The exam's mark lies directly under Exam, so there is no answer button two levels above it.
    for (const char* expected : {
             "s.json: Sums QuizScreenHandler: Option1 has no Text on its first child to show its number",
             "s.json: Sums QuizScreenHandler: required reference Option2 is empty",
             "s.json: Homework HomeWorkHandler: WrongButtons has 0 entries; the homework has 3 questions",
             "s.json: Homework HomeWorkHandler: WrongTextures has 1 entries",
             "s.json: Exam mid_term_exam: questions has 2 questions; the exam is scored out of 5",
             "s.json: Exam mid_term_exam: checks[0] has no answer button on its grandparent",
             "s.json: Knowledge general_knowledge_quiz: Questions is empty",
             "s.json: Keys key_hole_manager: required reference tick is empty",
         })
        EXPECT_TRUE(r.Contains(expected)) << expected << "\n" << r.ToString();
    // RightButtons has three entries, though all null, so the complaint about its length must not
    // appear; WrongButtons, with none, does get it.
    EXPECT_FALSE(r.Contains("RightButtons has")) << r.ToString();
}

// The answers the classroom quiz shows and the questions the exam types must be in the string
// tables; numbers need no entry.
TEST(QuizContent, ShownAnswersAndQuestionsMustBeInTheStringTables) {
    ContentPack pack;
    ContentReport r;
    // "Cat" and "1. Cats purr." are texts of the English table and "8" is a number, so these three
    // pass. "Dog" and "2. Dogs fly." are in neither table and must be reported with the component
    // and field that use them.
    ASSERT_TRUE(pack.OpenInMemory(
        {{"scenes.json", R"({"scenes": {"0": "s.json"}, "strings": ["en.json", "ja.json"]})"},
         {"en.json", R"({"code": "en", "name": "English", "texts": {"w.cat": "Cat", "q.1": "1. Cats purr."}})"},
         {"ja.json",
          R"({"code": "ja", "name": "日本語", "texts": {"w.cat": "ネコ", "q.1": "1. ネコは のどを ならす。"}})"},
         {"s.json", R"({"objects": [
           {"name": "Room", "components": [{"type": "quiz_mechanism", "fields": {"answers": ["8", "Cat", "Dog"]}}]},
           {"name": "Exam", "components": [{"type": "mid_term_exam", "fields": {"questions": ["1. Cats purr.", "2. Dogs fly."]}}]}
         ]})"}},
        r));
    pack.Check(r);
    // Localization is reached through static calls, so its state would outlive this test. The
    // report already holds its messages and isn't affected by the reset.
    Localization::Reset();
    EXPECT_TRUE(r.Contains("Room quiz_mechanism: answers: text 'Dog' is in no string table")) << r.ToString();
    EXPECT_TRUE(r.Contains("Exam mid_term_exam: questions: text '2. Dogs fly.' is in no string table")) << r.ToString();
    // The quotes are part of the search: '8' matches only the quoted text, not any digit 8
    // elsewhere in the report.
    for (const char* fine : {"'8'", "'Cat'", "'1. Cats purr.'"}) EXPECT_FALSE(r.Contains(fine)) << fine;
}

}  // namespace
}  // namespace tabby::game
