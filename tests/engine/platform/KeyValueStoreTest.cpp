/*
 * Tests a key-value store kept in an SQLite file by driving its public calls and then checking
 * what reached the disk. The fixture gives each test its own temporary folder, and tests look at
 * the file through a second SQLite connection, as raw bytes, or by closing the store and opening
 * it again. Commits are counted by parsing the write-ahead log, and locks, write failures and
 * kills come from a second connection or a forked child. Many tests build a file with the store,
 * alter it from outside while no store has it open, then require open() to keep, repair or move it
 * aside.
 */
#include "engine/platform/KeyValueStore.h"
#include "tests/support/SyncCountingVfs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <chrono>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using eng::KeyValueStore;

// A second, independent connection to the file, to look at what really reached the disk.
class RawDatabase {
public:
    // Creates a missing file but not its folder, so tests that build a database by hand call
    // create_directories first. The result is not checked here; a failed open shows up as run()
    // returning false or column() returning no rows.
    explicit RawDatabase(const fs::path& path) {
        sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    }
    // Closing rolls back an open transaction, so a block that took a lock with BEGIN EXCLUSIVE
    // gives it up when the object goes out of scope. Several tests rely on this instead of sending
    // ROLLBACK.
    ~RawDatabase() { sqlite3_close_v2(db_); }
    // A copy would make two destructors close the same handle.
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    // Runs all statements in the string in order and stops at the first that fails. Statements
    // before it stay in effect unless the string opened a transaction of its own.
    bool run(const std::string& sql) {
        return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    // The first column of every row, as text ("<null>" for NULL); empty when the query fails.
    std::vector<std::string> column(const std::string& sql) {
        std::vector<std::string> rows;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
            return rows;
        // Any result other than a row ends the loop, so an error halfway returns the rows gathered
        // up to then.
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            // SQLite owns the text and may free it on the next step, so it is copied into the
            // vector right away.
            rows.emplace_back(text ? text : "<null>");
        }
        // An unfinished statement would hold its read snapshot, and later queries on this
        // connection could then miss newer commits.
        sqlite3_finalize(statement);
        return rows;
    }

    bool addCollation(const char* name) {
        // Orders by bytes first and by length when one text is a prefix of the other: "ab" against
        // "abc" compares equal over 2 bytes, then 2 - 3 gives -1, so the shorter one sorts first.
        auto compare = [](void*, int a, const void* x, int b, const void* y) {
            const int common = std::memcmp(x, y, static_cast<size_t>(std::min(a, b)));
            return common != 0 ? common : a - b;
        };
        return sqlite3_create_collation(db_, name, SQLITE_UTF8, nullptr, compare) == SQLITE_OK;
    }

private:
    sqlite3* db_ = nullptr;
};

// A file that is missing or cannot be opened gives an empty vector, the same as an empty file.
std::vector<char> readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole content, so a shorter vector leaves no tail of the old file behind. The
// folder must exist.
void writeBytes(const fs::path& path, const std::vector<char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The caller must make sure that four bytes exist from the offset on. The bytes 00 00 10 00 give
// 4096.
uint32_t bigEndian32(const std::vector<char>& bytes, size_t at) {
    uint32_t value = 0;
    // Without the cast a byte of 0x80 or more could be sign-extended where char is signed, and
    // would set all the higher bits of the result.
    for (size_t i = at; i < at + 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

// Counts the transactions committed to a store through its write-ahead log: each ends with a
// frame that carries the database's size (a commit frame). A frame belongs to the log's present
// run when its salts are the header's; the log starts over, with new salts, only as a commit
// begins, so counting after every flush misses none.
class CommitCount {
public:
    explicit CommitCount(const fs::path& store) : log_(store.string() + "-wal") {}
    // Rescans the whole log on each call and returns the running total since this object was made,
    // so tests compare it with an earlier total rather than with a fixed number.
    size_t operator()() {
        const std::vector<char> bytes = readBytes(log_);
        // The log header takes 32 bytes. A missing or shorter log adds nothing, but commits seen
        // earlier still count.
        if (bytes.size() < 32)
            return seen_.size();
        // The header holds big-endian numbers: the page size at offset 8 and the two salts at 16
        // and 20.
        const uint32_t pageSize = bigEndian32(bytes, 8);
        const uint32_t salt1 = bigEndian32(bytes, 16);
        const uint32_t salt2 = bigEndian32(bytes, 20);
        uint32_t frame = 0;
        // Each frame is a 24-byte header followed by one page. With 4096-byte pages frames start
        // at 32, 4152, 8272 and so on, and an incomplete frame at the end is not looked at.
        for (size_t at = 32; at + 24 + pageSize <= bytes.size(); at += 24 + pageSize, ++frame) {
            // A restarted log overwrites the file from the front, so frames of the previous run
            // can still follow the present ones. The first foreign salt marks the end of the
            // present run.
            if (bigEndian32(bytes, at + 8) != salt1 || bigEndian32(bytes, at + 12) != salt2)
                break;
            // The database size sits at offset 4 of the frame header and is zero in frames that do
            // not end a transaction. Salts and frame number together identify a commit, so
            // counting the same log twice adds nothing, while frame 0 of a new run counts anew.
            if (bigEndian32(bytes, at + 4) != 0)
                seen_.insert({salt1, salt2, frame});
        }
        return seen_.size();
    }

private:
    fs::path log_;
    std::set<std::array<uint32_t, 3>> seen_;
};

// Compares representations because == takes -0.0f and 0.0f for equal, which would hide a lost
// sign.
bool sameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The store's path lies in a "save" subfolder that SetUp does not create. Tests that open a store
// first therefore also check that open() makes the folder.
class KeyValueStoreTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kvstore-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so the string holds the real folder name
        // only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        path_ = dir_ / "save" / "progress.db";
    }
    void TearDown() override {
        // The error_code overload reports a failed removal through ec instead of throwing out of
        // the teardown.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // The files in the save folder other than the store itself and the log and shared memory
    // of an open store (moved-aside copies, stray journals).
    std::vector<fs::path> besideFiles() const {
        std::vector<fs::path> found;
        // The iterator throws when the folder does not exist, so this may be called only after a
        // store or a test has made it. The paths are collected first, which lets callers delete
        // them while looping over the result.
        for (const auto& entry : fs::directory_iterator(path_.parent_path()))
            if (entry.path() != path_ && entry.path().string() != path_.string() + "-wal" &&
                entry.path().string() != path_.string() + "-shm")
                found.push_back(entry.path());
        return found;
    }

    // A multi-page store, so that damage in the middle of the file leaves the header intact.
    std::vector<char> bytesOfALargeStore() {
        {
            KeyValueStore store;
            // EXPECT rather than ASSERT, since a fatal assertion returns without a value and
            // cannot be used in a function that returns one.
            EXPECT_TRUE(store.open(path_));
            for (int i = 0; i < 2000; ++i)
                store.setInt("key" + std::to_string(i), i);
            EXPECT_TRUE(store.flush());
        }
        // Read only after the block above has closed the store, when the database file alone holds
        // the saves. Removing it afterwards leaves the path free for whatever the caller puts
        // there.
        std::vector<char> bytes = readBytes(path_);
        fs::remove(path_);
        return bytes;
    }

    // A store whose schema names a collation that only the connection that made it had.
    std::vector<char> bytesOfAStoreWithAForeignCollation() {
        fs::create_directories(path_.parent_path());
        {
            RawDatabase raw(path_);
            // Must come before the schema is created, because SQLite refuses to build an index
            // with a collation the connection does not know.
            EXPECT_TRUE(raw.addCollation("theirs"));
            EXPECT_TRUE(raw.run("CREATE TABLE entries(key TEXT PRIMARY KEY, value);"
                                "CREATE TABLE names(name TEXT COLLATE theirs);"
                                "CREATE INDEX byName ON names(name);"
                                "INSERT INTO entries VALUES('daydayjj', 1)"));
        }
        std::vector<char> bytes = readBytes(path_);
        fs::remove(path_);
        return bytes;
    }

    fs::path dir_;
    fs::path path_;
};

TEST_F(KeyValueStoreTest, ValuesRoundTripThroughTheFileExactly) {
    // Covers both ends of int, the sign of zero, the smallest denormal and the infinities, where a
    // detour through text or a narrower type would show.
    const std::vector<int> ints = {0, 1, -1, 20, INT_MAX, INT_MIN};
    const std::vector<float> floats = {0.0f,
                                       -0.0f,
                                       1.0f,
                                       0.1f,
                                       -2.5f,
                                       0.999f,
                                       FLT_MAX,
                                       FLT_MIN,
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::infinity(),
                                       -std::numeric_limits<float>::infinity()};
    {
        KeyValueStore store;
        ASSERT_TRUE(store.open(path_));
        for (size_t i = 0; i < ints.size(); ++i)
            store.setInt("int" + std::to_string(i), ints[i]);
        for (size_t i = 0; i < floats.size(); ++i)
            store.setFloat("float" + std::to_string(i), floats[i]);
        store.setBool("yes", true);
        store.setBool("no", false);
        ASSERT_TRUE(store.flush());
    }
    // The first store is gone by now, so everything read below comes from the file and not from
    // memory.
    KeyValueStore store;
    ASSERT_TRUE(store.open(path_));
    EXPECT_FALSE(store.movedAsidePath());
    // The default 12345 is not among the saved values, so a key that was lost cannot pass as a
    // match.
    for (size_t i = 0; i < ints.size(); ++i)
        EXPECT_EQ(store.getInt("int" + std::to_string(i), 12345), ints[i]) << i;
    for (size_t i = 0; i < floats.size(); ++i)
        EXPECT_TRUE(sameBits(store.getFloat("float" + std::to_string(i), 12345.0f), floats[i])) << floats[i];
    EXPECT_TRUE(store.getBool("yes", false));
    EXPECT_FALSE(store.getBool("no", true));

    // The file holds plain INTEGER and REAL rows, booleans as 0 and 1.
    RawDatabase raw(path_);
    // Sorted by key the rows are int3, no and yes. int3 is ints[3], which is 20, and the booleans
    // follow as 0 and 1.
    EXPECT_EQ(
        raw.column("SELECT typeof(value) || ':' || value FROM entries WHERE key IN ('yes', 'no', 'int3') "
                   "ORDER BY key"),
        (std::vector<std::string>{"integer:20", "integer:0", "integer:1"}));
    // DISTINCT leaves a single row only if all the floats share one type. Whole numbers such as
    // 1.0f must stay REAL too and not turn into INTEGER.
    EXPECT_EQ(raw.column("SELECT DISTINCT typeof(value) FROM entries WHERE key LIKE 'float%'"),
              std::vector<std::string>{"real"});
}

TEST_F(KeyValueStoreTest, ValuesAreReadByMeaningNotByStorageClass) {
    {
        // Opening a store once creates the table that the raw connection then fills with rows a
        // setter would not write.
        KeyValueStore store;
        ASSERT_TRUE(store.open(path_));
    }
    {
        RawDatabase raw(path_);
        ASSERT_TRUE(raw.run("INSERT INTO entries VALUES('int', 3), ('whole real', 2.0), ('half', 0.5), "
                            "('one real', 1.0), ('zero real', 0.0), ('negative real', -7.0), "
                            "('huge real', 1e300), ('text', 'abc'), ('null', NULL), ('blob', x'01')"));
    }
    // The expected result of each getter for one row. An integer read needs a whole value within
    // int: 2.0 gives 2, but 0.5 and 1e300 give the default. A float read takes any number and lets
    // 1e300 overflow to infinity.
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        bool asBool;
        bool number;
    };
    // Defaults: -9 as an integer, 2.5 as a float, and the boolean asked for either way.
    const Case cases[] = {
        {"int", 3, 3.0f, true, true},
        {"whole real", 2, 2.0f, true, true},
        {"half", -9, 0.5f, true, true},
        {"one real", 1, 1.0f, true, true},
        {"zero real", 0, 0.0f, false, true},
        {"negative real", -7, -7.0f, true, true},
        {"huge real", -9, std::numeric_limits<float>::infinity(), true, true},
        {"text", -9, 2.5f, false, false},
        {"null", -9, 2.5f, false, false},
        {"blob", -9, 2.5f, false, false},
        {"missing", -9, 2.5f, false, false},
    };
    KeyValueStore store;
    ASSERT_TRUE(store.open(path_));
    EXPECT_FALSE(store.movedAsidePath());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store.getInt(c.key, -9), c.asInt);
        EXPECT_EQ(store.getFloat(c.key, 2.5f), c.asFloat);
        EXPECT_EQ(store.getBool(c.key, false), c.asBool);
        // The check above asked with false and this one asks with true. Getting both back shows
        // that the default is returned, not a false made from the row.
        if (!c.number) {
            EXPECT_TRUE(store.getBool(c.key, true));
        }
        EXPECT_EQ(store.contains(c.key), c.number);
        // A key without any row also reads as the default, but it must not be reported as holding
        // something that is not a number.
        const bool nonNumber = !c.number && std::string(c.key) != "missing";
        EXPECT_EQ(store.holdsNonNumber(c.key), nonNumber);
    }

    // A write replaces the row that held no number, in memory at once and in the file.
    store.setInt("text", 4);
    EXPECT_FALSE(store.holdsNonNumber("text"));
    // Writing NaN stands for removal, so the flush must delete the NULL row even though that key
    // never held a number.
    store.setFloat("null", NAN);
    ASSERT_TRUE(store.flush());
    for (const char* key : {"text", "null"})
        EXPECT_FALSE(store.holdsNonNumber(key)) << key << ": the commit replaced its row";
    // The flush touches only keys that were written, so the blob row stays as it was, here and
    // after the reopen.
    EXPECT_TRUE(store.holdsNonNumber("blob"));
    store.close();
    ASSERT_TRUE(store.open(path_));
    EXPECT_EQ(store.getInt("text", -9), 4);
    EXPECT_FALSE(store.holdsNonNumber("null"));
    EXPECT_FALSE(store.contains("null"));
    EXPECT_TRUE(store.holdsNonNumber("blob"));
    store.close();
    EXPECT_EQ(store.getInt("int", -7), -7) << "a closed store holds nothing";
}

TEST_F(KeyValueStoreTest, WritesStayInMemoryUntilFlushAndAreLostWithoutIt) {
    KeyValueStore store;
    ASSERT_TRUE(store.open(path_));
    store.setInt("GameMoney", 500);
    store.setInt("GameMoney", 600);
    EXPECT_EQ(store.getInt("GameMoney"), 600);
    EXPECT_TRUE(store.hasUnflushedWrites());
    RawDatabase raw(path_);
    // The raw connection reads the file while the store is still open, so an empty result means
    // that neither write has left the store's memory.
    EXPECT_TRUE(raw.column("SELECT value FROM entries").empty());

    ASSERT_TRUE(store.flush());
    EXPECT_FALSE(store.hasUnflushedWrites());
    EXPECT_EQ(raw.column("SELECT value FROM entries WHERE key = 'GameMoney'"),
              std::vector<std::string>{"600"});

    store.setInt("GameMoney", 1);
    store.setInt("gun_zd0", 20);
    // Closing does not flush: the 1 written over 600 and the new key gun_zd0 are both dropped, and
    // the reopened store holds only the committed value.
    store.close();
    ASSERT_TRUE(store.open(path_));
    EXPECT_EQ(store.entries(), (std::map<std::string, KeyValueStore::Value>{{"GameMoney", int64_t{600}}}));
}

TEST_F(KeyValueStoreTest, FlushCommitsEverythingInOneTransaction) {
    KeyValueStore store;
    ASSERT_TRUE(store.open(path_));
    ASSERT_TRUE(store.flush()); // nothing buffered: nothing written
    CommitCount commits(path_);
    store.setBool("daydayjj", true);
    ASSERT_TRUE(store.flush());
    // The first commit makes sure that the log exists and is being parsed. Without a baseline
    // above zero, a counter that found nothing would also pass the checks that expect no new
    // commit.
    const size_t before = commits();
    ASSERT_GT(before, 0u);

    for (int i = 0; i < 300; ++i)
        store.setInt("g_SaveEverySum" + std::to_string(i), i * 7);
    store.setFloat("gun_mosunData0", 0.75f);
    ASSERT_TRUE(store.flush());
    // The 301 changed keys must share one transaction. Had each key been committed by itself, the
    // count would have risen by 301.
    EXPECT_EQ(commits(), before + 1);

    // Writing the values the file already holds costs no transaction at all.
    store.setInt("g_SaveEverySum5", 35);
    // Both values equal what was just committed: 5 * 7 is 35, and 0.75 is unchanged. The flush has
    // to compare with the saved values, not merely see that setters were called.
    store.setFloat("gun_mosunData0", 0.75f);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(commits(), before + 1);
    EXPECT_FALSE(fs::exists(fs::path(path_.string() + "-journal")));
}

TEST_F(KeyValueStoreTest, NaNRemovesTheKeyBeforeAndAfterTheFlush) {
    KeyValueStore store;
    ASSERT_TRUE(store.open(path_));
    store.setFloat("wear", 0.5f);
    store.setFloat("never", NAN);
    ASSERT_TRUE(store.flush());
    // From here the file still holds 0.5 while memory says the key is gone. Every read before the
    // flush must follow memory.
    store.setFloat("wear", NAN);
    EXPECT_FALSE(store.contains("wear"));
    EXPECT_EQ(store.getFloat("wear", 9.0f), 9.0f);
    EXPECT_TRUE(store.entries().empty());
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(store.getFloat("wear", 9.0f), 9.0f);
    store.close();

    RawDatabase raw(path_);
    // Zero rows covers both keys: "wear" was deleted, and "never", written only as NaN, was not
    // inserted at all.
    EXPECT_EQ(raw.column("SELECT count(*) FROM entries"), std::vector<std::string>{"0"});
    ASSERT_TRUE(store.open(path_));
    EXPECT_FALSE(store.contains("wear"));
}

TEST_F(KeyValueStoreTest, IntegersBeyondIntReadAsTheDefault) {
    {
        KeyValueStore store;
        ASSERT_TRUE(store.open(path_));
    }
    {
        RawDatabase raw(path_);
        // The values lie one step outside int on either side, far outside it, and exactly on
        // INT_MAX. The last row has a NULL key, which SQLite accepts in a TEXT primary key of an
        // ordinary table.
        ASSERT_TRUE(raw.run("INSERT INTO entries VALUES('big', 2147483648), ('small', -2147483649), "
                            "('huge', 1099511627776), ('max', 2147483647), ('text', 'abc'), (NULL, 5)"));
    }
    KeyValueStore store;
    ASSERT_TRUE(store.open(path_));
    EXPECT_FALSE(store.movedAsidePath());
    EXPECT_EQ(store.getInt("big", -1), -1);
    EXPECT_EQ(store.getInt("small", -1), -1);
    EXPECT_EQ(store.getInt("huge", -1), -1);
    EXPECT_EQ(store.getInt("max", -1), INT_MAX);
    EXPECT_FALSE(store.contains("text"));
    // The row with the NULL key must be skipped, not turned into an entry under the empty string.
    EXPECT_FALSE(store.contains(""));
}

TEST_F(KeyValueStoreTest, AnUnreadableFileIsMovedAsideAndAFreshStoreStarts) {
    const std::vector<char> good = bytesOfALargeStore();
    // The damage below covers the second and third pages, so the file has to be longer than three.
    ASSERT_GT(good.size(), 3u * 4096);
    std::vector<char> damagedPage = good;
    // Offsets 4096 to 12287 are overwritten. Page 1 with the header and schema stays intact, so
    // the damage shows only when the data is read.
    std::fill(damagedPage.begin() + 4096, damagedPage.begin() + 3 * 4096, '\x5a');
    // The big-endian schema format number at offset 44; SQLite knows formats 1 to 4.
    std::vector<char> schemaFormat5 = good;
    schemaFormat5[44] = schemaFormat5[45] = schemaFormat5[46] = 0;
    schemaFormat5[47] = 5;

    struct Case {
        const char* name;
        std::vector<char> bytes;
        bool withJournal = false;
    };
    // The foreign-collation helper creates and removes a file at path_ itself, so the whole list
    // is built before the loop starts writing there. The truncated case ends at byte 10000, in the
    // middle of the third page.
    const std::vector<Case> cases = {
        {"garbage", std::vector<char>(5000, '\x7f')},
        {"text", {'h', 'e', 'l', 'l', 'o'}},
        {"truncated", std::vector<char>(good.begin(), good.begin() + 10000)},
        {"header only", std::vector<char>(good.begin(), good.begin() + 100)},
        {"damaged pages", damagedPage},
        {"schema format 5", schemaFormat5},
        {"unknown collation", bytesOfAStoreWithAForeignCollation()},
        {"garbage with a journal", std::vector<char>(5000, '\x01'), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(path_, c.bytes);
        // A journal left behind would lie under the name SQLite uses for the fresh store's own
        // journal, so it has to move together with the file it belongs to.
        const fs::path journal = path_.string() + "-journal";
        if (c.withJournal)
            writeBytes(journal, {'j', 'o', 'u', 'r'});

        KeyValueStore store;
        ASSERT_TRUE(store.open(path_));
        ASSERT_TRUE(store.movedAsidePath());
        const fs::path aside = *store.movedAsidePath();
        EXPECT_EQ(aside.parent_path(), path_.parent_path());
        // rfind with position 0 matches only at the start, which makes this a prefix test. The
        // rest of the name is left open.
        EXPECT_EQ(aside.filename().string().rfind("progress.db.broken-", 0), 0u) << aside;
        EXPECT_EQ(readBytes(aside), c.bytes) << "the old file is kept as it was";
        if (c.withJournal) {
            EXPECT_FALSE(fs::exists(journal));
            EXPECT_EQ(readBytes(aside.string() + "-journal"), (std::vector<char>{'j', 'o', 'u', 'r'}));
        }
        EXPECT_TRUE(store.entries().empty());
        store.setInt("GameMoney", 10);
        ASSERT_TRUE(store.flush());
        // A second open must find the fresh store in order, and movedAsidePath() must be empty
        // again, since it speaks of the latest open only.
        store.close();
        ASSERT_TRUE(store.open(path_));
        EXPECT_FALSE(store.movedAsidePath());
        EXPECT_EQ(store.getInt("GameMoney"), 10);
        store.close();

        // Removes the moved-aside copies, so the next case starts with an empty folder.
        // besideFiles() leaves out the store itself, which is removed separately.
        for (const fs::path& file : besideFiles())
            fs::remove(file);
        fs::remove(path_);
    }
}

TEST_F(KeyValueStoreTest, AFolderOrAForeignTableIsMovedAsideTooAndNamesNeverCollide) {
    // Creates a folder under the store's own file name. The file put inside shows later that the
    // folder was moved whole and not emptied.
    fs::create_directories(path_);
    writeBytes(path_ / "inside", {'x'});
    KeyValueStore store;
    ASSERT_TRUE(store.open(path_));
    ASSERT_TRUE(store.movedAsidePath());
    // Copied out, because the next open changes what movedAsidePath() returns and the two names
    // are compared below.
    const fs::path folder = *store.movedAsidePath();
    EXPECT_EQ(readBytes(folder / "inside"), std::vector<char>{'x'});
    store.close();

    // Same second, same stamp: the second file moved aside gets a name of its own.
    {
        RawDatabase raw(path_);
        // A valid database whose table has the right name but neither a key nor a value column, so
        // there is nothing to take over.
        ASSERT_TRUE(raw.run("DROP TABLE entries; CREATE TABLE entries(name INTEGER, amount REAL, extra)"));
    }
    ASSERT_TRUE(store.open(path_));
    ASSERT_TRUE(store.movedAsidePath());
    EXPECT_NE(*store.movedAsidePath(), folder);
    // The first item is still a folder and the second a regular file, so the later move did not
    // replace the earlier one.
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(fs::is_regular_file(*store.movedAsidePath()));
    store.setInt("k", 1);
    EXPECT_TRUE(store.flush());
}

// The table is added; what the game did not make goes (see below).
TEST_F(KeyValueStoreTest, AnSqliteFileWithoutTheTableIsAdoptedNotMoved) {
    fs::create_directories(path_.parent_path());
    {
        RawDatabase raw(path_);
        ASSERT_TRUE(raw.run("CREATE TABLE other(x); INSERT INTO other VALUES(42)"));
    }
    KeyValueStore store;
    ASSERT_TRUE(store.open(path_));
    EXPECT_FALSE(store.movedAsidePath());
    store.setInt("a", 1);
    ASSERT_TRUE(store.flush());
    EXPECT_TRUE(besideFiles().empty());
    RawDatabase raw(path_);
    // SQLite makes the autoindex itself for the TEXT primary key, so it belongs to the store's
    // table. The table "other" must be gone.
    EXPECT_EQ(raw.column("SELECT name FROM sqlite_master"),
              (std::vector<std::string>{"entries", "sqlite_autoindex_entries_1"}));
    EXPECT_EQ(raw.column("SELECT key || value FROM entries"), std::vector<std::string>{"a1"});
}

// SQLite takes an empty name for a temporary file that goes when the store closes.
TEST_F(KeyValueStoreTest, AnEmptyPathIsNoStore) {
    KeyValueStore store;
    EXPECT_FALSE(store.open(""));
    EXPECT_FALSE(store.isOpen());
    // Setters accept values without an open store; only the flush reports that there is no file to
    // put them in.
    store.setInt("GameMoney", 1);
    EXPECT_FALSE(store.flush());
}

// The index on the keys says "monex" where its row says "money": SQLite's quick_check sees
// nothing wrong, and every save that looks the key up goes astray.
TEST_F(KeyValueStoreTest, AKeyIndexThatDisagreesWithItsRowsIsRebuiltAndNoRowIsLost) {
    {
        KeyValueStore store;
        ASSERT_TRUE(store.open(path_));
        store.setInt("apple", 1);
        store.setInt("money", 500);
        store.setFloat("zebra", 0.5f);
        ASSERT_TRUE(store.flush());
    }
    int64_t indexPage = 0;
    {
        RawDatabase raw(path_);
        // The index has a tree of its own in the file, and rootpage is the number of its first
        // page. With three short keys that one page holds the whole index.
        const auto root =
            raw.column("SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_entries_1'");
        ASSERT_EQ(root.size(), 1u);
        indexPage = std::stoll(root[0]);
    }
    std::vector<char> bytes = readBytes(path_);
    constexpr size_t kPage = 4096;
    ASSERT_GE(bytes.size(), static_cast<size_t>(indexPage) * kPage);
    // SQLite numbers pages from 1, so page 3 would begin at byte 2 * 4096 = 8192.
    const auto pageBegin = bytes.begin() + static_cast<std::ptrdiff_t>((indexPage - 1) * kPage);
    const std::string key = "money";
    // The search stays within the index page because the table's own page contains "money" as
    // well, and that copy must stay correct.
    const auto at = std::search(pageBegin, pageBegin + kPage, key.begin(), key.end());
    ASSERT_NE(at, pageBegin + kPage);
    // Turns "money" into "monex". The length is the same and the word still sorts between "apple"
    // and "zebra", so the page remains well formed and in order.
    at[4] = 'x';
    writeBytes(path_, bytes);
    {
        RawDatabase raw(path_);
        // Checks the setup itself: the damage must escape quick_check and be found by
        // integrity_check, or the test would exercise some other kind of damage.
        ASSERT_EQ(raw.column("PRAGMA quick_check"), std::vector<std::string>{"ok"});
        ASSERT_NE(raw.column("PRAGMA integrity_check"), std::vector<std::string>{"ok"});
    }

    KeyValueStore store;
    ASSERT_TRUE(store.open(path_));
    EXPECT_FALSE(store.movedAsidePath());
    EXPECT_EQ(store.getInt("apple"), 1);
    EXPECT_EQ(store.getInt("money"), 500);
    // Updates the very key whose index entry was wrong, so the save succeeds only if the index was
    // rebuilt at open.
    store.setInt("money", 600);
    ASSERT_TRUE(store.flush()) << store.lastError();
    store.close();
    ASSERT_TRUE(store.open(path_));
    EXPECT_EQ(store.entries(), (std::map<std::string, KeyValueStore::Value>{
                                   {"apple", int64_t{1}}, {"money", int64_t{600}}, {"zebra", 0.5}}));
    store.close();
    RawDatabase raw(path_);
    EXPECT_EQ(raw.column("PRAGMA integrity_check"), std::vector<std::string>{"ok"});
    // Still three rows, so the save changed the existing "money" row and did not add a second one
    // beside it.
    EXPECT_EQ(raw.column("SELECT count(*) FROM entries"), std::vector<std::string>{"3"});
}

// The table the values live in is the file's to define: a definition that refuses, folds or
// changes what a save writes would make every later save fail or read back wrong, for good.
TEST_F(KeyValueStoreTest, AnEntriesTableOfAnotherShapeIsRebuiltAndSavesKeepWorking) {
    struct Case {
        const char* name;
        const char* table;
        bool rowsBreakIt = false; // rows already there that its own constraint refuses
        bool rowsAreText = false; // what was saved before it now reads as text, not as values
    };
    const std::vector<Case> cases = {
        {"a check that refuses large values", "entries(key TEXT PRIMARY KEY, value CHECK(value <= 1000))"},
        {"a check its rows break", "entries(key TEXT PRIMARY KEY, value CHECK(value < 0))", true},
        {"no negative values", "entries(key TEXT PRIMARY KEY, value NOT NULL CHECK(value >= 0))"},
        {"a typed value", "entries(key TEXT PRIMARY KEY, value INTEGER)"},
        {"keys folded by case", "entries(key TEXT PRIMARY KEY COLLATE NOCASE, value)"},
        {"values kept as text", "entries(key TEXT PRIMARY KEY, value TEXT)", false, true},
        {"without rowid", "entries(key TEXT PRIMARY KEY, value) WITHOUT ROWID"},
        {"keys that may repeat", "entries(key, value)"},
    };
    // 1000 just meets the check for values up to 1000, so the rows can be copied into that table,
    // while the later 5000 would break it.
    const std::map<std::string, KeyValueStore::Value> before = {{"GameMoney", int64_t{1000}},
                                                                {"gun_mosunData0", 0.5}};
    // Each value tests one of the definitions: 5000 exceeds the upper check, -3 breaks the lower
    // one, and "money" beside "MONEY" can exist only when keys are compared with regard to case.
    const std::map<std::string, KeyValueStore::Value> after = {{"GameMoney", int64_t{5000}},
                                                               {"gun_mosunData0", 0.25},
                                                               {"money", int64_t{-3}},
                                                               {"MONEY", int64_t{4}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(path_.parent_path());
        {
            KeyValueStore store;
            ASSERT_TRUE(store.open(path_));
            store.setInt("GameMoney", 1000);
            store.setFloat("gun_mosunData0", 0.5f);
            ASSERT_TRUE(store.flush());
        }
        {
            RawDatabase raw(path_);
            // Swaps the table under the saved rows: rename, create the new shape, copy, drop. One
            // case turns checks off for this connection, so that its rows can get in although they
            // break the constraint.
            ASSERT_TRUE(raw.run(std::string(c.rowsBreakIt ? "PRAGMA ignore_check_constraints=ON;" : "") +
                                "ALTER TABLE entries RENAME TO old; CREATE TABLE " + c.table +
                                "; INSERT INTO entries SELECT key, value FROM old; DROP TABLE old"));
        }
        KeyValueStore store;
        ASSERT_TRUE(store.open(path_));
        EXPECT_FALSE(store.movedAsidePath());
        // The TEXT column turned 1000 into '1000' during the copy. The store does not read that
        // back as a number, but it must still report the row until a new write replaces it.
        if (c.rowsAreText) {
            EXPECT_TRUE(store.entries().empty());
            EXPECT_TRUE(store.holdsNonNumber("GameMoney")) << "rows that are not values are kept too";
        } else {
            EXPECT_EQ(store.entries(), before);
        }
        store.setInt("GameMoney", 5000);
        store.setFloat("gun_mosunData0", 0.25f);
        store.setInt("money", -3);
        store.setInt("MONEY", 4);
        ASSERT_TRUE(store.flush()) << store.lastError();
        store.close();
        ASSERT_TRUE(store.open(path_));
        EXPECT_FALSE(store.movedAsidePath());
        EXPECT_EQ(store.entries(), after);
        store.close();
        EXPECT_TRUE(besideFiles().empty());
        RawDatabase raw(path_);
        // Compares the stored definition word for word, so any change to how the store creates its
        // table has to be made here too.
        EXPECT_EQ(raw.column("SELECT sql FROM sqlite_master WHERE name = 'entries'"),
                  std::vector<std::string>{"CREATE TABLE entries(key TEXT PRIMARY KEY, value)"});
    }
}

// A file can carry SQL of its own that runs with every save, or rows enough to fill a phone.
// Whatever the game did not make is dropped at open, and the saved values stay.
TEST_F(KeyValueStoreTest, WhatTheGameDidNotMakeIsDroppedAtOpenAndTheValuesStay) {
    // On every updated row this adds one blob of 100,000 bytes for each row in entries. With the
    // 41 keys saved below, that is about 4.1 MB for a single changed value.
    const char* growing = "CREATE TABLE junk(x);"
                          "CREATE TRIGGER grow AFTER UPDATE ON entries BEGIN "
                          "INSERT INTO junk SELECT randomblob(100000) FROM entries; END";
    struct Case {
        const char* name;
        std::string schema;
    };
    // The last case inserts 60 blobs of 100,000 bytes, about 6 MB, so the file is already larger
    // than the 4 MiB bound tested further down when the store opens it.
    const std::vector<Case> cases = {
        {"a trigger that grows the file", growing},
        {"a trigger that undoes every save",
         "CREATE TRIGGER undo AFTER UPDATE ON entries BEGIN UPDATE entries SET value = 0; END"},
        {"a view and an index of its own",
         "CREATE VIEW everything AS SELECT * FROM entries; CREATE INDEX byValue ON entries(value)"},
        {"a table already grown past the bound",
         "CREATE TABLE junk(x); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60) "
         "INSERT INTO junk SELECT randomblob(100000) FROM n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(path_.parent_path());
        {
            KeyValueStore store;
            ASSERT_TRUE(store.open(path_));
            for (int i = 0; i < 40; ++i)
                store.setInt("gun_zd" + std::to_string(i), 20);
            store.setInt("GameMoney", 1000);
            ASSERT_TRUE(store.flush());
        }
        {
            RawDatabase raw(path_);
            ASSERT_TRUE(raw.run(c.schema));
        }
        KeyValueStore store;
        ASSERT_TRUE(store.open(path_));
        EXPECT_FALSE(store.movedAsidePath());
        EXPECT_EQ(store.getInt("GameMoney"), 1000);
        EXPECT_EQ(store.getInt("gun_zd39"), 20);
        // Repeated saves give a surviving trigger the chance to act: each one changes a row that
        // already exists.
        for (int save = 1; save <= 10; ++save) {
            store.setInt("GameMoney", 1000 + save);
            ASSERT_TRUE(store.flush()) << store.lastError();
        }
        store.close();
        // Dropped tables normally leave free pages behind in the file. The small size shows that
        // their space was given back as well.
        EXPECT_LT(fs::file_size(path_), 64u * 1024);
        RawDatabase raw(path_);
        EXPECT_EQ(raw.column("SELECT name FROM sqlite_master ORDER BY name"),
                  (std::vector<std::string>{"entries", "sqlite_autoindex_entries_1"}));
        // 1000 + 10 from the last save. A surviving undo trigger would have left 0 here.
        EXPECT_EQ(raw.column("SELECT value FROM entries WHERE key = 'GameMoney'"),
                  std::vector<std::string>{"1010"});
    }
}

TEST_F(KeyValueStoreTest, TheFileCannotGrowPastItsBound) {
    KeyValueStore store;
    ASSERT_TRUE(store.open(path_));
    store.setInt("GameMoney", 1);
    ASSERT_TRUE(store.flush());
    const std::string padding(1000, 'k');
    for (int i = 0; i < 6000; ++i) // 6 MB of keys
        store.setInt(padding + std::to_string(i), i);
    EXPECT_FALSE(store.flush());
    // Looks for a word from SQLite's message for a full database, so the failure must come from
    // the size limit and not from some other error.
    EXPECT_NE(store.lastError().find("full"), std::string::npos) << store.lastError();
    EXPECT_TRUE(store.hasUnflushedWrites());
    store.close();
    // 4u << 20 is 4,194,304 bytes. The size is taken after closing, when the log is no longer a
    // separate part of the store.
    EXPECT_LE(fs::file_size(path_), 4u << 20);
    ASSERT_TRUE(store.open(path_));
    // Only GameMoney is left. The failed flush put no part of its 6000 keys into the file, and
    // closing dropped them from memory.
    EXPECT_EQ(store.entries().size(), 1u);
}

// The other program holds the store's write lock the whole time; a save must not wait for it
// (the game would stall a frame per save), and must go through once it lets go.
TEST_F(KeyValueStoreTest, AStoreLockedByAnotherProcessFailsASaveAtOnceAndTheNextOneRetries) {
    KeyValueStore store;
    ASSERT_TRUE(store.open(path_));
    store.setInt("GameMoney", 1);
    ASSERT_TRUE(store.flush());

    // Two pipes keep the processes in step: the child reports over "locked" that it holds the
    // lock, and the parent tells it over "release" to let go.
    int locked[2], release[2];
    ASSERT_EQ(pipe(locked), 0);
    ASSERT_EQ(pipe(release), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Opened after the fork, so the lock belongs to the child's process. The child leaves
        // through _exit, which runs no destructors and so does not touch the store it inherited.
        RawDatabase other(path_);
        const char ok = other.run("BEGIN EXCLUSIVE") ? 'y' : 'n';
        if (write(locked[1], &ok, 1) != 1)
            _exit(2);
        char go = 0;
        if (read(release[0], &go, 1) != 1)
            _exit(3);
        other.run("ROLLBACK");
        _exit(0);
    }
    char ok = 0;
    // Blocks until the child has the lock; without this the flush could run first and succeed.
    ASSERT_EQ(read(locked[0], &ok, 1), 1);
    ASSERT_EQ(ok, 'y');
    store.setInt("GameMoney", 2);
    const auto start = std::chrono::steady_clock::now();
    const bool saved = store.flush();
    const auto waited = std::chrono::steady_clock::now() - start;
    const char go = 'g';
    // Sent before the results are checked, so a failing expectation cannot leave the child waiting
    // for its signal.
    ASSERT_EQ(write(release[1], &go, 1), 1);
    int status = 0;
    // Once the child has ended its lock is surely gone, so the retry below cannot meet it again.
    waitpid(child, &status, 0);
    for (int fd : {locked[0], locked[1], release[0], release[1]})
        close(fd);
    EXPECT_FALSE(saved);
    EXPECT_NE(store.lastError().find("locked"), std::string::npos) << store.lastError();
    // SQLite used to wait 2 s for the lock; a frame is 17 ms. The bound only tells the two apart.
    EXPECT_LT(waited, std::chrono::milliseconds(500));
    ASSERT_TRUE(store.flush()) << store.lastError();
    store.close();
    ASSERT_TRUE(store.open(path_));
    EXPECT_EQ(store.getInt("GameMoney"), 2);
}

TEST_F(KeyValueStoreTest, ALockedStoreIsLeftAloneAndAFailedFlushKeepsTheWrites) {
    {
        KeyValueStore store;
        ASSERT_TRUE(store.open(path_));
        store.setInt("GameMoney", 5);
        ASSERT_TRUE(store.flush());
    }
    const std::vector<char> before = readBytes(path_);
    {
        // The other program's write lock does not keep the game from reading its progress.
        RawDatabase other(path_);
        ASSERT_TRUE(other.run("BEGIN EXCLUSIVE"));
        KeyValueStore store;
        EXPECT_TRUE(store.open(path_));
        EXPECT_FALSE(store.movedAsidePath());
        EXPECT_EQ(store.getInt("GameMoney"), 5);
    }
    EXPECT_TRUE(besideFiles().empty());
    // Opening and reading under a foreign lock must not change a single byte of the database file.
    EXPECT_EQ(readBytes(path_), before);
    {
        // A store still kept with a rollback journal is locked for readers too: it is left alone.
        {
            RawDatabase raw(path_);
            // The journal mode is recorded in the file, so the connections opened afterwards use a
            // rollback journal too.
            ASSERT_TRUE(raw.run("PRAGMA journal_mode=DELETE"));
        }
        // Taken anew, since changing the journal mode rewrote part of the file header.
        const std::vector<char> rollbackBytes = readBytes(path_);
        RawDatabase other(path_);
        ASSERT_TRUE(other.run("BEGIN EXCLUSIVE; UPDATE entries SET value = 9"));
        KeyValueStore store;
        // A lock is not damage: open() has to fail, but the file stays in place with nothing moved
        // aside.
        EXPECT_FALSE(store.open(path_));
        EXPECT_FALSE(store.movedAsidePath());
        // The rollback undoes the pending 9 and removes the other connection's journal, so the
        // folder and the bytes can be compared with the earlier state.
        ASSERT_TRUE(other.run("ROLLBACK"));
        EXPECT_TRUE(besideFiles().empty());
        EXPECT_EQ(readBytes(path_), rollbackBytes);
    }

    KeyValueStore store;
    ASSERT_TRUE(store.open(path_));
    store.setInt("GameMoney", 6);
    {
        RawDatabase other(path_);
        ASSERT_TRUE(other.run("BEGIN EXCLUSIVE"));
        EXPECT_FALSE(store.flush());
        EXPECT_TRUE(store.hasUnflushedWrites());
        EXPECT_EQ(store.getInt("GameMoney"), 6);
    }
    // The other connection closed at the end of the block and dropped its lock, so the same
    // buffered write now goes through without being set again.
    EXPECT_TRUE(store.flush());
    store.close();
    ASSERT_TRUE(store.open(path_));
    EXPECT_EQ(store.getInt("GameMoney"), 6);

    // A store that was never opened keeps its writes too, although its flush can only fail.
    KeyValueStore closed;
    closed.setInt("x", 1);
    EXPECT_FALSE(closed.flush());
    EXPECT_TRUE(closed.hasUnflushedWrites());
}

// Every cause runs in a child of its own, since a file-size limit holds for a whole process. The
// child commits one value, brings the cause about, writes a second and flushes: that flush must
// fail, say why, and keep the write; once the cause is gone the next flush commits it.
TEST_F(KeyValueStoreTest, AFailedCommitSaysWhyKeepsTheWritesAndTheNextFlushRetries) {
    struct Cause {
        const char* name;
        std::function<std::function<void()>(const fs::path&)> bringAbout; // returns the remedy
        const char* reason;
    };
    const std::vector<Cause> causes = {
        {"disk full",
         [](const fs::path& file) -> std::function<void()> {
             // Past the limit a write fails with EFBIG, as on a full disk; the signal would end us.
             std::signal(SIGXFSZ, SIG_IGN);
             rlimit limit{};
             getrlimit(RLIMIT_FSIZE, &limit);
             const rlimit before = limit;
             // Lowers only the soft limit, to the present size of the database file, so no file
             // can be written beyond that length. The hard limit stays, which allows the remedy to
             // raise the soft one again.
             limit.rlim_cur = static_cast<rlim_t>(fs::file_size(file));
             setrlimit(RLIMIT_FSIZE, &limit);
             return [before] { setrlimit(RLIMIT_FSIZE, &before); };
         },
         "File too large"},
        {"locked by another program",
         [](const fs::path& file) -> std::function<void()> {
             // std::function needs a copyable callable and RawDatabase cannot be copied, so the
             // remedy shares ownership. That also keeps the connection, and with it the lock,
             // alive until the remedy has run.
             auto other = std::make_shared<RawDatabase>(file);
             other->run("BEGIN EXCLUSIVE");
             return [other] { other->run("ROLLBACK"); };
         },
         "locked"},
    };
    for (const Cause& cause : causes) {
        SCOPED_TRACE(cause.name);
        fs::remove_all(path_.parent_path());
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            KeyValueStore store;
            // Assertions in the child would not reach the parent's test result, so each step that
            // can fail has its own exit code, from 10 to 16, which the parent then prints.
            if (!store.open(path_))
                _exit(10);
            store.setInt("GameMoney", 1);
            if (!store.flush())
                _exit(11);
            const std::function<void()> remedy = cause.bringAbout(path_);
            for (int i = 0; i < 2000; ++i) // enough pages to outgrow the file
                store.setInt("key" + std::to_string(i), i);
            store.setInt("GameMoney", 2);
            if (store.flush())
                _exit(12);
            const std::string reason = store.lastError();
            if (write(fds[1], reason.data(), reason.size()) != static_cast<ssize_t>(reason.size()))
                _exit(13);
            if (!store.hasUnflushedWrites() || store.getInt("GameMoney") != 2)
                _exit(14);
            remedy();
            // A commit that succeeds must also clear the error text of the one that failed before
            // it.
            if (!store.flush() || !store.lastError().empty())
                _exit(15);
            store.close();
            if (!store.open(path_) || store.getInt("GameMoney") != 2 || store.getInt("key1999") != 1999)
                _exit(16);
            _exit(0);
        }
        // While the parent holds this end open the pipe does not report its end, and the read loop
        // below would wait forever.
        close(fds[1]);
        std::string reason;
        char buffer[256];
        for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
            reason.append(buffer, static_cast<size_t>(n));
        close(fds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        // The exit code means something only if the child ended by itself and not by a signal.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_NE(reason.find(cause.reason), std::string::npos) << reason;
    }
}

TEST_F(KeyValueStoreTest, FlushesInsideSaveScopesBecomeOneCommitWhenTheOutermostEnds) {
    KeyValueStore store;
    ASSERT_TRUE(store.open(path_));
    CommitCount commits(path_);
    store.setInt("a", 0);
    ASSERT_TRUE(store.flush());
    const size_t before = commits();
    RawDatabase raw(path_);

    store.openScope();
    store.setInt("a", 1);
    // Inside a scope flush() only notes that a commit is wanted and returns true; the file is not
    // touched until the outermost scope closes.
    EXPECT_TRUE(store.flush());
    store.openScope();
    store.setInt("b", 2);
    EXPECT_TRUE(store.flush());
    EXPECT_TRUE(store.closeScope());
    EXPECT_TRUE(store.isInScope());
    // Even after the inner scope has ended, another connection still sees the old 0, because one
    // scope remains open.
    EXPECT_EQ(raw.column("SELECT value FROM entries WHERE key = 'a'"), std::vector<std::string>{"0"});
    EXPECT_EQ(commits(), before);
    EXPECT_TRUE(store.closeScope());
    EXPECT_FALSE(store.isInScope());
    EXPECT_EQ(commits(), before + 1);
    EXPECT_EQ(raw.column("SELECT key || value FROM entries ORDER BY key"),
              (std::vector<std::string>{"a1", "b2"}));

    // A scope in which nobody flushed commits nothing: its writes wait for a flush.
    store.openScope();
    store.setInt("c", 3);
    EXPECT_TRUE(store.closeScope());
    EXPECT_EQ(commits(), before + 1);
    EXPECT_TRUE(store.hasUnflushedWrites());

    // The outermost end reports the commit's failure.
    {
        RawDatabase other(path_);
        ASSERT_TRUE(other.run("BEGIN EXCLUSIVE"));
        store.openScope();
        // Succeeds in spite of the lock, because nothing is written yet. The failure surfaces in
        // closeScope(), so callers have to check that result too.
        EXPECT_TRUE(store.flush());
        EXPECT_FALSE(store.closeScope());
        EXPECT_FALSE(store.lastError().empty());
    }
    // The failed commit kept its writes, and the other connection has closed, so an ordinary flush
    // outside any scope now saves them.
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(store.getInt("c"), 3);
    EXPECT_TRUE(store.lastError().empty());

    // Closing the store ends its scopes with it.
    store.openScope();
    store.close();
    EXPECT_FALSE(store.isInScope());
    // Closing a scope when none is open does nothing and counts as success, so code that ends its
    // scope after the store was closed gets no error.
    EXPECT_TRUE(store.closeScope());
}

TEST_F(KeyValueStoreTest, TheCommitHookRunsOnceAfterEachCommitThatReachedTheFile) {
    KeyValueStore store;
    ASSERT_TRUE(store.open(path_));
    RawDatabase raw(path_);
    std::vector<std::vector<std::string>> seen;
    // The hook reads through another connection, so what it records is the committed value and not
    // the store's memory. It captures raw and seen by reference, and both must exist whenever it
    // can run.
    store.setCommitHook([&] { seen.push_back(raw.column("SELECT value FROM entries WHERE key = 'k'")); });
    store.setInt("k", 1);
    ASSERT_TRUE(store.flush());
    ASSERT_TRUE(store.flush()); // nothing to commit
    store.setInt("k", 1);
    ASSERT_TRUE(store.flush()); // the value the file holds: nothing to commit either
    {
        RawDatabase other(path_);
        ASSERT_TRUE(other.run("BEGIN EXCLUSIVE"));
        store.setInt("k", 2);
        EXPECT_FALSE(store.flush());
    }
    // The retry commits k = 2 and runs the hook for the second time; the failed attempt before it
    // must have left no entry.
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(seen, (std::vector<std::vector<std::string>>{{"1"}, {"2"}}));
    // Setting an empty hook removes it, so the commit of 3 adds nothing to the list.
    store.setCommitHook(nullptr);
    store.setInt("k", 3);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(KeyValueStoreTest, AStoreItsOwnerCannotUseIsMovedAsideWholeAndAFreshOneStarts) {
    {
        KeyValueStore store;
        ASSERT_TRUE(store.open(path_));
        store.setInt("theirs", 7);
        ASSERT_TRUE(store.flush());
    }
    const std::vector<char> bytes = readBytes(path_);
    KeyValueStore store;
    ASSERT_TRUE(store.open(path_));
    // The serial changes when a fresh store takes over, which lets an owner notice that values it
    // read earlier belong to another file.
    const uint64_t serial = store.openSerial();
    store.setInt("ours", 1);
    ASSERT_TRUE(store.moveAsideAndStartFresh("not ours"));
    EXPECT_NE(store.openSerial(), serial);
    ASSERT_TRUE(store.movedAsidePath());
    // Equal to the bytes from before the second open, so the unflushed "ours" was not written into
    // the old store on its way out.
    EXPECT_EQ(readBytes(*store.movedAsidePath()), bytes);
    EXPECT_TRUE(store.entries().empty()) << "the buffered write went with the old store";
    store.setInt("ours", 2);
    ASSERT_TRUE(store.flush());
    store.close();
    ASSERT_TRUE(store.open(path_));
    EXPECT_EQ(store.entries(), (std::map<std::string, KeyValueStore::Value>{{"ours", int64_t{2}}}));

    KeyValueStore closed;
    EXPECT_FALSE(closed.moveAsideAndStartFresh("not ours"));
}

// The hook runs once a commit is on disk (the file already holds the value), and only then: not
// for a flush with nothing new to write, nor for one that failed.
TEST_F(KeyValueStoreTest, TheCommitHookRunsAfterEachCommitThatWrote) {
    KeyValueStore store;
    ASSERT_TRUE(store.open(path_));
    std::vector<std::vector<std::string>> seenOnDisk;
    // Opens a new connection for each call, so every reading starts from the file with nothing
    // remembered from an earlier one.
    store.setCommitHook(
        [&] { seenOnDisk.push_back(RawDatabase(path_).column("SELECT value FROM entries ORDER BY key")); });

    store.setInt("GameMoney", 5);
    ASSERT_TRUE(store.flush());
    ASSERT_EQ(seenOnDisk.size(), 1u);
    EXPECT_EQ(seenOnDisk[0], std::vector<std::string>{"5"});

    store.setInt("GameMoney", 5);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(seenOnDisk.size(), 1u);

    store.setInt("GameMoney", 6);
    {
        RawDatabase other(path_);
        ASSERT_TRUE(other.run("BEGIN EXCLUSIVE"));
        EXPECT_FALSE(store.flush());
    }
    EXPECT_EQ(seenOnDisk.size(), 1u);
    ASSERT_TRUE(store.flush());
    ASSERT_EQ(seenOnDisk.size(), 2u);
    EXPECT_EQ(seenOnDisk[1], std::vector<std::string>{"6"});
}

// A save must not wait for the disk on the game's thread: its syncs happen on the store's own
// thread, and once the store is closed the database file alone holds the saves.
TEST_F(KeyValueStoreTest, NoSaveSyncsOnTheGameThreadAndTheFileAloneHoldsThemOnceClosed) {
    // Installed before the store opens its file, so that the store's syncs pass through the
    // counter. The calling thread becomes the one counted as the game's thread.
    sync_count::install();
    KeyValueStore store;
    ASSERT_TRUE(store.open(path_));
    // Both counts are taken after open(), so syncs made while opening do not weigh on the saves.
    const uint64_t gameBefore = sync_count::onInstallingThread();
    const uint64_t othersBefore = sync_count::onOtherThreads();
    for (int save = 1; save <= 20; ++save) {
        store.setInt("GameMoney", save);
        for (int i = 0; i < 50; ++i)
            store.setInt("gun_zd" + std::to_string(i), save + i);
        ASSERT_TRUE(store.flush()) << store.lastError();
    }
    // Checked before settle() and close(), so it covers the saves alone.
    EXPECT_EQ(sync_count::onInstallingThread(), gameBefore);
    // The syncs of the other thread may still be outstanding when the last flush returns, so the
    // store is settled before they are counted.
    store.settle();
    EXPECT_GT(sync_count::onOtherThreads(), othersBefore);
    store.close();

    const fs::path copy = dir_ / "copy.db";
    // The copy has a new name and no log beside it, so what the raw connection finds can only come
    // from the database file. The last save was 20, which makes gun_zd49 equal to 20 + 49 = 69.
    fs::copy_file(path_, copy);
    RawDatabase raw(copy);
    EXPECT_EQ(raw.column("SELECT value FROM entries WHERE key = 'GameMoney'"),
              std::vector<std::string>{"20"});
    EXPECT_EQ(raw.column("SELECT value FROM entries WHERE key = 'gun_zd49'"), std::vector<std::string>{"69"});
}

// Whether another process is inside a write transaction on the store: it then holds the write
// lock of the store's log, byte 120 of the log's shared memory.
bool someoneWritesTheLog(const fs::path& store) {
    const int fd = ::open((store.string() + "-shm").c_str(), O_RDONLY);
    if (fd < 0)
        return false;
    // F_GETLK takes no lock. It asks whether this write lock could be had, and sets the type to
    // F_UNLCK when no other process stands in the way.
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 120;
    lock.l_len = 1;
    const bool held = fcntl(fd, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    ::close(fd);
    return held;
}

// Each flush writes generation g into every key. The child says when a flush has returned;
// after a number of them the parent kills it, either as soon as it reports or once the log's
// write lock shows that a transaction is under way. The file must then open clean and hold one whole
// generation: the last one done, or the one being written if its commit had reached the disk.
TEST_F(KeyValueStoreTest, AKillDuringFlushesLeavesTheLastWholeSave) {
    constexpr int kKeys = 500;
    auto keyName = [](int i) { return "EveryDay" + std::to_string(i); };
    struct Round {
        int flushesBeforeKill;
        bool insideTransaction;
    };
    // Carried from round to round, because the file is not cleared in between and each child
    // continues from the generation it finds.
    int lastDone = 0;
    int killedInsideTransaction = 0;
    // The first rounds kill the child without waiting for a finished flush, perhaps before
    // anything was saved, so generation 0 is a valid result there. Later rounds kill it further
    // into its run of saves.
    for (const Round& round : {Round{0, false}, Round{0, true}, Round{1, true}, Round{3, false},
                               Round{4, true}, Round{9, true}, Round{17, true}, Round{30, true}}) {
        SCOPED_TRACE(round.flushesBeforeKill);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            KeyValueStore store;
            if (!store.open(path_))
                _exit(3);
            // Has no end of its own: the child goes on until it is killed, or leaves with a code
            // when a call fails.
            for (int generation = store.getInt("generation") + 1;; ++generation) {
                for (int i = 0; i < kKeys; ++i)
                    store.setInt(keyName(i), generation);
                store.setFloat("wear", static_cast<float>(generation) / 1000.0f);
                store.setInt("generation", generation);
                if (!store.flush())
                    _exit(4);
                // Reported only after flush() has returned, so a number in the pipe proves that
                // this generation was committed. An int is small enough for a pipe write to arrive
                // whole.
                if (write(fds[1], &generation, sizeof generation) != sizeof generation)
                    _exit(5);
            }
        }
        // With its own writing end closed, the parent's reads end once the child is dead and the
        // pipe is empty.
        close(fds[1]);
        int flushesDone = 0;
        int generation = 0;
        while (flushesDone < round.flushesBeforeKill &&
               read(fds[0], &generation, sizeof generation) == sizeof generation) {
            ++flushesDone;
            lastDone = generation;
        }
        // The child flushes without pause, so a transaction is under way within a flush or two.
        bool sawJournal = false;
        // Polls without sleeping, since the lock is held only briefly. The bound makes a lock that
        // never shows up fail the check below and not hang the test.
        for (long spins = 0; round.insideTransaction && !sawJournal && spins < 5'000'000; ++spins)
            sawJournal = someoneWritesTheLog(path_);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // The child may have finished more flushes between the last read and the kill. If the
        // parent had read up to 5 while 6 and 7 were still in the pipe, lastDone must become 7, or
        // the check below would be wrong.
        while (read(fds[0], &generation, sizeof generation) == sizeof generation)
            lastDone = generation;
        close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child ended by itself with " << WEXITSTATUS(status);
        ASSERT_EQ(flushesDone, round.flushesBeforeKill);
        EXPECT_EQ(sawJournal, round.insideTransaction);
        killedInsideTransaction += sawJournal ? 1 : 0;

        KeyValueStore store;
        ASSERT_TRUE(store.open(path_));
        EXPECT_FALSE(store.movedAsidePath());
        const int saved = store.getInt("generation");
        // One more than the last report is allowed, since the kill can fall between the commit and
        // the message about it. A lower number would mean that a finished save was lost.
        EXPECT_TRUE(saved == lastDone || saved == lastDone + 1) << saved << " after " << lastDone << " done";
        // All 500 keys must carry the same generation as the "generation" key; a mixture would
        // mean that part of a transaction had become visible.
        for (int i = 0; i < kKeys; ++i)
            ASSERT_EQ(store.getInt(keyName(i)), saved) << keyName(i);
        // Uses the same float expression as the child, so the results can be compared exactly.
        EXPECT_EQ(store.getFloat("wear"), static_cast<float>(saved) / 1000.0f);
        store.close();
        RawDatabase raw(path_);
        EXPECT_EQ(raw.column("PRAGMA integrity_check"), std::vector<std::string>{"ok"});
        // The next child starts at saved + 1, which may be one beyond the last number reported.
        lastDone = saved;
    }
    RecordProperty("killed_inside_transaction", killedInsideTransaction);
}

} // namespace
