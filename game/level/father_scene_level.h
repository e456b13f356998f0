// The father's scene belongs to one level: its triggers act only while the stored level of
// mode 3 ("Selected_level_mode3", default 1) is 1.
#pragma once

namespace tabby::game {

bool IsFathersSceneLevel();

}  // namespace tabby::game
