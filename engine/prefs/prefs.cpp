/*
 * Chooses the store that preference calls reach and works out the default save folder from the
 * environment.
 */
#include "engine/prefs/prefs.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/prefs/memory_pref_store.h"

namespace tabby {
namespace {

PrefStore& internalStore() {
    static MemoryPrefStore* store = new MemoryPrefStore;  // never destroyed: usable at exit
    return *store;
}

std::string envOr(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

}  // namespace

PrefStore& Prefs::Current() {
    // Looked up on each call, so a newly installed store serves the next one. Values already in
    // the internal store are not carried over to it.
    PrefStore* installed = ServiceSlot<PrefStore>::Current();
    return installed ? *installed : internalStore();
}

std::string DefaultSaveFolder() {
    std::string xdg = envOr("XDG_DATA_HOME");
    if (!xdg.empty() && xdg.front() == '/') return xdg + "/tabby-town";
    std::string home = envOr("HOME");
    if (home.empty()) {
        // With HOME unset or empty, the user's entry in the password database supplies the folder.
        if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) home = pw->pw_dir;
    }
    if (home.empty()) return "tabby-town";  // no home at all: beside the working directory
    return home + "/.local/share/tabby-town";
}

}  // namespace tabby
