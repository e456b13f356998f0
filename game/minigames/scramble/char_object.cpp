/*
 * Keeps a letter tile's selection state and passes taps to the scramble.
 */
#include "game/minigames/scramble/char_object.h"

#include "engine/core/game_object.h"
#include "game/minigames/scramble/word_scramble.h"

namespace tabby::game {

CharObject* CharObject::Init(const std::string& c) {
    character = c;
    if (text) text->text = c;
    gameObject()->SetActive(true);
    return this;
}

void CharObject::Select() {
    // The flag and tint change before the scramble is told; with no scramble running, nothing else
    // happens.
    isSelected = !isSelected;
    if (image) image->color = isSelected ? selectedColor : normalColor;
    WordScramble* scramble = WordScramble::main.get();
    if (!scramble) return;
    if (isSelected)
        scramble->Select(this);
    else
        scramble->UnSelect();
}

}  // namespace tabby::game
