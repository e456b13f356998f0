// CharObject: one letter tile of the word scramble. Its button calls Select(): the first tap
// selects the tile (tinted `selectedColor`) and hands it to the running scramble; a second tap
// unselects it (tinted `normalColor`). `index` is the tile's place in the row, kept by the
// scramble.
//
// Designer-set fields: text (shows the letter), image (the tile's background), rectTransform
// (the tile's own rectangle), normalColor, selectedColor.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace tabby::game {

class CharObject : public Behaviour {
public:
    std::string character;  // the tile's letter (one character, UTF-8)
    Ref<Text> text;
    Ref<Image> image;
    Ref<RectTransform> rectTransform;
    int index = 0;  // place in the scramble's row
    Color normalColor = Color::White();
    Color selectedColor{1.0f, 0.84f, 0.25f, 1.0f};
    bool isSelected = false;

    // Takes letter `c`, shows it, activates the tile's object; returns the tile.
    CharObject* Init(const std::string& c);
    // The tile's tap: flips the selection, tints the tile and tells the running scramble.
    void Select();

    TABBY_COMPONENT(CharObject,
                    FIELDS(character, text, image, rectTransform, index, normalColor, selectedColor, isSelected),
                    METHODS(Select))
};

}  // namespace tabby::game
