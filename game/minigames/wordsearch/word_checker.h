// WordChecker: decides which squares of a drag belong to the selection and whether they spell
// a word. The first square starts the selection, the second fixes one of eight directions (any
// direction that is not straight takes the diagonal of its quadrant) and every later square
// must lie on that ray. A selection that spells a word of the board not found yet marks it
// found (its squares turn correct, its list entries are crossed out), pays 100 coins through
// the coin reward panel and, for the last word, ends the minigame: the countdown stops, the
// completed dialog shows after 1 s and the game nearly freezes 1 s later.
//
// A word counts once: spelling a found word again pays nothing and is not announced.
//
// Designer-set fields:
//   completedDialogue  the dialog shown when every word is found
#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/ray.h"
#include "game/minigames/wordsearch/game_data.h"

namespace tabby::game {

class WordChecker : public Behaviour {
public:
    Ref<GameData> currentGameData;
    Ref<GameObject> completedDialogue;
    std::string _word;        // letters of the accepted squares, in order
    int _assignedPoints = 0;  // squares reported in the current drag, rejected ones included
    int _completedWords = 0;  // words found so far
    Ray _rayUp, _rayDown, _rayLeft, _rayRight;
    Ray _rayDiagonalLeftUp, _rayDiagonalLeftDown, _rayDiagonalRightUp, _rayDiagonalRightDown;
    Ray _currentRay;
    Vec3 _rayStartPosition{0, 0, 0};
    std::vector<int> _correctSquareList;  // indexes of the accepted squares

    // Hub subscribers.
    void SquareSelected(const std::string& letter, Vec3 squarePosition, int squareIndex);
    void ClearSelection();

    // Steps (public for tests).
    Ray SelectRay(Vec2 firstPosition, Vec2 secondPosition) const;
    bool IsPointOnTheRay(const Ray& currentRay, Vec3 point);
    void CheckWord();
    void CheckBoardCompleted();
    // Whether entry `i` of the board's words has been found.
    bool WordFound(size_t i) const { return i < found_.size() && found_[i]; }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    TABBY_COMPONENT(WordChecker, FIELDS(currentGameData, completedDialogue, _word, _assignedPoints, _completedWords,
                                        _rayStartPosition, _correctSquareList))

private:
    Routine delayedTimeScaler_CompleteFail();
    void Accept(const std::string& letter, Vec3 squarePosition);
    std::vector<bool> found_;       // per entry of the board's words
    std::vector<RaycastHit> hits_;  // kept between ray casts
    uint64_t subs_[2] = {0, 0};
};

}  // namespace tabby::game
