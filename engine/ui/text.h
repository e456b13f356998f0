// Text: a label drawn in an interface rectangle.
#pragma once
#include <string>

#include "engine/ui/graphic.h"

namespace tabby {

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8
};
enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

class Text : public Graphic {
public:
    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    FontStyle fontStyle = FontStyle::Normal;
    std::string font;  // font asset name; empty for the default font
    bool richText = true;
    bool bestFit = false;

    void SetText(const std::string& t) { text = t; }

    TABBY_COMPONENT_OF(Text, Graphic,
                       FIELDS(text, fontSize, alignment, fontStyle, font, richText, bestFit) METHODS(SetText))
};

}  // namespace tabby
