// GameEvents: the word search's event hub, through which the grid squares, the selection
// checker and the word list talk. Each event calls its subscribers in subscription order;
// components subscribe when their object becomes active and leave when it is deactivated.
// The index list of OnCorrectWord is the checker's own: read it during the call only.
#pragma once
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/core/notification.h"

namespace tabby::game {

struct GameEvents {
    // A press on a square starts a drag: every square may join it.
    static inline Notification<> OnEnableSquareSelection;
    static void EnableSquareSelectionMethod() { OnEnableSquareSelection.Raise(); }
    // The press ended: every square leaves the drag and shows its resting look.
    static inline Notification<> OnDisableSquareSelection;
    static void DisableSquareSelectionMethod() { OnDisableSquareSelection.Raise(); }
    // The checker accepted the square at `position` into the selection.
    static inline Notification<Vec3> OnSelectSquare;
    static void SelectSquareMethod(Vec3 position) { OnSelectSquare.Raise(position); }
    // A square joined the drag: its letter, world position and index.
    static inline Notification<const std::string&, Vec3, int> OnCheckSquare;
    static void CheckSquareMethod(const std::string& letter, Vec3 squarePosition, int squareIndex) {
        OnCheckSquare.Raise(letter, squarePosition, squareIndex);
    }
    // The press ended: the checker forgets the selection.
    static inline Notification<> OnClearSelection;
    static void ClearSelectionMethod() { OnClearSelection.Raise(); }
    // The selection spells `word`, made of the squares `squareIndexes`.
    static inline Notification<const std::string&, const std::vector<int>&> OnCorrectWord;
    static void CorrectWordMethod(const std::string& word, const std::vector<int>& squareIndexes) {
        OnCorrectWord.Raise(word, squareIndexes);
    }
    // Part of the hub but raised by nobody: the checker handles completion itself.
    static inline Notification<> OnBoardCompleted;
    static void BoardCompletedMethod() { OnBoardCompleted.Raise(); }
};

}  // namespace tabby::game
