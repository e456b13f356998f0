#include "engine/prefs/pref_store.h"

#include "engine/core/service_slot.h"

namespace tabby {

PrefStore::~PrefStore() {
    // Never leave the facade pointing at a destroyed store.
    ServiceSlot<PrefStore>::Withdraw(this);
}

}  // namespace tabby
