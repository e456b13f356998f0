/*
 * Wraps a SQLite database handle and its prepared statements so that each has one owner that
 * releases it. A connection is opened first, Prepare then fills a SqliteStatement, and Run
 * executes it and readies it for new bindings. Failures come back as SQLite result codes, which
 * Describe turns into text.
 */
#include "engine/prefs/sqlite_connection.h"

#include <cctype>

namespace tabby {

SqliteStatement::~SqliteStatement() { Finalize(); }

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        // The statement held so far is released first, and `other` is emptied below, so no
        // statement is finalized twice.
        Finalize();
        stmt_ = other.stmt_;
        other.stmt_ = nullptr;
    }
    return *this;
}

int SqliteStatement::Run() {
    int rc = sqlite3_step(stmt_);
    while (rc == SQLITE_ROW) rc = sqlite3_step(stmt_);
    // Resetting ends the statement's hold on the database, and clearing the bindings drops
    // pointers to text the caller may free next. `rc` was taken before, so the step's result is
    // kept.
    Reset();
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void SqliteStatement::Reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

void SqliteStatement::Finalize() {
    if (stmt_) sqlite3_finalize(stmt_);
    stmt_ = nullptr;
}

namespace {
// "file:" URI of a plain path: every byte outside the unreserved set and '/' is %-escaped, so
// no character of the path is read as a URI option.
std::string FileUri(const std::string& path, const char* options) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            uri += char(c);
        } else {
            // A space (0x20) becomes "%20" and '?' becomes "%3F". `c` is unsigned, so both indexes
            // stay within 0 to 15.
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return uri + "?" + options;
}
}  // namespace

int SqliteConnection::Open(const std::string& path, Mode mode) {
    Close();
    int rc = SQLITE_OK;
    switch (mode) {
        case Mode::ReadWrite:
            rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
            break;
        case Mode::ReadOnly:
            rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr);
            break;
        case Mode::Immutable:
            // "immutable" promises SQLite that the file will not change, so it skips locking and
            // change checks. The option is read only because SQLITE_OPEN_URI is set.
            rc = sqlite3_open_v2(FileUri(path, "immutable=1").c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                                 nullptr);
            break;
    }
    // SQLite usually hands out a handle even when opening fails; it is kept so that Describe can
    // use its message, until Close frees it.
    if (db_) sqlite3_extended_result_codes(db_, 1);
    return rc;
}

void SqliteConnection::Close() {
    // The v2 form accepts statements that are not finalized yet: the handle is freed after the
    // last of them.
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

int SqliteConnection::Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

int SqliteConnection::Prepare(const char* sql, SqliteStatement& out) {
    out.Finalize();
    return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &out.stmt_, nullptr);
}

int SqliteConnection::QueryText(const char* sql, std::string& out) {
    SqliteStatement stmt;
    int rc = Prepare(sql, stmt);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(stmt.get());
    if (rc == SQLITE_ROW) {
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0));
        // The text belongs to the statement, so it is copied before `stmt` is finalized on return.
        // A NULL column reads as empty.
        out = text ? text : "";
        rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
        // No row is a success with an empty text, which the caller cannot tell from an empty
        // value.
        out.clear();
        rc = SQLITE_OK;
    }
    return rc;
}

std::string SqliteConnection::Describe(int rc) const {
    // The connection's message describes its latest failure, so it is used only when the codes
    // match; otherwise the general text for `rc` is given.
    std::string what = db_ && sqlite3_errcode(db_) == rc ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    return what + " (code " + std::to_string(rc) + ")";
}

}  // namespace tabby
