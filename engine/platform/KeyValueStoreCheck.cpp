// The open check of the progress store, shared by a store file and a store held in memory: what
// the game reads from a file is only what this lets through.
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/SqliteStatement.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace eng {

using sql::execute;
using sql::queryInteger;
using sql::Statement;

namespace {

// A full save is about 16 KB. The bound leaves room for many times the game's keys and keeps
// a hostile or runaway file from filling a phone.
constexpr int64_t kMaxStoreBytes = 4 << 20;
// Past this a file is not read at all: checking it would take longer than a start may.
constexpr int64_t kMaxExaminedBytes = 64 << 20;

constexpr const char* kCreateEntries = "CREATE TABLE entries(key TEXT PRIMARY KEY, value)";

// Names SQLite gives its own objects; they cannot be dropped by name and do no harm.
bool isInternalName(const std::string& name) {
    return sqlite3_strnicmp(name.c_str(), "sqlite_", 7) == 0;
}

std::string quoted(const std::string& name) {
    std::string result = "\"";
    for (char c : name)
        result += c == '"' ? std::string("\"\"") : std::string(1, c);
    return result + "\"";
}

struct SchemaObject {
    std::string type;
    std::string name;
};

} // namespace

KeyValueStore::OpenResult KeyValueStore::checkAndLoad() {
    // Whatever a file's schema holds runs with no more rights than plain SQL: no functions with
    // side effects from its views or triggers, no writes to the schema itself.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);

    const int64_t pageSize = queryInteger(db_, "PRAGMA page_size", 4096);
    const int64_t pageCount = queryInteger(db_, "PRAGMA page_count", -1);
    if (pageCount < 0)
        return judge(sqlite3_errcode(db_));
    if (pageCount * pageSize > kMaxExaminedBytes) {
        openProblem_ = "larger than any store";
        return OpenResult::NotAStore;
    }

    // Every check reads before anything is written, so that a file found unusable is moved
    // aside as it was. integrity_check, unlike quick_check, compares each index with its
    // table; on a file of a few pages it costs next to nothing.
    bool indexesToRebuild = false;
    {
        Statement check(db_, "PRAGMA integrity_check");
        if (!check.isPrepared())
            return judge(check.code());
        std::vector<std::string> problems;
        while (check.step())
            if (check.text(0) != "ok")
                problems.push_back(check.text(0));
        if (!check.finished())
            return judge(check.code());
        indexesToRebuild = !problems.empty();
        if (indexesToRebuild)
            openProblem_ = "damaged: " + problems.front();
    }

    bool entriesExist = false;
    std::string entriesSchema;
    std::vector<SchemaObject> foreign;
    {
        Statement objects(db_, "SELECT type, name, sql FROM sqlite_master");
        if (!objects.isPrepared())
            return judge(objects.code());
        while (objects.step()) {
            SchemaObject object{objects.text(0), objects.text(1)};
            if (object.name == "entries") {
                if (object.type != "table") {
                    openProblem_ = "its entries are a " + object.type + ", not a table";
                    return OpenResult::NotAStore;
                }
                entriesExist = true;
                entriesSchema = objects.text(2);
            } else if (!isInternalName(object.name)) {
                foreign.push_back(std::move(object));
            }
        }
        if (!objects.finished())
            return judge(objects.code());
    }

    // SQLite keeps the table's definition as it was written, so only a table the game made reads
    // exactly as the game writes it. Any other definition, however close (a CHECK, a NOT NULL, a
    // collation, a typed column, WITHOUT ROWID), can refuse or change every save for good; the
    // table is rebuilt in the game's own shape if its rows can be read by key and value.
    const bool reshape = entriesExist && entriesSchema != kCreateEntries;
    if (reshape) {
        Statement readable(db_, "SELECT key, value FROM entries");
        if (!readable.isPrepared()) {
            openProblem_ = "its entries table has no key and value to read";
            return OpenResult::NotAStore;
        }
    }

    // From here on the file is written to; a step that fails leaves it as it was, through the
    // rollback, before it is moved aside.
    auto giveUp = [this](OpenResult result) {
        if (!sqlite3_get_autocommit(db_))
            execute(db_, "ROLLBACK");
        return result;
    };
    // A store that needs no mending is only read, so that another program reading it at the
    // same time does not keep the game from starting.
    const bool mends = indexesToRebuild || !foreign.empty() || !entriesExist || reshape;
    if (mends)
        if (int code = execute(db_, "BEGIN IMMEDIATE"); code != SQLITE_OK)
            return judge(code);

    // Triggers, views, indexes and tables of the file's own would run or grow with every save.
    // Triggers go first, so that nothing fires while the rest is dropped.
    std::stable_partition(foreign.begin(), foreign.end(),
                          [](const SchemaObject& o) { return o.type == "trigger"; });
    for (const SchemaObject& object : foreign) {
        if (object.type != "trigger" && object.type != "view" && object.type != "index" &&
            object.type != "table")
            continue;
        const std::string drop = "DROP " + object.type + " IF EXISTS " + quoted(object.name);
        if (int code = execute(db_, drop); code != SQLITE_OK)
            return giveUp(judge(code));
    }
    if (!foreign.empty())
        std::fprintf(stderr, "progress store %s: %zu object(s) the game did not make were dropped\n",
                     path_.empty() ? "in memory" : path_.c_str(), foreign.size());

    if (reshape) {
        // Foreign objects are gone by now, so nothing else names the old table or fires on it.
        // Every row with a key is kept as stored (numbers and the rest alike); where the old
        // table let a key repeat, its last row wins.
        for (const char* step : {"ALTER TABLE entries RENAME TO entries_as_found", kCreateEntries,
                                 "INSERT OR REPLACE INTO entries(key, value) SELECT key, value "
                                 "FROM entries_as_found WHERE key IS NOT NULL",
                                 "DROP TABLE entries_as_found"})
            if (int code = execute(db_, step); code != SQLITE_OK)
                return giveUp(judge(code));
        std::fprintf(stderr, "progress store %s: its entries table had another shape and was rebuilt\n",
                     path_.empty() ? "in memory" : path_.c_str());
    }
    if (!entriesExist)
        if (int code = execute(db_, kCreateEntries); code != SQLITE_OK)
            return giveUp(judge(code));

    if (indexesToRebuild) {
        // An index that disagrees with its table is rebuilt from the table, which holds the rows;
        // if that does not make the file whole, the damage is in the rows themselves.
        if (int code = execute(db_, "REINDEX"); code != SQLITE_OK)
            return giveUp(judge(code));
        Statement again(db_, "PRAGMA integrity_check");
        if (!again.step() || again.text(0) != "ok" || again.step())
            return giveUp(OpenResult::NotAStore);
        std::fprintf(stderr, "progress store %s was %s; its index was rebuilt from its rows\n",
                     path_.empty() ? "in memory" : path_.c_str(), openProblem_.c_str());
        openProblem_.clear();
    }

    const int64_t usedPages = (mends ? queryInteger(db_, "PRAGMA page_count", 0) : pageCount) -
                              queryInteger(db_, "PRAGMA freelist_count", 0);
    if (usedPages * pageSize > kMaxStoreBytes) {
        openProblem_ = "larger than a store may grow";
        return giveUp(OpenResult::NotAStore);
    }
    if (mends)
        if (int code = execute(db_, "COMMIT"); code != SQLITE_OK)
            return giveUp(judge(code));
    if ((mends ? queryInteger(db_, "PRAGMA page_count", 0) : pageCount) * pageSize > kMaxStoreBytes)
        if (int code = execute(db_, "VACUUM"); code != SQLITE_OK)
            return judge(code);
    // Set after the VACUUM, which SQLite will not let shrink the file below the bound otherwise.
    const std::string bound = "PRAGMA max_page_count=" + std::to_string(kMaxStoreBytes / pageSize);
    if (int code = execute(db_, bound); code != SQLITE_OK)
        return judge(code);

    {
        Statement rows(db_, "SELECT key, value FROM entries");
        if (!rows.isPrepared())
            return judge(rows.code());
        while (rows.step()) {
            // A TEXT PRIMARY KEY column still admits NULL; such a row has no name to read by.
            if (sqlite3_column_type(rows.get(), 0) == SQLITE_NULL)
                continue;
            switch (sqlite3_column_type(rows.get(), 1)) {
            case SQLITE_INTEGER:
                loadRow(rows.text(0), static_cast<int64_t>(sqlite3_column_int64(rows.get(), 1)));
                break;
            case SQLITE_FLOAT:
                loadRow(rows.text(0), sqlite3_column_double(rows.get(), 1));
                break;
            default:
                // Not written by this store; it reads as missing, and its owner may ask.
                loadRow(rows.text(0), std::nullopt);
                break;
            }
        }
        if (!rows.finished())
            return judge(rows.code());
    }

    // An upsert rewrites the value in its row; INSERT OR REPLACE would delete the row and add it
    // anew, touching the key's index too, so a one-value save would write twice the pages.
    if (int code = sqlite3_prepare_v2(db_,
                                      "INSERT INTO entries(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO "
                                      "UPDATE SET value = excluded.value",
                                      -1, &upsert_, nullptr);
        code != SQLITE_OK)
        return judge(code);
    if (int code = sqlite3_prepare_v2(db_, "DELETE FROM entries WHERE key = ?1", -1, &remove_, nullptr);
        code != SQLITE_OK)
        return judge(code);
    if (int code = sqlite3_prepare_v2(db_, "BEGIN IMMEDIATE", -1, &begin_, nullptr); code != SQLITE_OK)
        return judge(code);
    if (int code = sqlite3_prepare_v2(db_, "COMMIT", -1, &commit_, nullptr); code != SQLITE_OK)
        return judge(code);
    return OpenResult::Ready;
}

} // namespace eng
