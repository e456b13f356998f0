// GridSquare: one letter square of the word search grid. A press on it starts a drag, the
// pointer moving onto it adds it to the drag, and the release (delivered to the square where
// the press began) ends it; each becomes a hub event for the checker. It shows its letter in
// one of three looks: normal at rest, selected while in the drag, correct once it belongs to a
// found word.
//
// Set by the grid: the three letter entries (SetSprite) and _index.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/sprite_renderer.h"
#include "game/minigames/wordsearch/alphabet_data.h"

namespace tabby::game {

class GridSquare : public Behaviour {
public:
    AlphabetData::LetterData _normalLetterData;    // AlphabetNormal entry of this letter
    AlphabetData::LetterData _selectedLetterData;  // AlphabetWrong entry
    AlphabetData::LetterData _correctLetterData;   // AlphabetHighlighted entry
    Ref<SpriteRenderer> _displayedImage;           // the square's own renderer
    bool _selected = false;                        // joined the current drag (reports itself at most once per drag)
    bool _clicked = false;                         // a drag is under way, so the square may join it
    int _index = -1;                               // place in the grid's square list
    bool _correct = false;                         // belongs to a found word

    // Stores the three entries and shows the normal one.
    void SetSprite(const AlphabetData::LetterData& normalLetterData, const AlphabetData::LetterData& selectedLetterData,
                   const AlphabetData::LetterData& correctLetterData);

    // Hub subscribers.
    void OnEnableSquareSelection();
    void OnDisableSquareSelection();
    void OnSelectSquare(Vec3 position);
    void CorrectWord(const std::string& word, const std::vector<int>& squareIndexes);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerEnter(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;

    TABBY_COMPONENT(GridSquare, FIELDS(_normalLetterData, _selectedLetterData, _correctLetterData, _displayedImage,
                                       _selected, _clicked, _index, _correct))

private:
    // Joins the drag when one is under way and the square has not joined yet.
    void CheckSquare();
    void Show(const AlphabetData::LetterData& look);
    uint64_t subs_[4] = {0, 0, 0, 0};
};

}  // namespace tabby::game
