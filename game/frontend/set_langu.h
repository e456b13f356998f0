// set_langu: the first-run language chooser. Shown on the first start only: on its first frame
// it hides its own object when "firsttime" is 1, otherwise it writes "firsttime" = 1 and stays
// up. Its language buttons call Set_language(i), which stores the choice under "lang".
#pragma once
#include "engine/core/component.h"

namespace tabby::game {

class set_langu : public Behaviour {
public:
    // Stores the chosen language index under "lang".
    void Set_language(int i);

    void Start() override;

    TABBY_COMPONENT(set_langu, FIELDS() METHODS(Set_language))
};

}  // namespace tabby::game
