// The written exam: questions typed a character every 0.05 s, buttons pressable once typed,
// the two answer layouts by question, marks hidden between questions, and the percent score
// that passes at four right answers of five.
#include "game/minigames/quiz/mid_term_exam.h"

#include <utility>

#include "quiz_fixture.h"

namespace tabby::game::testing {
namespace {

// Open() builds the paper, TypeOut() runs until the current question is written, and Answer()
// marks it and waits for the next one. A test has to keep that order, since the buttons only
// become pressable after the typing.
class Exam : public QuizTest {
protected:
    // Two layouts of two buttons; each button holds a box that holds its mark.
    void Open(const std::vector<std::string>& questions) {
        // The paper is made inactive and switched on as the last step of Open(), because
        // activation starts the typing and the exam needs its questions, labels and layouts by
        // then.
        auto* paper = Make("Exam", nullptr, false);
        exam = paper->AddComponent<mid_term_exam>();
        exam->questions = questions;
        exam->question = Ref<Text>(Label("Question", paper));
        exam->percentage = Ref<Text>(Make("Percentage", paper, false)->AddComponent<Text>());
        exam->tick = Ref<GameObject>(Make("Tick", paper, false));
        exam->cross = Ref<GameObject>(Make("Cross", paper, false));
        // Both layouts are wired in one loop through pointers to the fields, so buttons 0 and 1
        // belong to question1 and buttons 2 and 3 to question2.
        for (auto* layout : {&exam->question1, &exam->question2}) {
            auto* l = Make("Layout", paper, false);
            *layout = Ref<GameObject>(l);
            for (int b = 0; b < 2; ++b) {
                Button* button = MakeButton("Answer", l);
                // Buttons start locked, so finding one pressable later proves that the exam
                // unlocked it.
                button->interactable = false;
                // The box between button and mark makes the button the mark's grandparent, the
                // place where the exam's content check looks for it.
                auto* box = Make("Box", button->gameObject());
                exam->checks.push_back(Ref<GameObject>(Make("Mark", box, false)));
                buttons.push_back(button);
            }
        }
        paper->SetActive(true);
    }
    void Answer(bool right) {
        exam->check_answer(right);
        for (auto& mark : exam->checks) mark->SetActive(true);  // as the pressed button shows its mark
        Seconds(2.05);
    }
    // Runs until the current question is typed out.
    void TypeOut() { Seconds(0.05 * double(exam->questions[size_t(exam->count)].size()) + 0.05); }

    mid_term_exam* exam = nullptr;
    std::vector<Button*> buttons;
};

TEST_F(Exam, AQuestionIsTypedOutBeforeItsButtonsCanBePressed) {
    Open({"Cats purr.", "B", "C", "D", "E"});
    // The first character is there as soon as the paper is active, before any time has run.
    EXPECT_EQ(exam->question->text, "C");
    // Four more characters follow at 0.05, 0.10, 0.15 and 0.20 s, which makes the five of "Cats "
    // with its space.
    Seconds(0.21);
    EXPECT_EQ(exam->question->text, "Cats ");
    EXPECT_FALSE(buttons[0]->interactable);
    // At 0.51 s the tenth and last character, due at 0.45 s, is written and the buttons unlock.
    Seconds(0.3);
    EXPECT_EQ(exam->question->text, "Cats purr.");
    EXPECT_TRUE(buttons[0]->interactable);
    // Button 3 is in the hidden second layout: unlocking covers both layouts, not only the one on
    // show.
    EXPECT_TRUE(buttons[3]->interactable);
    EXPECT_TRUE(Shown(exam->question1));
    EXPECT_FALSE(Shown(exam->question2));
}

// Three right answers give 3 / 5 * 100 = 60 and fail, four give 80 and pass. The wrong answers
// fall on different questions, so the score can't depend on the last one.
TEST_F(Exam, ScoresInPercentOfFiveAndPassesAtFour) {
    struct Case {
        std::vector<bool> answers;
        const char* label;
        bool passes;
    };
    for (const Case& c :
         {Case{{true, false, true, false, true}, "60%", false}, Case{{true, true, false, true, true}, "80%", true},
          Case{{true, true, true, true, true}, "100%", true}}) {
        Open({"Q0", "Q1", "Q2", "Q3", "Q4"});
        // Questions 0, 1 and 4 use the first layout, 2 and 3 the second; exactly one layout may
        // show at a time.
        const std::vector<bool> layoutOne{true, true, false, false, true};
        for (size_t q = 0; q < c.answers.size(); ++q) {
            TypeOut();
            EXPECT_EQ(Shown(exam->question1), layoutOne[q]) << q;
            EXPECT_EQ(Shown(exam->question2), !layoutOne[q]) << q;
            Answer(c.answers[q]);
            // Answer() switched every mark on, so each one found inactive here was hidden by the
            // exam before the next question.
            for (auto& mark : exam->checks) EXPECT_FALSE(mark->activeSelf());
        }
        EXPECT_TRUE(exam->percentage->gameObject()->activeSelf());
        EXPECT_EQ(exam->percentage->text, c.label);
        Seconds(2.1);
        EXPECT_EQ(CompleteShown(), c.passes) << c.label;
        EXPECT_EQ(FailShown(), !c.passes) << c.label;
        // The next case plays a fresh level.
        Load();
        world.RunSeconds(2.1);
        Controller()->Ok_dailoug_pressed();
        world.RunSeconds(2.6);
        // Make() puts new objects under level, so it has to point into the newly loaded scene. The
        // button list is emptied for the same reason: its pointers belong to the scene before.
        level = LevelObject(1);
        buttons.clear();
    }
}

TEST_F(Exam, ThePercentLabelKeepsSevenSignificantDigits) {
    EXPECT_EQ(mid_term_exam::PercentText(60.f), "60%");
    // In single precision 3 / 5 * 100 comes out slightly above 60, about 60.000004; seven
    // significant digits bring it back to a plain "60%".
    EXPECT_EQ(mid_term_exam::PercentText(float(3) / 5 * 100), "60%");
    EXPECT_EQ(mid_term_exam::PercentText(0.f), "0%");
    EXPECT_EQ(mid_term_exam::PercentText(100.f / 3), "33.33333%");
}

TEST_F(Exam, NoQuestionToTypeIsLoggedAndThePaperStays) {
    Open({});
    EXPECT_TRUE(logs.contains(LogLevel::Error, "mid_term_exam: no question 0 to type"));
    // With nothing typed there is nothing to answer, so the exam ends neither way however long it
    // is left.
    Seconds(5);
    EXPECT_FALSE(CompleteShown());
    EXPECT_FALSE(FailShown());
}

// The questions are English in the exam's data and typed out in the player's language.
TEST_F(Exam, QuestionsAreTypedInThePlayersLanguage) {
    const std::pair<int, const char*> cases[] = {{1, "1. 1しゅうかんは 7日 ある。"},
                                                 {2, "1. Seminggu ada tujuh hari."},
                                                 {3, "1. May pitong araw ang isang linggo."},
                                                 {0, "1. A week has seven days."}};
    for (auto [language, typed] : cases) {
        ASSERT_TRUE(Localization::SetLanguage(language));
        Open({"1. A week has seven days.", "B", "C", "D", "E"});
        // The longest sentence has 36 characters; with the first at 0 s, the last falls at 1.75 s,
        // well within this wait.
        Seconds(2.5);
        EXPECT_EQ(exam->question->text, typed);
        EXPECT_TRUE(buttons[0]->interactable);
    }
}
}  // namespace
}  // namespace tabby::game::testing
