// checkPointManger: the route of a drive, holding its checkpoints (checkPointIActive) as
// children. Each checkpoint passed writes a line to the log; nothing else depends on it.
//
// Designer-set fields:
//   currentCheckpoint  kept for the content (nothing reads it)
#pragma once
#include "engine/core/component.h"

namespace tabby::game {

class checkPointManger : public Behaviour {
public:
    int currentCheckpoint = 0;

    // Writes "checkPointManger: next checkpoint" to the log.
    void NextCheckpoint();

    TABBY_COMPONENT(checkPointManger, FIELDS(currentCheckpoint), METHODS(NextCheckpoint))
};

}  // namespace tabby::game
