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
    // The id of the text in the string tables (engine/core/localization.h); when set, `text`
    // is the current language's text, kept up to date on a change of language. Code that
    // writes `text` (or calls SetText) takes the label over: it keeps what was written.
    std::string textId;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    FontStyle fontStyle = FontStyle::Normal;
    std::string font;  // font asset name; empty for the default font
    bool richText = true;
    bool bestFit = false;

    // Shows `t` as it stands: the label no longer follows its text id.
    void SetText(const std::string& t) {
        text = t;
        textId.clear();
    }
    // Shows the text of `id` in the current language, and keeps it so.
    void SetTextId(const std::string& id);
    // Shows an English text from the game's data in the current language and keeps it so when
    // the string tables carry it (Localization::IdOf); else shows it as it stands.
    void SetLocalizedText(const std::string& english);
    // Brings `text` up to date with the string tables when they changed since it was shown.
    void Localize();

    void Awake() override { Localize(); }
    void OnEnable() override { Localize(); }
    void UIPass() override { Localize(); }

    TABBY_COMPONENT_OF(Text, Graphic,
                       FIELDS(text, textId, fontSize, alignment, fontStyle, font, richText, bestFit)
                           METHODS(SetText, SetTextId, SetLocalizedText))

private:
    uint64_t shownGeneration_ = 0;
    std::string shown_;  // the table's text as last shown
};

}  // namespace tabby
