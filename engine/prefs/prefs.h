// Prefs: the static facade game code uses to reach the current preference store.
//
//   Prefs::SetInt("unlockLevel_mode1", 3);
//   int level = Prefs::GetInt("Selected_level_mode1", 1);
//
// The store is installed in its ServiceSlot: the app installs a SqlitePrefStore at start-up,
// tests install a MemoryPrefStore for a scope:
//
//   MemoryPrefStore store;
//   ServiceSlot<PrefStore>::Scope prefs(&store);
//
// With no store installed, the facade uses an internal memory store, so a call never fails. A
// store that is destroyed while installed withdraws itself. Main thread only.
#pragma once
#include <string>

#include "engine/core/service_slot.h"
#include "engine/prefs/pref_store.h"

namespace tabby {

class Prefs {
public:
    static int GetInt(const std::string& key, int def = 0) { return Current().GetInt(key, def); }
    static float GetFloat(const std::string& key, float def = 0) { return Current().GetFloat(key, def); }
    static std::string GetString(const std::string& key, const std::string& def = "") {
        return Current().GetString(key, def);
    }
    static void SetInt(const std::string& key, int value) { Current().SetInt(key, value); }
    static void SetFloat(const std::string& key, float value) { Current().SetFloat(key, value); }
    static void SetString(const std::string& key, const std::string& value) { Current().SetString(key, value); }
    static bool HasKey(const std::string& key) { return Current().HasKey(key); }
    static void DeleteKey(const std::string& key) { Current().DeleteKey(key); }
    static void DeleteAll() { Current().DeleteAll(); }

    // The store calls go to: the installed one, else the internal memory store.
    static PrefStore& Current();
};

// Makes the writes made while it lives durable together, all or nothing, through the store that
// is current when it is made (see PrefStore):
//   { PrefBatch batch; Prefs::SetInt("totalCoins_Earned", c); Prefs::SetInt("unlockLevel_mode1", n); }
class PrefBatch {
public:
    PrefBatch() : store_(Prefs::Current()) { store_.BeginBatch(); }
    ~PrefBatch() { store_.EndBatch(); }
    PrefBatch(const PrefBatch&) = delete;
    PrefBatch& operator=(const PrefBatch&) = delete;

private:
    PrefStore& store_;
};

// The game's save folder: $XDG_DATA_HOME/tabby-town, else $HOME/.local/share/tabby-town
// (a relative $XDG_DATA_HOME is ignored, as the XDG rules say). Not created here.
std::string DefaultSaveFolder();

}  // namespace tabby
