// Long runs of the real executable with the built-in player: twenty missions end cleanly (exit
// status 0, which under the sanitizers also means no leak) with sound progress and the rule's
// payouts, the store reopens holding exactly what was saved, and a run killed at random moments
// leaves a store that opens, passes SQLite's own check, holds every key and plays on.
#include "SniperRun.h"

#include "engine/platform/KeyValueStore.h"
#include "game/shell/GameTables.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <map>
#include <random>
#include <regex>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <variant>

extern char** environ;

namespace fs = std::filesystem;

namespace {

const std::vector<std::string> kFixedWorld = {"--date", "2026-12-22", "--seed", "7"};

struct MissionLine {
    int number = 0, level = 0, row = 0;
    bool won = false;
    int paid = 0, rounds = 0, stars = 0;
};

std::vector<MissionLine> missionLines(const std::string& out) {
    static const std::regex line(
        R"(autoplay: mission (\d+) level (\d+) row (\d+) (?:won in \d+ s paid (\d+) rounds (\d+) stars (\d+)|lost in \d+ s))");
    std::vector<MissionLine> lines;
    for (auto it = std::sregex_iterator(out.begin(), out.end(), line); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        MissionLine l{std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3])};
        l.won = m[4].matched;
        if (l.won) {
            l.paid = std::stoi(m[4]);
            l.rounds = std::stoi(m[5]);
            l.stars = std::stoi(m[6]);
        }
        lines.push_back(l);
    }
    return lines;
}

std::vector<std::string> withWorld(std::vector<std::string> args) {
    args.insert(args.end(), kFixedWorld.begin(), kFixedWorld.end());
    return args;
}

// What a new process loads from the store: the progress section of a dump taken before the first
// frame.
std::map<std::string, eng::Json> loadedProgress(SniperRun& sniper, const fs::path& store) {
    const RunResult r =
        sniper.run(withWorld({"--headless", "--no-render", "--save", store.string(), "--script", "-"}),
                   "dump loaded.json\nquit\n");
    EXPECT_EQ(r.exitStatus, 0) << r.err;
    std::map<std::string, eng::Json> progress;
    const auto dump = sniper.dump("loaded.json");
    if (!dump || !eng::member(*dump, "progress") ||
        !eng::member(*dump, "progress")->get_ptr<const eng::Json::object_t*>())
        return progress;
    for (const auto& [key, value] : *eng::member(*dump, "progress")->get_ptr<const eng::Json::object_t*>())
        progress[key] = value;
    return progress;
}

std::map<std::string, eng::KeyValueStore::Value> storeEntries(const fs::path& path) {
    eng::KeyValueStore store;
    EXPECT_TRUE(store.open(path));
    EXPECT_FALSE(store.movedAsidePath()) << "the store was readable";
    auto entries = store.entries();
    store.close();
    return entries;
}

// Stored and loaded values compare as numbers: a float that holds a whole number may come back
// from the dump's text as an integer.
double numberOf(const eng::KeyValueStore::Value& v) {
    return std::visit([](auto x) { return static_cast<double>(x); }, v);
}

double numberOf(const eng::Json& j) {
    if (j.is_number())
        return j.get<double>();
    if (const bool* b = j.get_ptr<const bool*>())
        return *b ? 1 : 0;
    return -1e300;
}

void expectSameValue(const eng::Json& loaded, const eng::KeyValueStore::Value& stored,
                     const std::string& key) {
    EXPECT_EQ(static_cast<float>(numberOf(stored)), static_cast<float>(numberOf(loaded))) << key;
}

// SQLite's own check of the file as the kill left it. The connection may write: a transaction cut
// short leaves a journal that the first reader rolls back, as the game's next start does.
std::string integrityCheck(const fs::path& path) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        else
            result = sqlite3_errmsg(db);
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return result;
}

int starsOf(const std::map<std::string, eng::KeyValueStore::Value>& entries, int level) {
    const auto it = entries.find("g_GameLevelStar" + std::to_string(level));
    return it == entries.end() ? 0 : static_cast<int>(std::get<int64_t>(it->second));
}

// Starts `sniper ARGS` with its output thrown away and kills it with SIGKILL after `delay`.
void runAndKill(std::vector<std::string> args, std::chrono::milliseconds delay) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    args.insert(args.begin(), SNIPER_EXE);
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, SNIPER_EXE, &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    std::this_thread::sleep_for(delay);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
}

TEST(AutoplayScenario, TwentyMissionsEndCleanlyWithSoundProgress) {
    SniperRun sniper;
    const RunResult r =
        sniper.run(withWorld({"--headless", "--no-render", "--autoplay", "--missions", "20"}));
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    EXPECT_EQ(r.err.find("missing asset"), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("autoplay: 20 missions ended"), std::string::npos) << r.out;

    const std::vector<MissionLine> lines = missionLines(r.out);
    ASSERT_EQ(lines.size(), 20u) << r.out;
    std::vector<int> stars(kLevelCount, 0);
    for (const MissionLine& m : lines) {
        SCOPED_TRACE(m.number);
        ASSERT_LT(m.level, kEndlessLevel);
        EXPECT_EQ(m.row, stars[m.level]) << "a mission is played at the stars it has: they never fell";
        EXPECT_TRUE(m.level == 0 || stars[m.level - 1] >= 1) << "missions open in order";
        if (!m.won)
            continue;
        const int total = g_LevelNpcTable[m.level][m.row][0];
        EXPECT_EQ(m.paid, m.row <= 2 ? static_cast<int>(total * 100 * 1.5) : 0);
        EXPECT_EQ(m.rounds, 2 * total);
        EXPECT_EQ(m.stars, std::min(m.row + 1, 3));
        stars[m.level] = m.stars;
    }

    // The store holds the last save; a new process loads exactly that, every key of it.
    const auto stored = storeEntries(sniper.savePath());
    const auto loaded = loadedProgress(sniper, sniper.savePath());
    ASSERT_FALSE(loaded.empty());
    for (const auto& [key, value] : loaded) {
        const auto entry = stored.find(key);
        ASSERT_NE(entry, stored.end()) << key;
        expectSameValue(value, entry->second, key);
    }
    for (int level = 0; level < kEndlessLevel; ++level)
        EXPECT_EQ(starsOf(stored, level), stars[level]) << level;
}

TEST(AutoplayScenario, KilledAtRandomMomentsTheStoreStaysWholeAndPlayGoesOn) {
    SniperRun sniper;
    const fs::path store = sniper.savePath();
    // Every key a save writes, from a new game of its own.
    const auto keys = loadedProgress(sniper, sniper.dir() / "new-game.db");
    ASSERT_GT(keys.size(), 50u);

    std::mt19937 random(20261222);
    std::uniform_int_distribution<int> delayMs(100, 1500);
    std::vector<int> stars(kLevelCount, 0);
    int runsSaved = 0;
    for (int run = 0; run < 5; ++run) {
        SCOPED_TRACE(run);
        std::vector<std::string> args = {"--headless",   "--no-render", "--autoplay",           "--save",
                                         store.string(), "--assets",    SNIPER_ASSET_DIR,       "--date",
                                         "2026-12-22",   "--seed",      std::to_string(run + 1)};
        runAndKill(args, std::chrono::milliseconds(delayMs(random)));

        if (!fs::exists(store))
            continue; // killed before the store was even made
        EXPECT_EQ(integrityCheck(store), "ok");
        // A run killed before its first save leaves an empty store; any later one, every key.
        const auto entries = storeEntries(store);
        if (entries.count("daydayjj")) {
            ++runsSaved;
            for (const auto& [key, value] : keys)
                EXPECT_TRUE(entries.count(key)) << key << " is missing";
        } else {
            EXPECT_TRUE(entries.empty()) << "a save is all or nothing";
        }
        for (int level = 0; level < kLevelCount; ++level) {
            EXPECT_GE(starsOf(entries, level), stars[level]) << "stars of mission " << level << " fell";
            stars[level] = starsOf(entries, level);
        }
    }

    EXPECT_GE(runsSaved, 1) << "every run was killed before it saved: the test proved little";

    const RunResult r = sniper.run(withWorld({"--headless", "--no-render", "--autoplay", "--missions", "1"}));
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    EXPECT_EQ(missionLines(r.out).size(), 1u) << r.out;
    const auto entries = storeEntries(store);
    for (const auto& [key, value] : keys)
        EXPECT_TRUE(entries.count(key)) << key << " is missing";
    for (int level = 0; level < kLevelCount; ++level)
        EXPECT_GE(starsOf(entries, level), stars[level]) << level;
}

} // namespace
