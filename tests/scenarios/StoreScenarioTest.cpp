// Damaged progress stores handed to the real executable: each one is moved aside as it was, the
// game starts afresh, standard error names the new file, and the main menu tells the player.
#include "SniperRun.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<char> bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncates first, so no tail of a longer old file is left behind.
void writeBytes(const fs::path& path, const std::vector<char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Runs the statements on a connection of its own and reports whether every step worked. A
// collation is registered for this connection only, so the file keeps a schema that names "theirs"
// while a later connection does not know it.
bool runSql(const fs::path& path, const std::string& sql, bool withCollation = false) {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open(path.c_str(), &db) == SQLITE_OK;
    if (ok && withCollation) {
        // Compares the shared length first, then the lengths: "ab" against "abc" gives 2 - 3 = -1,
        // so the shorter comes first.
        auto compare = [](void*, int a, const void* x, int b, const void* y) {
            const int common = std::memcmp(x, y, static_cast<size_t>(std::min(a, b)));
            return common != 0 ? common : a - b;
        };
        ok = sqlite3_create_collation(db, "theirs", SQLITE_UTF8, nullptr, compare) == SQLITE_OK;
    }
    ok = ok && sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    // Reached after a failed open too, since SQLite usually hands back a handle even then.
    sqlite3_close(db);
    return ok;
}

// The story intro, the menu's opening and the dialog's pop-in.
constexpr const char* kToTheMenu = "wait 790\ndump menu.json\n";

TEST(StoreScenario, AStoreTheGameCannotUseIsMovedAsideWholeAndTheMenuSaysSo) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage; // applied to a store a first run left
    };
    const std::vector<Case> cases = {
        {"schema format 5",
         [](const fs::path& store) {
             std::vector<char> bytes = bytesOf(store);
             // Bytes 44 to 47 of an SQLite file hold the schema format as a big-endian number.
             // SQLite knows formats 1 to 4, so 5 makes it refuse the file.
             bytes[44] = bytes[45] = bytes[46] = 0;
             bytes[47] = 5;
             writeBytes(store, bytes);
         }},
        {"a collation this SQLite does not have",
         [](const fs::path& store) {
             EXPECT_TRUE(runSql(
                 store, "CREATE TABLE names(name TEXT COLLATE theirs); CREATE INDEX byName ON names(name)",
                 true));
         }},
        {"a marker that is not a number",
         [](const fs::path& store) {
             // The file stays a valid database here; only the value has the wrong form, so the
             // game's own check has to catch it.
             EXPECT_TRUE(runSql(store, "UPDATE entries SET value = 'yes' WHERE key = 'daydayjj'"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SniperRun sniper;
        const std::vector<std::string> args = {"--headless", "--no-render", "--date",
                                               "2026-12-22", "--script",    "-"};
        // This run only creates a good store for the damage to work on.
        RunResult first = sniper.run(args, "wait 2\n");
        ASSERT_EQ(first.exitStatus, 0) << first.err;
        c.damage(sniper.savePath());
        // Taken after the damage and before the next start, as the reference for the file moved
        // aside.
        const std::vector<char> damaged = bytesOf(sniper.savePath());

        const RunResult r = sniper.run(args, kToTheMenu);
        ASSERT_EQ(r.exitStatus, 0) << r.err;
        std::vector<fs::path> aside;
        for (const auto& entry : fs::directory_iterator(sniper.dir()))
            if (entry.path().filename().string().starts_with("progress.db.broken-"))
                aside.push_back(entry.path());
        // Exactly one: none would mean the store was used or lost, two that it was moved more than
        // once.
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(bytesOf(aside[0]), damaged) << "kept byte for byte";
        EXPECT_NE(r.err.find(aside[0].string()), std::string::npos) << r.err;

        const auto dump = sniper.dump("menu.json");
        ASSERT_TRUE(dump);
        const eng::Json* state = eng::member(*dump, "state");
        ASSERT_NE(state, nullptr);
        const eng::Json* text = eng::member(*state, "g_sTostStr");
        ASSERT_TRUE(text && text->get_ptr<const std::string*>());
        // The player's message carries the file name alone, while standard error above carries the
        // full path.
        EXPECT_NE(text->get_ptr<const std::string*>()->find(aside[0].filename().string()), std::string::npos)
            << *text->get_ptr<const std::string*>();
        const eng::Json* open = eng::member(*state, "g_creatTostData");
        EXPECT_TRUE(open && open->is_number_integer() && open->get<int64_t>() == 1) << "the box is on show";

        // The fresh store holds the new game; the next start finds nothing to report.
        const RunResult again = sniper.run(args, "wait 2\n");
        // Same folder and no new damage, so this run opens the store that the previous one
        // created.
        ASSERT_EQ(again.exitStatus, 0) << again.err;
        EXPECT_EQ(again.err.find("moved aside"), std::string::npos) << again.err;
    }
}

} // namespace
