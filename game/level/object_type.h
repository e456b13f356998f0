// ObjectType: marks a breakable or collectable object of a destruction level. The player's
// pickup handler counts it once for the task of its kind and pays its reward.
//
// Designer-set fields:
//   task_Type  a Task_Type value
//   Reward     coins paid at the hit (0 or less pays nothing)
#pragma once
#include "engine/core/component.h"

namespace tabby::game {

class ObjectType : public Behaviour {
public:
    bool isTriggered = false;  // set at the first hit, so one object counts once
    int task_Type = 0;
    int Reward = 0;

    TABBY_COMPONENT(ObjectType, FIELDS(isTriggered, task_Type, Reward))
};

}  // namespace tabby::game
