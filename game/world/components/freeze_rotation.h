// freeze_rotation: holds its object still in the world for a while (a camera shot that must not
// follow the cat). Each time its object becomes active: the `gameplay_Buttons` stop taking
// presses, the object leaves its parent (keeping its place), and `wait` real seconds later it
// goes back under `parent`, switches itself off and the buttons take presses again. Switched
// off early, it goes back and gives the buttons back at once.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/button.h"

namespace tabby::game {

class freeze_rotation : public Behaviour {
public:
    Ref<Transform> parent;
    float wait = 0;
    std::vector<Ref<Button>> gameplay_Buttons;

    void OnEnable() override;
    void OnDisable() override;

    TABBY_COMPONENT(freeze_rotation, FIELDS(parent, wait, gameplay_Buttons))

private:
    Routine Hold();
    void Restore();
    void SetButtons(bool on);
    bool holding_ = false;
};

}  // namespace tabby::game
