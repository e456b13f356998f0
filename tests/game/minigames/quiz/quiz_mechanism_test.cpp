// The classroom quiz: a question's steps at the authored waits, the camera stops, the chalk,
// the marks and the duster; five questions complete the level, the third wrong answer fails
// it; a game paused at time scale 0 holds the routine; missing content is skipped.
#include "game/minigames/quiz/quiz_mechanism.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_renderer.h"
#include "quiz_fixture.h"

namespace tabby::game::testing {
namespace {

using Strings = std::vector<std::string>;

// Open() builds a whole classroom, ToAnswers() runs a question up to its buttons, and Answer()
// presses one. The tests then step through the routine by time, with each check placed just after
// the step it looks for.
class Classroom : public QuizTest {
protected:
    // The quiz with `pairs` answer pairs and `stops` camera stops (each question's right answer
    // is the first of its pair on even questions, the second on odd ones).
    void Open(int pairs = 5, int stops = 10, int pictures = 4) {
        // The room stays inactive until every field is filled, because the quiz begins its first
        // question on activation.
        auto* room = Make("Classroom", nullptr, false);
        quiz = room->AddComponent<quiz_mechanism>();
        camera = Make("Class Camera", room);
        quiz->dialogue.cameraObject = Ref<Transform>(camera->transform());
        // Each stop has its own index as x, so the camera's x tells which stop it reached; the
        // fixed pitch of 10 shows that rotation is applied too. Moves take half a second.
        for (int i = 0; i < stops; ++i) {
            auto* stop = Make("Stop " + std::to_string(i), room);
            stop->transform()->setPosition({float(i), 1.5f, -2});
            stop->transform()->setEulerAngles({10, float(10 * i), 0});
            quiz->dialogue.CameraTransform.push_back({Ref<Transform>(stop->transform()), 0.5f});
        }
        // The order of the children matters: child 0 is the right answer written on the board,
        // child 1 the wrong one.
        for (int q = 0; q < 5; ++q) {
            auto* board = Make("Question " + std::to_string(q), room, false);
            Make("Right Written", board, false);
            Make("Wrong Written", board, false);
            quiz->questions.push_back(Ref<GameObject>(board));
        }
        // Question 1, for example, gets A1 and B1 with B1 right. Alternating the side keeps a quiz
        // that favours one button from passing.
        for (int q = 0; q < pairs; ++q) {
            const std::string a = "A" + std::to_string(q), b = "B" + std::to_string(q);
            quiz->answers.insert(quiz->answers.end(), {a, b});
            quiz->right_answers.push_back(q % 2 == 0 ? a : b);
        }
        // Label 0 is the right-hand button and label 1 the left-hand one.
        for (int i = 0; i < 2; ++i) quiz->answer_texts.push_back(Ref<Text>(Label("Answer " + std::to_string(i), room)));
        for (int i = 0; i < 4; ++i) quiz->papers.push_back(Ref<GameObject>(Make("Paper", room, false)));
        quiz->left_right = Ref<GameObject>(Make("Buttons", room, false));
        quiz->chalk_anim = Ref<GameObject>(Make("Chalk", room, false));
        quiz->duster_anim = Ref<GameObject>(Make("Duster", room, false));
        quiz->right = Ref<GameObject>(Make("Right", room, false));
        quiz->wrong = Ref<GameObject>(Make("Wrong", room, false));
        for (auto* a : {&quiz->boy, &quiz->friend1, &quiz->friend2})
            *a = Ref<Animator>(Make("Kid", room)->AddComponent<Animator>());
        quiz->chance_count = Ref<SpriteRenderer>(Make("Chances", room)->AddComponent<SpriteRenderer>());
        // The list is indexed by the chances left, so the default of four covers 3 down to 0.
        for (int i = 0; i < pictures; ++i) {
            sprites.push_back(std::make_unique<Sprite>());
            quiz->counting.push_back(Ref<Sprite>(sprites.back().get()));
        }
        // Equal waits of one second put a question's opening steps at 1, 2, 3 and 4 s.
        quiz->waits = {1, 1, 1, 1};
        for (auto* s : {&quiz->yipeee, &quiz->oh_no}) {
            auto* src = Make("Sound", room)->AddComponent<AudioSource>();
            clips.emplace_back(new AudioClip());
            clips.back()->length = 1;
            src->clip = Ref<AudioClip>(clips.back().get());
            *s = Ref<AudioSource>(src);
        }
        // Switched on first so that the quiz has a gameplay button to hide when it starts.
        Controller()->gameplay_buttons.front()->SetActive(true);
        room->SetActive(true);
    }
    // Runs until the answer buttons show (the four waits of a question).
    void ToAnswers() { Seconds(4.05); }
    // Presses the button that holds the right (or a wrong) answer.
    void Answer(bool right) {
        // The comparison picks the side for both kinds of answer. On question 0 the right-hand
        // button holds A0, the solution, so right gives true == true and presses it, and wrong
        // gives true == false and presses the left. On question 1 the solution is B1, and the
        // sides swap.
        const std::string& solution = quiz->right_answers[size_t(quiz->count)];
        const bool rightHand = (quiz->right_button_text == solution) == right;
        rightHand ? quiz->right_button() : quiz->left_button();
    }
    Vec3 CameraAt() const { return camera->transform()->position(); }
    // Counts how often a trigger was set by reading the animator's recorded history, so a trigger
    // fired twice is noticed as well as one that is absent.
    int Triggers(const Ref<Animator>& a, const std::string& name) const {
        int n = 0;
        for (auto& line : a->history()) n += line == "SetTrigger:" + name;
        return n;
    }

    quiz_mechanism* quiz = nullptr;
    GameObject* camera = nullptr;
    std::vector<std::unique_ptr<Sprite>> sprites;
};

TEST_F(Classroom, AQuestionIsPlayedOutStepByStep) {
    Open();
    EXPECT_TRUE(Shown(quiz->questions[0]));
    EXPECT_FALSE(Shown(Controller()->gameplay_buttons.front()));
    Frames(1);
    EXPECT_EQ(quiz->cams.size(), 10u);  // filled on the first frame
    Seconds(1.55);                      // the first wait, then the camera's half-second move to the first stop
    // A stop leaves the list when the camera goes to it, so the list's size tells how many are
    // used.
    EXPECT_EQ(quiz->cams.size(), 9u);
    EXPECT_NEAR(CameraAt().x, 0, 1e-3);
    EXPECT_NEAR(camera->transform()->eulerAngles().x, 10, 1e-2);
    EXPECT_EQ(Triggers(quiz->friend1, "write"), 0);
    // Just past the second wait, at about 2 s; the checks above saw no writing before it. Papers 0
    // and 1 follow after 3 s, papers 2 and 3 with the buttons after 4 s.
    Seconds(0.5);
    EXPECT_EQ(Triggers(quiz->friend1, "write"), 1);
    EXPECT_EQ(Triggers(quiz->friend2, "write"), 1);
    Seconds(1);
    EXPECT_TRUE(Shown(quiz->papers[0]) && Shown(quiz->papers[1]));
    EXPECT_FALSE(Shown(quiz->left_right));
    Seconds(1);
    EXPECT_FALSE(Shown(quiz->papers[0]) || Shown(quiz->papers[1]));
    EXPECT_TRUE(Shown(quiz->papers[2]) && Shown(quiz->papers[3]));
    EXPECT_TRUE(Shown(quiz->left_right));
    EXPECT_EQ(quiz->answer_texts[0]->text, "A0");  // right-hand button
    EXPECT_EQ(quiz->answer_texts[1]->text, "B0");
    // Two answers have been taken for this question, so the next pair starts at entry 2.
    EXPECT_EQ(quiz->answer, 2);

    quiz->right_button();  // A0 is right
    EXPECT_FALSE(Shown(quiz->left_right));
    for (auto& p : quiz->papers) EXPECT_FALSE(Shown(p));
    // The press sends the camera to the second stop right away, in the same half-second.
    Seconds(0.55);
    EXPECT_NEAR(CameraAt().x, 1, 1e-3);
    // Counted from the press: the chalk is out by 2.05 s and gone by 5.05 s, the cheer is heard by
    // 5.75 s, the duster is out by 7.75 s and the next question is up by 10.75 s.
    Seconds(1.5);
    EXPECT_TRUE(Shown(quiz->chalk_anim));
    EXPECT_EQ(Triggers(quiz->boy, "write"), 1);
    Seconds(3);
    EXPECT_FALSE(Shown(quiz->chalk_anim));
    // Child 0 is the right answer, written by the time the chalk is put away.
    EXPECT_TRUE(quiz->questions[0]->transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(quiz->right));
    EXPECT_EQ(Triggers(quiz->boy, "happy"), 1);
    EXPECT_FALSE(quiz->yipeee->isPlaying());
    Seconds(0.7);
    EXPECT_TRUE(quiz->yipeee->isPlaying());
    Seconds(2);
    EXPECT_TRUE(Shown(quiz->duster_anim));
    EXPECT_FALSE(Shown(quiz->questions[0]));
    Seconds(3);
    EXPECT_FALSE(Shown(quiz->duster_anim));
    EXPECT_EQ(quiz->count, 1);
    EXPECT_TRUE(Shown(quiz->questions[1]));
}

TEST_F(Classroom, FiveRightAnswersCompleteTheLevelAsTheSixthRoundStarts) {
    Open();
    for (int q = 0; q < 5; ++q) {
        ToAnswers();
        Answer(true);
        // The check sits shortly before the next round begins, so the fifth pass proves that
        // completion waits for the duster and doesn't come with the answer itself.
        Seconds(10.6);
        EXPECT_FALSE(CompleteShown()) << q;
        Seconds(0.2);
    }
    Frames(2);
    EXPECT_TRUE(CompleteShown());
    EXPECT_EQ(Balance(), 1500);
    // Two stops for each of five questions use up all ten.
    EXPECT_TRUE(quiz->cams.empty());
    EXPECT_EQ(Triggers(quiz->boy, "happy"), 5);
    EXPECT_EQ(quiz->chances, 3);
}

TEST_F(Classroom, TheThirdWrongAnswerShowsNoChancesAndFailsAfterThePause) {
    Open();
    for (int q = 0; q < 3; ++q) {
        ToAnswers();
        Answer(false);
        Seconds(5.05);  // the chalk has written the wrong answer
        EXPECT_TRUE(quiz->questions[size_t(q)]->transform()->GetChild(1)->gameObject()->activeSelf());
        EXPECT_EQ(quiz->chances, 2 - q);
        // The picture follows the chances left: 2 after the first wrong answer, then 1, then 0.
        EXPECT_EQ(quiz->chance_count->sprite.get(), quiz->counting[size_t(2 - q)].get());
        EXPECT_FALSE(FailShown());
        Seconds(0.65);
        // The first two wrong answers go on to the next question, which needs the rest of the
        // cycle, about 10.75 s from the press. The third has already failed the level by 5.7 s, so
        // it isn't waited for.
        if (q < 2) Seconds(5.05);
    }
    EXPECT_TRUE(FailShown());
    EXPECT_EQ(Triggers(quiz->boy, "sad"), 3);
    EXPECT_EQ(Balance(), 1000);
}

TEST_F(Classroom, APauseAtTimeScaleZeroHoldsTheRoutine) {
    Open();
    // This stops between the second step at 2 s and the papers at 3 s, with one camera stop used.
    Seconds(2.5);
    Time::setTimeScale(0);
    Seconds(60);
    EXPECT_FALSE(Shown(quiz->papers[0]));
    EXPECT_EQ(quiz->cams.size(), 9u);
    Time::setTimeScale(1);
    // The wait goes on where it stopped: 2.5 s and 0.55 s pass the 3 s mark, while the 60 s spent
    // at scale zero count for nothing.
    Seconds(0.55);
    EXPECT_TRUE(Shown(quiz->papers[0]));
}

TEST_F(Classroom, QuestionsWithoutTheirAnswersAreSkippedAndStopsRunningOutKeepTheCamera) {
    // Three pairs leave questions 3 and 4 without answers. Three stops serve question 0 fully and
    // question 1 by half. One picture covers only entry 0, so the wrong first answer, which leaves
    // 2 chances, asks for an entry that isn't there.
    Open(/*pairs=*/3, /*stops=*/3, /*pictures=*/1);
    for (int q = 0; q < 3; ++q) {
        ToAnswers();
        Answer(q != 0);
        Seconds(10.8);
    }
    EXPECT_TRUE(logs.contains(LogLevel::Error, "quiz_mechanism: question 3 has no pair of answers; skipped"));
    EXPECT_TRUE(logs.contains(LogLevel::Error, "quiz_mechanism: question 4 has no pair of answers; skipped"));
    EXPECT_EQ(logs.count("quiz_mechanism: counting has no entry 2"), 1);
    Frames(2);
    // Skipped questions still count towards the end, so the level can be finished despite the
    // gaps.
    EXPECT_TRUE(CompleteShown());
    EXPECT_NEAR(CameraAt().x, 2, 1e-3);  // the last of its three stops
}

// The answer buttons show the English answers of the data in the player's language and follow a
// change of language; the answer pressed is judged by its English.
TEST_F(Classroom, AnswersShowInThePlayersLanguageAndAreJudgedByTheirEnglish) {
    struct Case {
        int language;
        const char* dog;
        const char* cat;
    };
    const Case cases[] = {{1, "イヌ", "ネコ"}, {2, "Anjing", "Kucing"}, {3, "Aso", "Pusa"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cat);
        ASSERT_TRUE(Localization::SetLanguage(c.language));
        Open();
        // The data can be changed after Open() because the labels are only filled once the four
        // waits have passed. "Cat" is the second of the pair, so the left-hand button is the right
        // one to press.
        quiz->answers[0] = "Dog";
        quiz->answers[1] = "Cat";
        quiz->right_answers[0] = "Cat";
        ToAnswers();
        EXPECT_EQ(quiz->answer_texts[0]->text, c.dog);
        EXPECT_EQ(quiz->answer_texts[1]->text, c.cat);
        // The language changes while the buttons are on show; one frame is enough for the label to
        // follow.
        ASSERT_TRUE(Localization::SetLanguage(0));
        Frames(1);
        EXPECT_EQ(quiz->answer_texts[1]->text, "Cat");
        quiz->left_button();
        Seconds(5.05);
        EXPECT_TRUE(Shown(quiz->right));
        // No chance was lost, so the answer was recognised as right even though its label was
        // first shown in another language.
        EXPECT_EQ(quiz->chances, 3);
    }
}
}  // namespace
}  // namespace tabby::game::testing
