// SqliteConnection and SqliteStatement: thin owners of a sqlite3 connection and of prepared
// statements kept open for reuse. Return codes are SQLite's (extended codes are on).
#pragma once
#include <sqlite3.h>

#include <string>

namespace tabby {

class SqliteStatement {
public:
    SqliteStatement() = default;
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept : stmt_(other.stmt_) { other.stmt_ = nullptr; }
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    sqlite3_stmt* get() const { return stmt_; }
    explicit operator bool() const { return stmt_ != nullptr; }
    // Steps a statement that returns no rows to completion, then resets it and clears its
    // bindings. Returns SQLITE_OK on success.
    int Run();
    // Resets the statement and clears its bindings (after reading rows).
    void Reset();
    void Finalize();

private:
    friend class SqliteConnection;
    sqlite3_stmt* stmt_ = nullptr;
};

class SqliteConnection {
public:
    SqliteConnection() = default;
    ~SqliteConnection() { Close(); }
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    enum class Mode {
        ReadWrite,  // created when missing
        ReadOnly,   // never written; still reads (and may need to create) the WAL index
        Immutable,  // read as a file nothing changes: no locks, no WAL, nothing created
    };
    // Opens the database file at `path` (always a plain file name, never a URI).
    int Open(const std::string& path, Mode mode = Mode::ReadWrite);
    // Closes the connection; finalize its statements first.
    void Close();
    bool IsOpen() const { return db_ != nullptr; }
    sqlite3* get() const { return db_; }

    int Exec(const char* sql);
    int Prepare(const char* sql, SqliteStatement& out);
    // Runs a statement that returns one text row (a pragma); the first column goes to `out`.
    int QueryText(const char* sql, std::string& out);
    // "<message> (<code name>)" for the last error, or for `rc` when nothing more is known.
    std::string Describe(int rc) const;

private:
    sqlite3* db_ = nullptr;
};

}  // namespace tabby
