// HomeWorkHandler: the homework screen: three picture questions (a cat, a dog, an owl), each
// with a right and a wrong answer button. A wrong answer marks its button wrong and leaves it
// pressable; a right answer marks its button right and locks that question's wrong button.
// The OK button appears after the first answer and always completes the level.
//
// Designer-set fields:
//   RightButtons, WrongButtons   the answer buttons of questions 0, 1, 2
//   RightTexture, WrongTextures  the marked look of each right and wrong button
//   Ok_Button                    hidden until the first answer
//   mStudyCanvas                 the homework screen, hidden when OK is pressed
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite.h"

namespace tabby::game {

class HomeWorkHandler : public Behaviour {
public:
    // The six answer buttons: the right answers of questions 0..2, then their wrong answers.
    enum class Options { Cat = 0, Dog = 1, Owl = 2, Cat_Wrong = 3, Dog_Wrong = 4, Owl_Wrong = 5 };

    std::vector<Ref<Button>> RightButtons;
    std::vector<Ref<Button>> WrongButtons;
    std::vector<Ref<Sprite>> RightTexture;
    std::vector<Ref<Sprite>> WrongTextures;
    Ref<GameObject> Ok_Button;
    Ref<GameObject> mStudyCanvas;

    // An answer button, by its option number.
    void CompareAnswer(int value);
    // OK: the level is complete.
    void Complete_Pressed();

    TABBY_COMPONENT(HomeWorkHandler,
                    FIELDS(RightButtons, WrongButtons, RightTexture, WrongTextures, Ok_Button, mStudyCanvas),
                    METHODS(CompareAnswer, Complete_Pressed))

private:
    bool reported_ = false;
};

}  // namespace tabby::game
