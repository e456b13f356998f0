/*
 * Turns preference changes into SQL on the prefs table through three prepared statements. Prepare
 * must succeed before anything is written, and ApplyAll must get the connection that was prepared,
 * since its transaction has to enclose what Write and Clear run. SQLite result codes are passed up
 * to the caller.
 */
#include "engine/prefs/internal/pref_table.h"

#include <bit>
#include <cstdint>

namespace tabby {

namespace {
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kErase = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kClear = "DELETE FROM prefs";
}  // namespace

int PrefTable::Prepare(SqliteConnection& db) {
    int rc = db.Prepare(kUpsert, upsert_);
    if (rc == SQLITE_OK) rc = db.Prepare(kErase, erase_);
    if (rc == SQLITE_OK) rc = db.Prepare(kClear, clear_);
    return rc;
}

void PrefTable::Finalize() {
    upsert_.Finalize();
    erase_.Finalize();
    clear_.Finalize();
}

int PrefTable::Write(const std::string& key, const PrefValues::Value* value) {
    if (!value) {
        sqlite3_bind_text(erase_.get(), 1, key.data(), int(key.size()), SQLITE_STATIC);
        return erase_.Run();
    }
    sqlite3_stmt* s = upsert_.get();
    // SQLITE_STATIC lets SQLite use the caller's bytes without a copy; they need to live only
    // until Run returns, which clears the bindings.
    sqlite3_bind_text(s, 1, key.data(), int(key.size()), SQLITE_STATIC);
    if (auto* i = std::get_if<std::int32_t>(value)) {
        sqlite3_bind_int(s, 2, kStoredInt);
        sqlite3_bind_int64(s, 3, *i);
    } else if (auto* f = std::get_if<float>(value)) {
        sqlite3_bind_int(s, 2, kStoredFloat);
        // The bits are widened without a sign: 1.0f is stored as 0x3F800000, or 1065353216.
        sqlite3_bind_int64(s, 3, std::bit_cast<std::uint32_t>(*f));
    } else {
        const auto& text = std::get<std::string>(*value);
        sqlite3_bind_int(s, 2, kStoredString);
        sqlite3_bind_text(s, 3, text.data(), int(text.size()), SQLITE_STATIC);
    }
    return upsert_.Run();
}

int PrefTable::ApplyAll(SqliteConnection& db, const std::vector<PrefChange>& changes) {
    // IMMEDIATE takes the write lock at once, so a competing writer shows up here and not halfway
    // through the changes.
    int rc = db.Exec("BEGIN IMMEDIATE");
    for (auto it = changes.begin(); rc == SQLITE_OK && it != changes.end(); ++it) {
        switch (it->kind) {
            case PrefChange::Kind::Set:
                rc = Write(it->key, &it->value);
                break;
            case PrefChange::Kind::Erase:
                rc = Write(it->key, nullptr);
                break;
            case PrefChange::Kind::Clear:
                rc = Clear();
                break;
        }
    }
    if (rc == SQLITE_OK) rc = db.Exec("COMMIT");
    // Some errors make SQLite roll back by itself; autocommit is then on again and there is
    // nothing left to undo. `rc` keeps the first error.
    if (rc != SQLITE_OK && db.IsOpen() && !sqlite3_get_autocommit(db.get())) db.Exec("ROLLBACK");
    return rc;
}

}  // namespace tabby
