// AssigningGameData: holds the word search's game data and says which one plays. The stored
// "WordsMatch" (written by the bonus minigame launcher as it opens the word search) picks the
// entry of GameDataList; the grid, checker, word list and countdown take it on their first
// frame through `_instance`.
//
// Designer-set fields:
//   GameDataList  the playable boards; the launcher cycles "WordsMatch" through 0..3, so four
//                 or more are needed
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "game/minigames/wordsearch/game_data.h"

namespace tabby::game {

class AssigningGameData : public Behaviour {
public:
    std::vector<Ref<GameData>> GameDataList;
    // The component of the running word search (the one created last).
    static inline Ref<AssigningGameData> _instance;

    // The entry "WordsMatch" picks. An index outside the list (an older save, a pack with fewer
    // boards) is a content error: it is logged once and entry 0 plays instead. Null when there
    // is no instance or no usable entry.
    static GameData* ActiveGameData();
    // Null-safe: the active game data's board.
    static BoardData* ActiveBoard();

    void Awake() override;

    TABBY_COMPONENT(AssigningGameData, FIELDS(GameDataList))

private:
    GameData* Pick();
    bool reported_ = false;  // the bad index was logged
};

}  // namespace tabby::game
