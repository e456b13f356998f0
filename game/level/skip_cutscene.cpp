/*
 * Forwards the button press to the current level_model; without one the press does nothing.
 */
#include "game/level/skip_cutscene.h"

#include "game/level/level_model.h"

namespace tabby::game {

void skip_cutscene::skip_clicked() {
    if (auto* story = level_model::instance.get()) story->skip_cutscene();
}

}  // namespace tabby::game
