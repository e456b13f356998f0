// The talk choice of a run: "option_selected" (1 once the player picked an option in a talk
// panel) links the panel to the talk zones, and "option" keeps the number picked. A pick
// belongs to one run of the game: the first talk component that wakes in a run clears a value
// left by a run that ended without its quit notice, and the talk components clear it again
// when the game ends.
#pragma once

namespace tabby::game {

struct TalkChoice {
    // Whether an option was picked in this run.
    static bool Picked();
    // Stores a pick ("option_selected" 1, "option" the number).
    static void Pick(int option);
    // Clears "option_selected" the first time it is called in a run.
    static void ClearOnceThisRun();
    // Clears "option_selected" (the game is ending).
    static void Clear();
    // Starts a new run (the tests play several runs in one process).
    static void NewRun();
};

}  // namespace tabby::game
