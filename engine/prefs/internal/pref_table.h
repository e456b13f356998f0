// PrefTable: the statements that change the store's SQLite table, prepared once on one
// connection: write a key's value or its absence, clear every key, apply logged changes.
#pragma once
#include <string>
#include <vector>

#include "engine/prefs/internal/pref_log_record.h"
#include "engine/prefs/pref_values.h"
#include "engine/prefs/sqlite_connection.h"

namespace tabby {

// Stored type codes; the value column holds an integer, a float's bit pattern, or text.
enum StoredPrefType : int { kStoredInt = 1, kStoredFloat = 2, kStoredString = 3 };

class PrefTable {
public:
    static constexpr const char* kCreate =
        "CREATE TABLE IF NOT EXISTS prefs("
        "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value NOT NULL) WITHOUT ROWID";

    // Prepares the statements; an error here on an existing table means it has another shape.
    int Prepare(SqliteConnection& db);
    void Finalize();
    // Stores `value` under `key`, or deletes the key when `value` is null.
    int Write(const std::string& key, const PrefValues::Value* value);
    int Clear() { return clear_.Run(); }
    // Applies changes in order inside one transaction; on failure nothing of them is stored.
    int ApplyAll(SqliteConnection& db, const std::vector<PrefChange>& changes);

private:
    SqliteStatement upsert_;
    SqliteStatement erase_;
    SqliteStatement clear_;
};

}  // namespace tabby
