// GameState: where a level run stands. Set by the gameplay controller; nothing branches on it.
#pragma once

namespace tabby::game {

enum class GameState { Loading = 0, Started = 1, Finished = 2 };

}  // namespace tabby::game
