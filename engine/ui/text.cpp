#include "engine/ui/text.h"

#include "engine/core/localization.h"
#include "engine/ui/shadow.h"  // registers the label effect wherever labels are

namespace tabby {

void Text::SetTextId(const std::string& id) {
    textId = id;
    text.clear();
    shown_.clear();
    shownGeneration_ = 0;
    Localize();
}

void Text::SetLocalizedText(const std::string& english) {
    if (const std::string* id = Localization::IdOf(english))
        SetTextId(*id);
    else
        SetText(english);
}

void Text::Localize() {
    if (textId.empty() || shownGeneration_ == Localization::generation()) return;
    // Something else wrote the label since the table's text was shown (or before the first
    // time): that text stays, and the label stops following the tables.
    if (text != shown_) {
        textId.clear();
        return;
    }
    shownGeneration_ = Localization::generation();
    text = Localization::Get(textId);
    shown_ = text;
}

}  // namespace tabby
