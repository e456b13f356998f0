#include "engine/ui/text.h"

#include "engine/core/localization.h"

namespace tabby {

void Text::SetTextId(const std::string& id) {
    textId = id;
    shownGeneration_ = 0;
    Localize();
}

void Text::Localize() {
    if (textId.empty() || shownGeneration_ == Localization::generation()) return;
    shownGeneration_ = Localization::generation();
    text = Localization::Get(textId);
}

}  // namespace tabby
