/*
 * Logs each reported checkpoint and leaves currentCheckpoint as it is.
 */
#include "game/level/check_point_manger.h"

#include "engine/core/log.h"

namespace tabby::game {

void checkPointManger::NextCheckpoint() { Log("checkPointManger: next checkpoint"); }

}  // namespace tabby::game
