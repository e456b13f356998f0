// Content checks of the school activities: the objects each cannot do without, and content
// too short for what it plays (answer pairs, camera stops and pictures of the classroom quiz,
// the homework's three questions, the exam's five).
#include <algorithm>
#include <string>

#include "engine/content/content_checks.h"
#include "engine/core/transform.h"
#include "game/minigames/quiz/general_knowledge_quiz.h"
#include "game/minigames/quiz/home_work_handler.h"
#include "game/minigames/quiz/mid_term_exam.h"
#include "game/minigames/quiz/quiz_mechanism.h"
#include "game/minigames/quiz/quiz_screen_handler.h"

namespace tabby::game {
namespace {

std::string N(size_t n) { return std::to_string(n); }

// The check is a namespace-scope object, so it is built during static initialization. The
// static_cast below is not verified at run time, so the registered name and the class cast to must
// stay a matching pair; the same holds for the other checks here.
const ContentCheckRegistration arithmeticCheck("QuizScreenHandler", [](const Component& c, ContentCheckContext& ctx) {
    const auto& q = static_cast<const QuizScreenHandler&>(c);
    // The fields are named by strings, so the compiler does not notice when a member is renamed
    // and its name here is not.
    ctx.RequireRefs({"EquationText", "Option1", "Option2", "AlertRight", "AlertWrong", "QuestionPanel", "mQuizScreen"});
    // Both options are already in the required list above, so an unset one is passed over here.
    // The label is looked up with the same OptionLabel() the quiz uses, so check and game agree on
    // where it sits.
    for (auto [name, option] : {std::pair{"Option1", q.Option1.get()}, std::pair{"Option2", q.Option2.get()}})
        if (option && !QuizScreenHandler::OptionLabel(option))
            ctx.Error(std::string(name) + " has no Text on its first child to show its number");
});

const ContentCheckRegistration homeworkCheck("HomeWorkHandler", [](const Component& c, ContentCheckContext& ctx) {
    const auto& h = static_cast<const HomeWorkHandler&>(c);
    ctx.RequireRefs({"Ok_Button", "mStudyCanvas"});
    // Takes only the size, so one lambda serves lists of different element types. Two entries are
    // an error; three or more pass.
    auto three = [&](const char* name, size_t size) {
        if (size < 3) ctx.Error(std::string(name) + " has " + N(size) + " entries; the homework has 3 questions");
    };
    three("RightButtons", h.RightButtons.size());
    three("WrongButtons", h.WrongButtons.size());
    three("RightTexture", h.RightTexture.size());
    three("WrongTextures", h.WrongTextures.size());
});

const ContentCheckRegistration classroomCheck("quiz_mechanism", [](const Component& c, ContentCheckContext& ctx) {
    const auto& q = static_cast<const quiz_mechanism&>(c);
    // Held as size_t so that the comparisons with list sizes below stay unsigned on both sides.
    const size_t asked = quiz_mechanism::kQuestionsAsked;
    ctx.RequireRefs({"left_right", "chalk_anim", "duster_anim", "right", "wrong", "chance_count"});
    // The buttons show these strings through SetLocalizedText(), hence the demand for
    // translations.
    ctx.RequireTranslated("answers");
    // With five questions this asks for 10 entries: question i uses answers[2 * i] and answers[2 *
    // i + 1].
    if (q.answers.size() < 2 * asked)
        ctx.Error("answers has " + N(q.answers.size()) + " entries; " + N(asked) + " questions need two each (" +
                  N(2 * asked) + ")");
    if (q.right_answers.size() < asked)
        ctx.Error("right_answers has " + N(q.right_answers.size()) + " entries; " + N(asked) + " questions are asked");
    // The loop ends with the shorter list, so 2 * i + 1 stays in range and a short list is
    // reported only by the size checks above. Question 2, for example, is compared with answers[4]
    // and answers[5]. The match must be exact, because the game compares the pressed button's
    // string with right_answers the same way; a differing spelling would make both buttons count
    // as wrong.
    for (size_t i = 0; i < q.right_answers.size() && 2 * i + 1 < q.answers.size(); ++i)
        if (q.right_answers[i] != q.answers[2 * i] && q.right_answers[i] != q.answers[2 * i + 1])
            ctx.Error("right_answers[" + N(i) + "] \"" + q.right_answers[i] + "\" is neither answer of question " +
                      N(i));
    if (q.questions.size() < asked)
        ctx.Error("questions has " + N(q.questions.size()) + " board questions; " + N(asked) + " are asked");
    // ShowQuestionChild() activates child 0 after a right answer and child 1 after a wrong one; a
    // child that does not exist is silently not shown.
    for (size_t i = 0; i < q.questions.size(); ++i)
        if (q.questions[i] && q.questions[i]->transform()->childCount() < 2)
            ctx.Error("questions[" + N(i) + "] needs two children: the right answer written and the wrong one");
    const auto& stops = q.dialogue.CameraTransform;
    // A played question calls cam_switch() twice, once before the classmates write and once when a
    // button is pressed, so five questions use 10 stops.
    if (stops.size() < 2 * asked)
        ctx.Error("dialogue.CameraTransform has " + N(stops.size()) + " camera stops; " + N(asked) +
                  " questions need two each (" + N(2 * asked) + ")");
    // A stop without its ending transform is used up by cam_switch() without moving the camera.
    for (size_t i = 0; i < stops.size(); ++i)
        if (!stops[i].endingTransform) ctx.Error("dialogue.CameraTransform[" + N(i) + "] has no endingTransform");
    if (!q.dialogue.cameraObject) ctx.Error("dialogue.cameraObject is empty: no camera to move");
    // The pictures are indexed by the chances left, zero included: 3 chances need counting[0] to
    // counting[3], so 4 pictures. The clamp keeps a negative count from turning into a huge
    // size_t.
    const size_t pictures = size_t(std::max(q.chances, 0)) + 1;
    if (q.counting.size() < pictures)
        ctx.Error("counting has " + N(q.counting.size()) + " pictures; " + N(q.chances) +
                  " chances need one for each count from 0 (" + N(pictures) + ")");
    for (size_t i = 0; i < q.counting.size(); ++i)
        if (!q.counting[i]) ctx.Error("counting[" + N(i) + "] has no picture");
    // wait() reads Pause(0) to Pause(3); a missing entry counts as a pause of 0 seconds.
    if (q.waits.size() < 4) ctx.Error("waits has " + N(q.waits.size()) + " pauses; a question has 4");
    if (q.answer_texts.size() < 2) ctx.Error("answer_texts needs the labels of both buttons");
    if (q.papers.size() < 4) ctx.Error("papers has " + N(q.papers.size()) + " of the classmates' 4 papers");
});

const ContentCheckRegistration examCheck("mid_term_exam", [](const Component& c, ContentCheckContext& ctx) {
    const auto& e = static_cast<const mid_term_exam&>(c);
    ctx.RequireRefs({"question", "percentage", "tick", "cross", "question1", "question2"});
    ctx.RequireTranslated("questions");
    if (e.questions.size() < size_t(mid_term_exam::kScoredOutOf))
        ctx.Error("questions has " + N(e.questions.size()) + " questions; the exam is scored out of " +
                  N(mid_term_exam::kScoredOutOf));
    // Each mark must sit two levels below its answer button. An unset mark, a missing parent and a
    // missing grandparent all leave holder null, so they give the same error as a grandparent
    // without a Button.
    for (size_t i = 0; i < e.checks.size(); ++i) {
        Transform* mark = e.checks[i] ? e.checks[i]->transform() : nullptr;
        Transform* holder = mark && mark->parent() ? mark->parent()->parent() : nullptr;
        if (!holder || !holder->gameObject()->GetComponent<Button>())
            ctx.Error("checks[" + N(i) + "] has no answer button on its grandparent");
    }
});

// Unset entries are reported one by one with their index; an empty list gets its own error, since
// the loop then has nothing to visit.
const ContentCheckRegistration knowledgeCheck("general_knowledge_quiz",
                                              [](const Component& c, ContentCheckContext& ctx) {
                                                  const auto& g = static_cast<const general_knowledge_quiz&>(c);
                                                  ctx.RequireRefs({"tick", "cross", "chances_text"});
                                                  if (g.Questions.empty()) ctx.Error("Questions is empty");
                                                  for (size_t i = 0; i < g.Questions.size(); ++i)
                                                      if (!g.Questions[i])
                                                          ctx.Error("Questions[" + N(i) + "] is empty");
                                              });

// Only required references are checked, so the component itself is not needed and its parameter
// stays unnamed.
const ContentCheckRegistration keyHoleCheck("key_hole_manager", [](const Component&, ContentCheckContext& ctx) {
    ctx.RequireRefs({"tick", "cross"});
});

}  // namespace
}  // namespace tabby::game
