/*
 * Resolves an object to its text label and logs a missing list entry once for each flag the caller
 * owns.
 */
#include "game/minigames/quiz/quiz_common.h"

#include "engine/core/log.h"

namespace tabby::game {

Text* LabelOf(Object* value) {
    if (auto* t = dynamic_cast<Text*>(value)) return t;
    if (auto* go = dynamic_cast<GameObject*>(value)) return go->GetComponent<Text>();
    return nullptr;
}

void ReportMissing(const std::string& who, const std::string& list, int index, bool& reported) {
    if (reported) return;
    // A flag shared between lists silences them all.
    reported = true;
    LogError(who + ": " + list + " has no entry " + std::to_string(index) + "; the step is skipped");
}

}  // namespace tabby::game
