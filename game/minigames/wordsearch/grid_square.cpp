/*
 * Turns pointer input into hub events and hub events back into looks. A press makes every
 * subscribed square ready to join, and each one the pointer then enters reports itself once
 * through CheckSquare. The checker's answers come back during that same call: an accepted square
 * is recognised by its position, the squares of a found word by their index.
 */
#include "game/minigames/wordsearch/grid_square.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "game/minigames/wordsearch/game_events.h"
#include "game/minigames/wordsearch/same_position.h"

namespace tabby::game {

void GridSquare::SetSprite(const AlphabetData::LetterData& normalLetterData,
                           const AlphabetData::LetterData& selectedLetterData,
                           const AlphabetData::LetterData& correctLetterData) {
    _normalLetterData = normalLetterData;
    _selectedLetterData = selectedLetterData;
    _correctLetterData = correctLetterData;
    Show(_normalLetterData);
}

void GridSquare::Start() {
    _selected = false;
    _clicked = false;
    _correct = false;
    _displayedImage = Ref<SpriteRenderer>(GetComponent<SpriteRenderer>());
}

// The slot order of subs_ must match OnDisable, which hands each id back to the event it came
// from.
void GridSquare::OnEnable() {
    subs_[0] = GameEvents::OnEnableSquareSelection.Subscribe([this] { OnEnableSquareSelection(); });
    subs_[1] = GameEvents::OnDisableSquareSelection.Subscribe([this] { OnDisableSquareSelection(); });
    subs_[2] = GameEvents::OnSelectSquare.Subscribe([this](Vec3 p) { OnSelectSquare(p); });
    subs_[3] = GameEvents::OnCorrectWord.Subscribe(
        [this](const std::string& w, const std::vector<int>& idx) { CorrectWord(w, idx); });
}

void GridSquare::OnDisable() {
    GameEvents::OnEnableSquareSelection.Unsubscribe(subs_[0]);
    GameEvents::OnDisableSquareSelection.Unsubscribe(subs_[1]);
    GameEvents::OnSelectSquare.Unsubscribe(subs_[2]);
    GameEvents::OnCorrectWord.Unsubscribe(subs_[3]);
}

void GridSquare::OnEnableSquareSelection() {
    _selected = false;
    _clicked = true;
}

void GridSquare::OnDisableSquareSelection() {
    _selected = false;
    _clicked = false;
    Show(_correct ? _correctLetterData : _normalLetterData);
}

void GridSquare::OnSelectSquare(Vec3 position) {
    if (SamePosition(transform()->position(), position)) Show(_selectedLetterData);
}

void GridSquare::CorrectWord(const std::string&, const std::vector<int>& squareIndexes) {
    // Both tests count: the square must have joined this drag and be on the list of accepted
    // squares, so one that joined but was rejected keeps its found state unchanged.
    if (_selected && std::find(squareIndexes.begin(), squareIndexes.end(), _index) != squareIndexes.end()) {
        _correct = true;
        Show(_correctLetterData);
    }
    // A found word ends what the current drag can add.
    _selected = false;
    _clicked = false;
}

void GridSquare::OnPointerDown(const PointerEventData&) {
    _selected = false;
    _clicked = true;
    // The event also reaches this square and clears _selected, so it has to come before
    // CheckSquare, which sets it.
    GameEvents::EnableSquareSelectionMethod();
    CheckSquare();
    // The checker raises no OnSelectSquare for the first square of a drag, so the pressed square
    // changes its own look.
    Show(_selectedLetterData);
}

void GridSquare::OnPointerEnter(const PointerEventData&) { CheckSquare(); }

void GridSquare::OnPointerUp(const PointerEventData&) {
    GameEvents::ClearSelectionMethod();
    GameEvents::DisableSquareSelectionMethod();
}

void GridSquare::CheckSquare() {
    if (_selected || !_clicked) return;
    // Set before the event, because the call may complete a word and run CorrectWord on this
    // square before it returns; with _selected still false the last letter would not turn correct.
    _selected = true;
    GameEvents::CheckSquareMethod(_normalLetterData.letter, transform()->position(), _index);
}

void GridSquare::Show(const AlphabetData::LetterData& look) {
    // SetSprite can run before Start, so the renderer is looked up on first use.
    if (!_displayedImage) _displayedImage = Ref<SpriteRenderer>(GetComponent<SpriteRenderer>());
    if (_displayedImage) _displayedImage->sprite = look.image;
}

}  // namespace tabby::game
