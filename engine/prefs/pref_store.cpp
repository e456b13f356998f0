#include "engine/prefs/pref_store.h"

#include "engine/prefs/prefs.h"

namespace tabby {

PrefStore::~PrefStore() {
    // Never leave the facade pointing at a destroyed store.
    if (&Prefs::Current() == this) Prefs::Use(nullptr);
}

}  // namespace tabby
