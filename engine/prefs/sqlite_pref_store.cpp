#include "engine/prefs/sqlite_pref_store.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <system_error>

#include "engine/core/log.h"
#include "engine/prefs/internal/damaged_file.h"
#include "engine/prefs/internal/pref_journal.h"
#include "engine/prefs/internal/pref_log_files.h"
#include "engine/prefs/internal/pref_log_record.h"
#include "engine/prefs/internal/pref_table.h"

namespace tabby {
namespace fs = std::filesystem;

namespace {

// How long opening waits for another connection's lock before it gives up.
constexpr int kBusyTimeoutMs = 200;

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
    journal_.reset();  // the last store of the file stores the log and deletes it
}

std::string SqlitePrefStore::LogPath() const { return durable_ ? journal_->LogPath() : std::string(); }

bool SqlitePrefStore::WaitUntilStored(std::chrono::milliseconds timeout) const {
    return durable_ && journal_->WaitUntilStored(timeout);
}

void SqlitePrefStore::OpenOrRecover() {
    std::error_code ec;
    fs::path folder = fs::path(path_).parent_path();
    if (!folder.empty() && !fs::is_directory(folder, ec)) {
        fs::create_directories(folder, ec);
        if (ec) return FallBackToMemory("cannot create the save folder " + folder.string() + ": " + ec.message());
    }
    const bool wasEmptyFile = fs::is_regular_file(path_, ec) && fs::file_size(path_, ec) == 0 && !ec;

    // Writes go to the change log of a store of this file already open in this process, or to
    // a new one when this process can claim the file's logs.
    std::shared_ptr<PrefJournal> journal = PrefJournal::Find(path_);
    PrefLogLock lock;
    std::string lockError;
    const PrefLogLock::Result claim = journal ? PrefLogLock::Result::Held : lock.Acquire(path_, lockError);
    // Opened before the table is read: a log that the running journal stores and deletes
    // meanwhile stays readable, so nothing falls between the table and the logs.
    PrefLogSet logs;
    logs.Open(path_);

    std::string reason;
    OpenResult result = claim == PrefLogLock::Result::Busy ? OpenResult::Unavailable : TryOpen(reason);
    if (claim == PrefLogLock::Result::Busy) reason = lockError;
    if (result == OpenResult::Damaged) {
        db_.Close();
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
        db_.Close();
        values_.Clear();
        std::string readError;
        if (TryOpenReadOnly(readError)) {
            ApplyPrefChanges(logs.Read(), values_);
            db_.Close();
            return BecomeReadOnly(reason);
        }
        db_.Close();
        values_.Clear();
        return FallBackToMemory(reason);
    }
    std::vector<PrefChange> changes = logs.Read();
    ApplyPrefChanges(changes, values_);
    if (claim == PrefLogLock::Result::Unavailable) {
        db_.Close();
        return BecomeReadOnly(lockError);
    }
    if (!journal) {
        // Logs left by a run that was killed before it stored them: they are stored (and synced
        // by the checkpoint) before they are deleted, and before new writes are logged.
        const std::uint64_t next = logs.NextNumber();
        if (!logs.empty()) {
            PrefTable table;
            int rc = table.Prepare(db_);
            if (rc == SQLITE_OK) rc = table.ApplyAll(db_, changes);
            if (rc == SQLITE_OK)
                rc = sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
            table.Finalize();
            if (rc != SQLITE_OK) {
                const std::string why = "the changes of the last run cannot be stored: " + db_.Describe(rc);
                db_.Close();
                return BecomeReadOnly(why);
            }
            logs.Remove();
        }
        std::string error;
        journal = PrefJournal::Start(path_, next, std::move(lock), error);
        if (!journal) {
            db_.Close();
            return BecomeReadOnly(error);
        }
    }
    db_.Close();
    if (wasEmptyFile && values_.All().empty())
        LogError("Prefs: the preference store " + path_ + " was an empty file (0 bytes) holding no saved values; " +
                 "started a fresh store");
    journal_ = std::move(journal);
    record_ = std::make_unique<PrefRecordWriter>();
    durable_ = true;
}

void SqlitePrefStore::BecomeReadOnly(const std::string& why) {
    readOnly_ = true;
    LogError("Prefs: the preference store " + path_ + " can only be read (" + why +
             "); the saved progress is shown, but changes this session are kept in memory only and cannot be saved");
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
    PrefTable probe;  // an existing table must take the statements the journal runs
    if (!fresh && (rc = probe.Prepare(db_)) != SQLITE_OK) return schemaFail(rc, "unusable table");

    if ((rc = db_.QueryText("PRAGMA journal_mode=WAL", text)) != SQLITE_OK) return fail(rc, "journal mode");
    if (text != "wal") LogWarning("Prefs: " + path_ + " runs in journal mode '" + text + "', not WAL");
    // In WAL mode, NORMAL commits reach the log file at once (safe against a killed process)
    // and leave the disk syncs to checkpoints.
    if ((rc = db_.Exec("PRAGMA synchronous=NORMAL")) != SQLITE_OK) return fail(rc, "synchronous");
    if (fresh) {
        if ((rc = db_.Exec(PrefTable::kCreate)) != SQLITE_OK) return fail(rc, "create table");
        if ((rc = probe.Prepare(db_)) != SQLITE_OK) return schemaFail(rc, "unusable table");
    }
    probe.Finalize();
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
        if (type == kStoredInt && storage == SQLITE_INTEGER && number >= std::numeric_limits<std::int32_t>::min() &&
            number <= std::numeric_limits<std::int32_t>::max()) {
            values_.Put(std::move(key), std::int32_t(number));
        } else if (type == kStoredFloat && storage == SQLITE_INTEGER && number >= 0 &&
                   number <= std::numeric_limits<std::uint32_t>::max()) {
            values_.Put(std::move(key), std::bit_cast<float>(std::uint32_t(number)));
        } else if (type == kStoredString && (storage == SQLITE_TEXT || storage == SQLITE_BLOB)) {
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
        // The common case: one changed value, one record, one write(), nothing allocated.
        record_->Begin();
        if (const PrefValues::Value* value = values_.Find(key))
            record_->Set(key, *value);
        else
            record_->Erase(key);
        if (int err = journal_->Append(record_->Finish()); err != 0) {
            dirty_.insert(key);
            WriteFailed(err, "save '" + key + "'");
        }
        return;
    }
    dirty_.insert(key);
    if (batchDepth_ == 0) Flush();
}

void SqlitePrefStore::WriteFailed(int err, const std::string& what) {
    if (!failing_)
        LogError("Prefs: could not " + what + " in " + path_ + ": " + std::strerror(err) +
                 "; the value is kept in memory and saving is retried with the next change");
    failing_ = true;
}

bool SqlitePrefStore::Flush() {
    if (dirty_.empty() && !clearPending_) return true;
    record_->Begin();
    if (clearPending_) record_->Clear();
    for (const std::string& key : dirty_) {
        if (const PrefValues::Value* value = values_.Find(key))
            record_->Set(key, *value);
        else
            record_->Erase(key);
    }
    if (int err = journal_->Append(record_->Finish()); err != 0) {
        WriteFailed(err, dirty_.size() == 1 ? "save '" + *dirty_.begin() + "'"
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
