// A prepared SQLite statement that finalises itself, and a runner for fixed statements: the
// store's pieces share them so that each reads as the SQL it runs.
#pragma once

#include <sqlite3.h>

#include <string>

namespace eng::sql {

class Statement {
public:
    Statement(sqlite3* db, const char* text) { code_ = sqlite3_prepare_v2(db, text, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool isPrepared() const { return code_ == SQLITE_OK; }
    int code() const { return code_; }
    // True while a row is available; code() tells why it stopped.
    bool step() {
        if (!stmt_)
            return false;
        code_ = sqlite3_step(stmt_);
        return code_ == SQLITE_ROW;
    }
    bool finished() const { return code_ == SQLITE_DONE; }
    sqlite3_stmt* get() const { return stmt_; }
    std::string text(int column) const {
        const auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        return chars ? std::string(chars, static_cast<size_t>(sqlite3_column_bytes(stmt_, column)))
                     : std::string();
    }
    int64_t integer(int column) const { return sqlite3_column_int64(stmt_, column); }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int code_ = SQLITE_OK;
};

// Runs a statement to its end; returns the SQLite result code.
inline int execute(sqlite3* db, const char* text) {
    Statement statement(db, text);
    if (!statement.isPrepared())
        return statement.code();
    while (statement.step()) {
    }
    return statement.finished() ? SQLITE_OK : statement.code();
}

inline int execute(sqlite3* db, const std::string& text) {
    return execute(db, text.c_str());
}

// The first column of the first row of a one-value query; `fallback` when there is none.
inline int64_t queryInteger(sqlite3* db, const char* text, int64_t fallback) {
    Statement statement(db, text);
    return statement.step() ? statement.integer(0) : fallback;
}

} // namespace eng::sql
