// GameConstants: process-wide values of the running game, never stored. The gameplay
// controller fills the mode and level each time the gameplay scene starts.
#pragma once
#include <string>

namespace tabby::game {

struct GameConstants {
    static inline int HouseNo = 0;           // door contact: the door's house (grandparent's sibling index)
    static inline int doorNo = 0;            // door contact: the door's sibling index
    static inline int CurrentModeID = 0;     // mode of the gameplay scene being played
    static inline int currentLevelPage = 1;  // kept as set at start-up
    static inline int currentLevelNo = 0;    // level being played
    static inline std::string PlayerName;    // kept empty

    // Back to the values of a fresh process (tests).
    static void Reset() {
        HouseNo = 0;
        doorNo = 0;
        CurrentModeID = 0;
        currentLevelPage = 1;
        currentLevelNo = 0;
        PlayerName.clear();
    }
};

}  // namespace tabby::game
