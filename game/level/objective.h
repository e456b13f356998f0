// Objective: one row of the destruction task list.
//
// Designer-set fields:
//   objectiveStatus          done mark, shown while the task is complete
//   objectiveText            the task's objective text
//   objectiveProgressFiller  filled image: hits / target
//   objectiveProgressText    hits "/" target
#pragma once
#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tabby::game {

class Objective : public Behaviour {
public:
    Ref<Image> objectiveStatus;
    Ref<Text> objectiveText;
    Ref<Image> objectiveProgressFiller;
    Ref<Text> objectiveProgressText;

    TABBY_COMPONENT(Objective, FIELDS(objectiveStatus, objectiveText, objectiveProgressFiller, objectiveProgressText))
};

}  // namespace tabby::game
