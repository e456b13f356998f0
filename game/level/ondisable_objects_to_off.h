// ondisable_objects_to_off: when its object is switched off, switches other objects on and off
// and runs its calls (what follows a cutscene or a panel once it closes). Nothing happens while
// the object is being destroyed (a scene unloading), so tear-down never wakes other objects.
// `CallOtherFunctions()` runs the calls alone.
//
// Designer-set fields:
//   objects_to_on, objects_to_off  switched on, then off
//   show_cam                       kept for the content (nothing reads it)
//   OtherFunctions                 the calls, made after the switches
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace tabby::game {

class ondisable_objects_to_off : public Behaviour {
public:
    std::vector<Ref<GameObject>> objects_to_on;
    std::vector<Ref<GameObject>> objects_to_off;
    bool show_cam = false;
    ActionList OtherFunctions;

    void CallOtherFunctions();
    void OnDisable() override;

    TABBY_COMPONENT(ondisable_objects_to_off, FIELDS(objects_to_on, objects_to_off, show_cam, OtherFunctions),
                    METHODS(CallOtherFunctions))
};

}  // namespace tabby::game
