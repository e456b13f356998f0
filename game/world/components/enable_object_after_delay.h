// EnableObjectAfterDelay: each time its object becomes active, switches objects on and off
// after their own real-time delays, all counted from the activation. An object listed twice
// waits the time of its first entry both times. Delays missing at the end of a time list leave
// those objects alone (reported once).
//
// Designer-set fields: EnableObjects with EnableTime, DisableObjects with DisableTime (seconds).
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace tabby::game {

class EnableObjectAfterDelay : public Behaviour {
public:
    std::vector<Ref<GameObject>> EnableObjects;
    std::vector<float> EnableTime;
    std::vector<Ref<GameObject>> DisableObjects;
    std::vector<float> DisableTime;

    void OnEnable() override;

    TABBY_COMPONENT(EnableObjectAfterDelay, FIELDS(EnableObjects, EnableTime, DisableObjects, DisableTime))

private:
    void StartAll(const std::vector<Ref<GameObject>>& objects, const std::vector<float>& times, bool on,
                  const char* listName);
    Routine SwitchLater(Ref<GameObject> target, float seconds, bool on);
    bool reported_ = false;
};

}  // namespace tabby::game
