// skip_cutscene: the skip button of a story level's intro cutscene: `skip_clicked()` ends the
// current story level's cutscene (level_model).
#pragma once
#include "engine/core/component.h"

namespace tabby::game {

class skip_cutscene : public Behaviour {
public:
    void skip_clicked();

    TABBY_COMPONENT(skip_cutscene, METHODS(skip_clicked))
};

}  // namespace tabby::game
