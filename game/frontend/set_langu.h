// set_langu: the first-run language chooser. Shown on the first start only: on its first frame
// it hides its own object when "firsttime" is 1, otherwise it writes "firsttime" = 1 and stays
// up. Its language buttons call Set_language(i), which stores the choice under "lang" and shows
// every text in that language at once. Languages are numbered from 1 in the order of the string
// tables: 1 English, 2 Japanese, 3 Indonesian, 4 Filipino.
#pragma once
#include "engine/core/component.h"

namespace tabby::game {

class set_langu : public Behaviour {
public:
    // Stores the chosen language under "lang" and applies it; a number with no language is
    // refused with a warning.
    void Set_language(int i);
    // Applies the stored choice (start-up does, before the first scene).
    static void ApplyStoredLanguage();

    void Start() override;

    TABBY_COMPONENT(set_langu, FIELDS() METHODS(Set_language))
};

}  // namespace tabby::game
