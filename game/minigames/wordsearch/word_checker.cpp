/*
 * Collects the squares reported during a drag and looks the growing word up after each accepted
 * one from the second on. _assignedPoints says which stage the drag is in: 0 stores the start and
 * builds eight rays, 1 picks one of them, and higher values test against the picked ray. A match
 * is announced on the hub, paid and counted, and the count decides whether the board is complete.
 * ClearSelection returns to stage 0.
 */
#include "game/minigames/wordsearch/word_checker.h"

#include <cmath>

#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_world.h"
#include "game/level/coins_handler.h"
#include "game/minigames/minigame_end.h"
#include "game/minigames/wordsearch/assigning_game_data.h"
#include "game/minigames/wordsearch/count_down_timer.h"
#include "game/minigames/wordsearch/game_events.h"
#include "game/minigames/wordsearch/same_position.h"
#include "game/services/analytics/custom_analytics.h"

namespace tabby::game {

namespace {
// Allowed difference per component of a unit direction, which is about half a degree off an axis.
constexpr float kTolerance = 0.01f;

Ray MakeRay(Vec3 origin, Vec3 dir) { return Ray{origin, glm::normalize(dir)}; }
}  // namespace

void WordChecker::OnEnable() {
    subs_[0] = GameEvents::OnCheckSquare.Subscribe(
        [this](const std::string& letter, Vec3 p, int i) { SquareSelected(letter, p, i); });
    subs_[1] = GameEvents::OnClearSelection.Subscribe([this] { ClearSelection(); });
}

void WordChecker::OnDisable() {
    GameEvents::OnCheckSquare.Unsubscribe(subs_[0]);
    GameEvents::OnClearSelection.Unsubscribe(subs_[1]);
}

void WordChecker::Start() {
    currentGameData = Ref<GameData>(AssigningGameData::ActiveGameData());
    _assignedPoints = 0;
    _completedWords = 0;
    const BoardData* board = currentGameData ? currentGameData->selectedBoardData.get() : nullptr;
    // One flag per board entry, in the same order as searchWords, so both share an index.
    found_.assign(board ? board->searchWords.size() : 0, false);
}

void WordChecker::SquareSelected(const std::string& letter, Vec3 squarePosition, int squareIndex) {
    if (_assignedPoints == 0) {
        _rayStartPosition = squarePosition;
        _correctSquareList.push_back(squareIndex);
        _word += letter;
        // The rays run in the plane z = 0, whatever depth the square reports.
        const Vec3 o(squarePosition.x, squarePosition.y, 0);
        _rayUp = MakeRay(o, {0, 1, 0});
        _rayDown = MakeRay(o, {0, -1, 0});
        _rayLeft = MakeRay(o, {-1, 0, 0});
        _rayRight = MakeRay(o, {1, 0, 0});
        _rayDiagonalLeftUp = MakeRay(o, {-1, 1, 0});
        _rayDiagonalLeftDown = MakeRay(o, {-1, -1, 0});
        _rayDiagonalRightUp = MakeRay(o, {1, 1, 0});
        _rayDiagonalRightDown = MakeRay(o, {1, -1, 0});
        ++_assignedPoints;
        return;
    }
    if (_assignedPoints == 1) {
        // Added before Accept, because Accept may publish the list as part of a found word.
        _correctSquareList.push_back(squareIndex);
        _currentRay = SelectRay(Vec2(_rayStartPosition), Vec2(squarePosition));
        Accept(letter, squarePosition);
        return;
    }
    if (IsPointOnTheRay(_currentRay, squarePosition)) {
        _correctSquareList.push_back(squareIndex);
        Accept(letter, squarePosition);
        return;
    }
    // A rejected square is counted but adds neither letter nor index, so the drag can go on along
    // the ray.
    ++_assignedPoints;
}

void WordChecker::Accept(const std::string& letter, Vec3 squarePosition) {
    // The selected look is sent before the word check, so that a completed word can replace it
    // with the correct look.
    GameEvents::SelectSquareMethod(squarePosition);
    _word += letter;
    CheckWord();
    ++_assignedPoints;
}

void WordChecker::ClearSelection() {
    _assignedPoints = 0;
    _correctSquareList.clear();
    _word.clear();
}

// The axis tests come first, since a direction such as (0.005, 1) would otherwise count as a
// diagonal. A step of (2, 1) becomes about (0.89, 0.45), is near no axis and takes the right-up
// diagonal. Two equal positions give (0, 0) and end at the last line.
Ray WordChecker::SelectRay(Vec2 firstPosition, Vec2 secondPosition) const {
    Vec2 d = secondPosition - firstPosition;
    const float len = glm::length(d);
    d = len > 0.00001f ? d / len : Vec2(0, 0);
    auto near = [](float a, float b) { return std::fabs(a - b) < kTolerance; };
    if (near(d.x, 0) && near(d.y, 1)) return _rayUp;
    if (near(d.x, 0) && near(d.y, -1)) return _rayDown;
    if (near(d.x, -1) && near(d.y, 0)) return _rayLeft;
    if (near(d.x, 1) && near(d.y, 0)) return _rayRight;
    if (d.x < 0 && d.y > 0) return _rayDiagonalLeftUp;
    if (d.x < 0 && d.y < 0) return _rayDiagonalLeftDown;
    if (d.x > 0 && d.y > 0) return _rayDiagonalRightUp;
    if (d.x > 0 && d.y < 0) return _rayDiagonalRightDown;
    return _rayDown;
}

// A point counts when the ray, cast over 100 units, hits an object standing at that position, so a
// square needs a collider to be accepted as third or later. With no physics world the point is
// rejected.
bool WordChecker::IsPointOnTheRay(const Ray& currentRay, Vec3 point) {
    PhysicsWorld* physics = CurrentPhysics();
    if (!physics) return false;
    physics->RaycastAll(currentRay, hits_, 100, LayerMask::kDefaultRaycastLayers);
    for (const RaycastHit& hit : hits_)
        if (GameObject* go = hit.gameObject(); go && SamePosition(go->transform()->position(), point)) return true;
    return false;
}

void WordChecker::CheckWord() {
    const BoardData* board = currentGameData ? currentGameData->selectedBoardData.get() : nullptr;
    if (!board) return;
    const auto& words = board->searchWords;
    for (size_t i = 0; i < words.size(); ++i) {
        // A found word counts once; entries repeating it were settled with it.
        if (words[i].word != _word || WordFound(i)) continue;
        int entries = 0;
        // Every entry with this text is settled together, so the total can still reach the size of
        // the list. For CAT, DOG, CAT, spelling CAT adds 2 and DOG then brings it to 3.
        for (size_t k = 0; k < words.size(); ++k)
            if (words[k].word == _word && !WordFound(k)) {
                found_[k] = true;
                ++entries;
            }
        // Subscribers receive references to these two members, so they are cleared only after the
        // event has returned.
        GameEvents::CorrectWordMethod(_word, _correctSquareList);
        _word.clear();
        _correctSquareList.clear();
        if (coins_handler::_instance) coins_handler::_instance->Coins_anim();
        _completedWords += entries;
        CheckBoardCompleted();
        return;
    }
}

void WordChecker::CheckBoardCompleted() {
    const BoardData* board = currentGameData ? currentGameData->selectedBoardData.get() : nullptr;
    if (!board || int(board->searchWords.size()) != _completedWords) return;
    CustomAnalytics::logDesignEvent("MiniGame_1_Complete");
    // Keeps the time from running out while the completion routine is waiting.
    if (CountDownTimer::_instance) CountDownTimer::_instance->_stopTimer = true;
    StartRoutine(delayedTimeScaler_CompleteFail());
}

Routine WordChecker::delayedTimeScaler_CompleteFail() { return ShowMinigameEnd(completedDialogue); }

}  // namespace tabby::game
