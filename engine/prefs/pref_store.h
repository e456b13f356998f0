// PrefStore: the key-value preference store the game keeps everything it remembers in.
//
// Contract:
//  - A value is a 32-bit int, a 32-bit float or a string. Keys are case-sensitive.
//  - Reading an absent key returns the default the caller passes.
//  - Reading a key with another type than it was last written with also returns the default;
//    HasKey is still true for it. A Set of another type replaces the value and its type.
//  - Reads come from memory. Writes apply at once; durable stores persist them before
//    returning (see SqlitePrefStore).
//  - A batch (BeginBatch ... EndBatch, or a PrefBatch in scope) makes a group of writes durable
//    all together or not at all: each write still applies to memory at once, and the group
//    reaches the file in one transaction when the outermost batch ends. Batches nest.
//  - Main thread only: no locks.
// Game code goes through the static facade Prefs (prefs.h), not through a store directly.
#pragma once
#include <string>

namespace tabby {

class PrefStore {
public:
    PrefStore() = default;
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;
    // A store that is still installed in the Prefs facade uninstalls itself.
    virtual ~PrefStore();

    virtual int GetInt(const std::string& key, int def = 0) const = 0;
    virtual float GetFloat(const std::string& key, float def = 0) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& def = "") const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    // True when the key holds a value of any type.
    virtual bool HasKey(const std::string& key) const = 0;
    // Removes the key; nothing happens when it is absent.
    virtual void DeleteKey(const std::string& key) = 0;
    // Removes every key (tests and tools; the game never calls it).
    virtual void DeleteAll() = 0;
    // Groups the writes until the matching EndBatch (stores without a file have nothing to do).
    virtual void BeginBatch() {}
    virtual void EndBatch() {}
};

}  // namespace tabby
