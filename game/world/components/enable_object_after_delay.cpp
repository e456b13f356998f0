/*
 * Starts a separate timer routine for each listed object on activation, so the delays run side by
 * side instead of adding up.
 */
#include "game/world/components/enable_object_after_delay.h"

#include "engine/core/log.h"

namespace tabby::game {

void EnableObjectAfterDelay::OnEnable() {
    StartAll(EnableObjects, EnableTime, true, "EnableTime");
    StartAll(DisableObjects, DisableTime, false, "DisableTime");
}

void EnableObjectAfterDelay::StartAll(const std::vector<Ref<GameObject>>& objects, const std::vector<float>& times,
                                      bool on, const char* listName) {
    for (size_t i = 0; i < objects.size(); ++i) {
        GameObject* go = objects[i].get();
        // Past this check go is known to be in the list, so the search below stops at i at the
        // latest.
        if (!go) continue;
        // The delay of the object's first entry.
        size_t k = 0;
        while (objects[k].get() != go) ++k;
        // For objects A, B, A with times 2, 5, 9, both entries of A find k = 0 and wait 2 s; the 9
        // is not used.
        if (k >= times.size()) {
            // One flag serves both lists, so only the first missing delay is logged.
            if (!reported_)
                LogError("EnableObjectAfterDelay on '" + gameObject()->name() + "': " + listName + " has no entry " +
                         std::to_string(k) + " for '" + go->name() + "'");
            reported_ = true;
            continue;
        }
        StartRoutine(SwitchLater(objects[i], times[k], on));
    }
}

Routine EnableObjectAfterDelay::SwitchLater(Ref<GameObject> target, float seconds, bool on) {
    co_await WaitRealSeconds(seconds);
    // The object may have gone during the wait, so the reference is tested again here.
    if (target) target->SetActive(on);
}

}  // namespace tabby::game
