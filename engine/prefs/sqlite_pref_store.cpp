#include "engine/prefs/sqlite_pref_store.h"

#include <bit>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <system_error>

#include "engine/core/log.h"
#include "engine/prefs/internal/damaged_file.h"

namespace tabby {
namespace fs = std::filesystem;

namespace {

// Stored type codes; the value column holds an integer, a float's bit pattern, or text.
enum StoredType : int { kInt = 1, kFloat = 2, kString = 3 };

// Log size, in frames (one page of 4 KB each, the least a commit writes), at which the
// background thread checkpoints it. Under a sustained stream of writes that thread never catches
// up with the end of the log, so the log cannot restart from its beginning; at the second size
// the thread checkpoints it in full and truncates it (between two writes: the writer never
// checkpoints, syncs or truncates itself). The log file stays around 2 MB under a stream of
// writes and about 260 KB at a game's pace.
constexpr int kCheckpointFrames = 64;
constexpr int kTruncateFrames = 500;
// The writer never cuts the log back itself (that would be a truncation inside a game write);
// the background thread's truncating checkpoints do.
constexpr const char* kJournalSizeLimit = "PRAGMA journal_size_limit=-1";

// How long a write waits for another connection's lock before it fails.
constexpr int kBusyTimeoutMs = 200;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value NOT NULL) WITHOUT ROWID";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kErase = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kClear = "DELETE FROM prefs";
constexpr const char* kSelectAll = "SELECT key, type, value FROM prefs";

// Codes that mean the file itself is broken, as opposed to locked, unreadable or full.
bool isDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// SQLite reads a name starting with "file:" as a URI whose options change how the file is
// opened (locking, read-only, in memory), and ":memory:" as no file at all; an absolute path
// is always a plain file name, whatever the save folder is called.
std::string plainFilePath(const std::string& path) {
    std::error_code ec;
    fs::path absolute = fs::absolute(path, ec);
    return ec ? "./" + path : absolute.string();
}

}  // namespace

SqlitePrefStore::SqlitePrefStore(std::string path) : path_(plainFilePath(path)) { OpenOrRecover(); }

SqlitePrefStore::~SqlitePrefStore() {
    batchDepth_ = 0;  // a batch left open still reaches the file
    if (durable_ && !Flush()) LogError("Prefs: the latest changes could not be saved to " + path_);
    CloseFile();
}

void SqlitePrefStore::OpenOrRecover() {
    std::error_code ec;
    fs::path folder = fs::path(path_).parent_path();
    if (!folder.empty() && !fs::is_directory(folder, ec)) {
        fs::create_directories(folder, ec);
        if (ec) return FallBackToMemory("cannot create the save folder " + folder.string() + ": " + ec.message());
    }
    const bool wasEmptyFile = fs::is_regular_file(path_, ec) && fs::file_size(path_, ec) == 0 && !ec;

    std::string reason;
    OpenResult result = TryOpen(reason);
    if (result == OpenResult::Damaged) {
        CloseFile();
        values_.Clear();
        std::string error;
        std::string moved = MoveAsideDamaged(path_, error);
        if (moved.empty()) {
            return FallBackToMemory("it is damaged (" + reason + ") and could not be moved aside: " + error);
        }
        LogError("Prefs: the preference store " + path_ + " is damaged (" + reason + "); moved it to " + moved +
                 " and started a fresh store");
        result = TryOpen(reason);
    }
    if (result != OpenResult::Ok) {
        CloseFile();
        values_.Clear();
        std::string readError;
        if (TryOpenReadOnly(readError)) {
            readOnly_ = true;
            LogError("Prefs: the preference store " + path_ + " can only be read (" + reason +
                     "); the saved progress is shown, but changes this session are kept in memory only and "
                     "cannot be saved");
            return;
        }
        CloseFile();
        values_.Clear();
        return FallBackToMemory(reason);
    }
    if (wasEmptyFile && values_.All().empty())
        LogError("Prefs: the preference store " + path_ + " was an empty file (0 bytes) holding no saved values; " +
                 "started a fresh store");
    durable_ = true;
    StartCheckpoints();
}

bool SqlitePrefStore::TryOpenReadOnly(std::string& reason) {
    std::error_code ec;
    if (!fs::is_regular_file(path_, ec)) {
        reason = "there is no store file to read";
        return false;
    }
    // A read-only open still needs the WAL index beside the file, which a read-only folder
    // without one cannot give; then the file is read as immutable, which ignores the log, so
    // only when no log holds changes the file lacks.
    const auto walSize = fs::file_size(path_ + "-wal", ec);
    const bool walHoldsChanges = !ec && walSize > 0;
    for (auto mode : {SqliteConnection::Mode::ReadOnly, SqliteConnection::Mode::Immutable}) {
        if (mode == SqliteConnection::Mode::Immutable && walHoldsChanges) break;
        values_.Clear();
        int rc = db_.Open(path_, mode);
        std::string text;
        if (rc == SQLITE_OK) rc = db_.QueryText("PRAGMA quick_check", text);
        if (rc == SQLITE_OK && text != "ok") {
            reason = "integrity check failed";
            return false;  // damaged: nothing trustworthy to show
        }
        if (rc == SQLITE_OK) rc = db_.QueryText("SELECT type FROM sqlite_schema WHERE name = 'prefs'", text);
        if (rc == SQLITE_OK && text.empty()) return true;  // a database without saved values
        if (rc == SQLITE_OK && Load(reason) == OpenResult::Ok) return true;
        reason = rc == SQLITE_OK ? reason : db_.Describe(rc);
        db_.Close();
    }
    values_.Clear();
    return false;
}

void SqlitePrefStore::StartCheckpoints() {
    std::string error;
    if (!checkpointer_.Start(path_, error)) {
        LogWarning("Prefs: no background checkpoints for " + path_ + " (" + error + "); writes checkpoint the log");
        return;  // SQLite's automatic checkpoints stay on
    }
    // The hook replaces SQLite's automatic checkpoint on this connection.
    sqlite3_wal_hook(db_.get(), &SqlitePrefStore::OnWalCommit, this);
}

int SqlitePrefStore::OnWalCommit(void* self, sqlite3* db, const char* name, int frames) {
    auto* store = static_cast<SqlitePrefStore*>(self);
    if (frames >= kCheckpointFrames) store->checkpointer_.Request(frames >= kTruncateFrames);
    return SQLITE_OK;
}

SqlitePrefStore::OpenResult SqlitePrefStore::TryOpen(std::string& reason) {
    // Classifies a failed step: damage is moved aside, anything else leaves the file alone.
    auto fail = [&](int rc, const char* step) {
        reason = std::string(step) + ": " + db_.Describe(rc);
        return isDamage(rc) ? OpenResult::Damaged : OpenResult::Unavailable;
    };

    int rc = db_.Open(path_);
    if (rc != SQLITE_OK) return fail(rc, "open");
    // SQLite opens a write-protected file for reading only, without an error.
    if (sqlite3_db_readonly(db_.get(), "main") == 1) {
        reason = "the file is write-protected";
        return OpenResult::Unavailable;
    }
    sqlite3_busy_timeout(db_.get(), kBusyTimeoutMs);

    // Everything is checked before the first write, so a file found unusable is moved aside
    // exactly as it was found.
    std::string text;
    if ((rc = db_.QueryText("PRAGMA quick_check", text)) != SQLITE_OK) return fail(rc, "integrity check");
    if (text != "ok") {
        for (char& c : text)
            if (c == '\n') c = ' ';
        reason = "integrity check: " + text;
        return OpenResult::Damaged;
    }
    // An existing table must take our statements; an error then means its shape is wrong.
    auto schemaFail = [&](int rc, const char* step) {
        reason = std::string(step) + ": " + db_.Describe(rc);
        return isDamage(rc) || (rc & 0xff) == SQLITE_ERROR ? OpenResult::Damaged : OpenResult::Unavailable;
    };
    if ((rc = db_.QueryText("SELECT type FROM sqlite_schema WHERE name = 'prefs'", text)) != SQLITE_OK)
        return fail(rc, "reading the schema");
    const bool fresh = text.empty();
    if (!fresh && (rc = PrepareStatements()) != SQLITE_OK) return schemaFail(rc, "unusable table");

    if ((rc = db_.QueryText("PRAGMA journal_mode=WAL", text)) != SQLITE_OK) return fail(rc, "journal mode");
    if (text != "wal") LogWarning("Prefs: " + path_ + " runs in journal mode '" + text + "', not WAL");
    // In WAL mode, NORMAL commits reach the log file at once (safe against a killed process)
    // and leave the disk syncs to checkpoints.
    if ((rc = db_.Exec("PRAGMA synchronous=NORMAL")) != SQLITE_OK) return fail(rc, "synchronous");
    if ((rc = db_.Exec(kJournalSizeLimit)) != SQLITE_OK) return fail(rc, "journal size limit");
    if (fresh) {
        if ((rc = db_.Exec(kCreateTable)) != SQLITE_OK) return fail(rc, "create table");
        if ((rc = PrepareStatements()) != SQLITE_OK) return schemaFail(rc, "unusable table");
    }
    return Load(reason);
}

SqlitePrefStore::OpenResult SqlitePrefStore::Load(std::string& reason) {
    SqliteStatement select;
    int rc = db_.Prepare(kSelectAll, select);
    if (rc != SQLITE_OK) {
        reason = "unusable table: " + db_.Describe(rc);
        return isDamage(rc) || (rc & 0xff) == SQLITE_ERROR ? OpenResult::Damaged : OpenResult::Unavailable;
    }
    sqlite3_stmt* s = select.get();
    int ignored = 0;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        auto* keyText = static_cast<const char*>(sqlite3_column_blob(s, 0));
        std::string key(keyText ? keyText : "", size_t(sqlite3_column_bytes(s, 0)));
        int type = sqlite3_column_int(s, 1);
        int storage = sqlite3_column_type(s, 2);
        sqlite3_int64 number = sqlite3_column_int64(s, 2);
        if (type == kInt && storage == SQLITE_INTEGER && number >= std::numeric_limits<std::int32_t>::min() &&
            number <= std::numeric_limits<std::int32_t>::max()) {
            values_.Put(std::move(key), std::int32_t(number));
        } else if (type == kFloat && storage == SQLITE_INTEGER && number >= 0 &&
                   number <= std::numeric_limits<std::uint32_t>::max()) {
            values_.Put(std::move(key), std::bit_cast<float>(std::uint32_t(number)));
        } else if (type == kString && (storage == SQLITE_TEXT || storage == SQLITE_BLOB)) {
            auto* text = static_cast<const char*>(sqlite3_column_blob(s, 2));
            values_.Put(std::move(key), std::string(text ? text : "", size_t(sqlite3_column_bytes(s, 2))));
        } else {
            ++ignored;
        }
    }
    if (rc != SQLITE_DONE) {
        reason = "reading values: " + db_.Describe(rc);
        return isDamage(rc) ? OpenResult::Damaged : OpenResult::Unavailable;
    }
    if (ignored > 0)
        LogWarning("Prefs: " + path_ + ": ignored " + std::to_string(ignored) + " entries of unknown type");
    return OpenResult::Ok;
}

int SqlitePrefStore::PrepareStatements() {
    int rc = db_.Prepare(kUpsert, upsert_);
    if (rc == SQLITE_OK) rc = db_.Prepare(kErase, erase_);
    if (rc == SQLITE_OK) rc = db_.Prepare(kClear, clear_);
    return rc;
}

void SqlitePrefStore::CloseFile() {
    checkpointer_.Stop();
    upsert_.Finalize();
    erase_.Finalize();
    clear_.Finalize();
    db_.Close();
    durable_ = false;
}

void SqlitePrefStore::FallBackToMemory(const std::string& why) {
    LogError("Prefs: cannot use the preference store " + path_ + " (" + why +
             "); preferences are kept in memory only this session");
}

void SqlitePrefStore::SetInt(const std::string& key, int value) {
    if (values_.SetInt(key, value)) Persist(key);
}

void SqlitePrefStore::SetFloat(const std::string& key, float value) {
    if (values_.SetFloat(key, value)) Persist(key);
}

void SqlitePrefStore::SetString(const std::string& key, const std::string& value) {
    if (values_.SetString(key, value)) Persist(key);
}

void SqlitePrefStore::DeleteKey(const std::string& key) {
    if (values_.Erase(key)) Persist(key);
}

void SqlitePrefStore::DeleteAll() {
    values_.Clear();
    if (!durable_) return;
    // Always cleared on disk: the file may hold entries memory skipped as unreadable.
    dirty_.clear();
    clearPending_ = true;
    if (batchDepth_ == 0) Flush();
}

void SqlitePrefStore::EndBatch() {
    if (batchDepth_ > 0 && --batchDepth_ == 0 && durable_) Flush();
}

void SqlitePrefStore::Persist(const std::string& key) {
    if (!durable_) return;
    if (batchDepth_ == 0 && dirty_.empty() && !clearPending_) {
        // The common case: one changed value, one small transaction, nothing allocated.
        if (int rc = WriteKey(key, values_.Find(key)); rc != SQLITE_OK) {
            dirty_.insert(key);
            WriteFailed(rc, "save '" + key + "'");
        }
        return;
    }
    dirty_.insert(key);
    if (batchDepth_ == 0) Flush();
}

int SqlitePrefStore::WriteKey(const std::string& key, const PrefValues::Value* value) {
    if (!value) {
        sqlite3_bind_text(erase_.get(), 1, key.data(), int(key.size()), SQLITE_STATIC);
        return erase_.Run();
    }
    sqlite3_stmt* s = upsert_.get();
    sqlite3_bind_text(s, 1, key.data(), int(key.size()), SQLITE_STATIC);
    if (auto* i = std::get_if<std::int32_t>(value)) {
        sqlite3_bind_int(s, 2, kInt);
        sqlite3_bind_int64(s, 3, *i);
    } else if (auto* f = std::get_if<float>(value)) {
        sqlite3_bind_int(s, 2, kFloat);
        sqlite3_bind_int64(s, 3, std::bit_cast<std::uint32_t>(*f));
    } else {
        const auto& text = std::get<std::string>(*value);
        sqlite3_bind_int(s, 2, kString);
        sqlite3_bind_text(s, 3, text.data(), int(text.size()), SQLITE_STATIC);
    }
    return upsert_.Run();
}

void SqlitePrefStore::WriteFailed(int rc, const std::string& what) {
    if (!failing_)
        LogError("Prefs: could not " + what + " in " + path_ + ": " + db_.Describe(rc) +
                 "; the value is kept in memory and saving is retried with the next change");
    failing_ = true;
}

bool SqlitePrefStore::Flush() {
    if (dirty_.empty() && !clearPending_) return true;
    int rc = db_.Exec("BEGIN IMMEDIATE");
    if (rc == SQLITE_OK && clearPending_) rc = clear_.Run();
    for (auto it = dirty_.begin(); rc == SQLITE_OK && it != dirty_.end(); ++it) rc = WriteKey(*it, values_.Find(*it));
    if (rc == SQLITE_OK) rc = db_.Exec("COMMIT");
    if (rc != SQLITE_OK) {
        if (!sqlite3_get_autocommit(db_.get())) db_.Exec("ROLLBACK");
        WriteFailed(rc, dirty_.size() == 1 ? "save '" + *dirty_.begin() + "'"
                                           : "save " + std::to_string(dirty_.size()) + " changed values");
        return false;
    }
    dirty_.clear();
    clearPending_ = false;
    if (failing_) {
        failing_ = false;
        Log("Prefs: saving to " + path_ + " works again; every value is stored");
    }
    return true;
}

}  // namespace tabby
