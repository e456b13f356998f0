// quiz_mechanism: the classroom quiz at the blackboard. Each question is played out in steps
// with the authored `waits` between them: the question goes up on the board, the camera moves
// to its next stop, the classmates write, their papers come out, then the two answers show on
// the buttons. An answer moves the camera again; two seconds later the boy writes it on the
// board with the chalk, it is marked right or wrong (a wrong one costs a chance), the duster
// wipes the board and the next question starts. Five questions are asked; the sixth round
// completes the level instead, and losing the third chance fails it.
//
// Designer-set fields:
//   chance_count, counting   the picture of the chances left: counting[n] shows n chances
//   duster_anim, chalk_anim  the duster wiping and the chalk writing
//   right, wrong             shown after a right or a wrong answer
//   left_right               the two answer buttons
//   answer_texts             labels of the right-hand (0) and left-hand (1) buttons
//   answers                  answer pairs, two per question, in question order, in English
//                            (the buttons show them in the player's language)
//   right_answers            the right answer of each question
//   questions                one board question per question: child 0 the right answer
//                            written, child 1 the wrong one
//   papers                   the classmates' four papers
//   dialogue                 its camera stops (two per question) and the camera they move
//   boy, friend1, friend2    animators ("write", "happy", "sad")
//   waits                    four pauses between a question's steps, seconds
//   yipeee, oh_no            sounds of a right and a wrong answer
//
// Everything runs on game time. A question whose content is missing (no board question, no
// answer pair or no right answer) is logged and skipped.
#pragma once
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_renderer.h"
#include "engine/ui/text.h"
#include "game/frontend/dialogue.h"
#include "game/frontend/transition_tween.h"

namespace tabby::game {

class quiz_mechanism : public Behaviour {
public:
    static constexpr int kQuestionsAsked = 5;

    Ref<SpriteRenderer> chance_count;
    std::vector<Ref<Sprite>> counting;
    Ref<GameObject> duster_anim;
    Ref<GameObject> chalk_anim;
    Ref<GameObject> right;
    Ref<GameObject> wrong;
    Ref<GameObject> left_right;
    std::vector<Ref<Text>> answer_texts;
    std::vector<std::string> answers;
    std::vector<std::string> right_answers;
    std::vector<Ref<GameObject>> questions;
    std::vector<Ref<GameObject>> papers;
    std::vector<TransitionTween> cams;  // camera stops still to come, the next first
    Dialogue dialogue;
    Ref<Animator> boy;
    Ref<Animator> friend1;
    Ref<Animator> friend2;
    std::vector<float> waits;
    int count = 0;   // current question
    int answer = 0;  // next entry of `answers`
    int chances = 3;
    std::string right_button_text;
    std::string left_button_text;
    Ref<AudioSource> yipeee;
    Ref<AudioSource> oh_no;

    // The answer buttons.
    void right_button();
    void left_button();
    // Moves the camera to the next stop (position and rotation over the stop's duration).
    void cam_switch();

    void OnEnable() override;
    void Start() override;

    TABBY_COMPONENT(quiz_mechanism,
                    FIELDS(chance_count, counting, duster_anim, chalk_anim, right, wrong, left_right, answer_texts,
                           answers, right_answers, questions, papers, cams, dialogue, boy, friend1, friend2, waits,
                           count, answer, chances, right_button_text, left_button_text, yipeee, oh_no),
                    METHODS(right_button, left_button, cam_switch))

private:
    Routine wait();
    Routine right_answer_wait();
    Routine wrong_answer_wait();
    Routine after_answer();
    void Answered(const std::string& text);
    // waits[i], or 0 when the list is short (reported once).
    float Pause(int i);
    // Whether question `count` has its board question, its answer pair and its right answer.
    bool QuestionPlayable();
    void HideFirstGameplayButton();
    void Trigger(const Ref<Animator>& a, const char* trigger);
    void ShowPaper(int i, bool shown);
    void ShowQuestionChild(int child);

    Tween moveTween_, turnTween_;
    bool reported_ = false;
};

}  // namespace tabby::game
