/*
 * Checks how the player's progress travels between memory and the key-value store: which keys are
 * written and in what order, how values load back, and what a damaged, old or locked store does to
 * them. Tests typically change savedProgress() or the store's rows, call saveData() or readData(),
 * and compare single fields or the whole dump from progressEntries(). The store must hold a true
 * daydayjj marker before readData() takes values from it, so tests that fill the store by hand
 * write that key too. A balance set by hand needs sealMoneyBalance() before a save, which would
 * otherwise put the old one back.
 */
#include "game/shell/Progress.h"
#include "game/shell/RunSettings.h"

#include "ShellFixture.h"
#include "StoreHeldElsewhere.h"
#include "game/shell/Money.h"
#include "game/shell/ProgressDump.h"
#include "game/shell/RunStateDump.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

// Adds raw access to the store's file, for rows of other types and for comparing files byte by
// byte.
class Progress : public ShellFixture {
protected:
    // Runs SQL on the store's file through a connection of its own, then opens the store
    // again, as the next launch would find the file.
    void writeRows(const std::string& sql) {
        // Closed first so that the second connection meets no lock from the game's own one, and so
        // that the reopened store has to read the new rows.
        store().close();
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(storePath().c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
        sqlite3_close(db);
        ASSERT_TRUE(store().open(storePath()));
    }
    std::vector<char> fileBytes(const std::filesystem::path& path) const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

// The saved keys in the order the game writes them.
std::vector<std::string> expectedKeys() {
    // In total 179 keys: 19 here, 10 weights, 9 dates and settings, 72 array cells, 16 task
    // fields, 3 day parts and 50 ring slots. The list is spelled out apart from the game's code,
    // so a renamed, dropped or moved key shows up as a difference; a renamed key would lose its
    // value in existing saves.
    std::vector<std::string> keys = {"daydayjj",       "CJ_baooHead",   "CJ_deadNpcNum",  "GameMoney",
                                     "CJ_xunzhang",    "GameHpNum",     "GameEqul_Index", "GameGun_Index",
                                     "dead_npc",       "head_npc",      "hit_zd",         "g_nPrizeSum",
                                     "g_firstHelp",    "g_EveryT",      "g_nDunHelp",     "g_AugMoney",
                                     "g_ChouJiangNum", "Full_ScoreMax", "Zorv_NewStr0307"};
    for (int i = 0; i < 10; ++i)
        keys.push_back("jl" + std::to_string(i));
    for (const char* key : {"g_SaveMonth", "g_SaveDay", "g_SaveLianXuEnterDay", "g_SaveLianXuFur",
                            "g_SaveYear", "g_IntroSeen", "g_OperMode", "MOUNT_MUSIC", "MOUNT_SOUND"})
        keys.push_back(key);
    // Name and index are joined without a separator: GameLevelSuf with 17 cells runs from
    // GameLevelSuf0 to GameLevelSuf16.
    const std::pair<const char*, int> arrays[] = {
        {"GameLevelSuf", 17}, {"g_GameLevelStar", 17}, {"gun_openData", 10}, {"gun_mosunData", 10},
        {"fly_openData", 4},  {"fay_mosunData", 4},    {"gun_zd", 10}};
    for (const auto& [name, count] : arrays)
        for (int i = 0; i < count; ++i)
            keys.push_back(name + std::to_string(i));
    // Task number, then field number, so EveryDay71 is field 1 of task 7.
    for (int task = 0; task < 8; ++task)
        for (int field = 0; field < 2; ++field)
            keys.push_back("EveryDay" + std::to_string(task) + std::to_string(field));
    for (int i = 0; i < 3; ++i)
        keys.push_back("GameDay" + std::to_string(i));
    for (int i = 0; i < 50; ++i)
        keys.push_back("g_SaveEverySum" + std::to_string(i));
    return keys;
}

TEST_F(Progress, KeysComeInSaveOrder) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : members(progressEntries(savedProgress())))
        keys.push_back(key);
    EXPECT_EQ(keys, expectedKeys());
}

TEST_F(Progress, SaveWritesEveryKeyWithTheRightTypeInOneFlush) {
    saveData(savedProgress());
    EXPECT_FALSE(store().hasUnflushedWrites());
    const auto entries = store().entries();
    const auto keys = expectedKeys();
    // Equal sizes together with the lookup of each expected key below rule out extra keys in the
    // store.
    EXPECT_EQ(entries.size(), keys.size());
    for (const std::string& key : keys) {
        ASSERT_TRUE(entries.count(key)) << key;
        // The 14 condition cells, 10 for weapons and 4 for equipment, must be stored as doubles,
        // and the remaining keys must not be.
        const bool isFloat = key.starts_with("gun_mosunData") || key.starts_with("fay_mosunData");
        EXPECT_EQ(std::holds_alternative<double>(entries.at(key)), isFloat) << key;
    }
    EXPECT_TRUE(store().getBool("daydayjj"));
}

TEST_F(Progress, RoundTripThroughTheFile) {
    // Several values sit in the last cell of their array, such as levelLocked[16], bullets[9],
    // dailyTasks[7][1] and visitedDays[49], so a loop that ends one short loses one of them and
    // fails the comparison.
    savedProgress().money = 123456;
    savedProgress().wornEquipment = 2;
    savedProgress().carriedGun = 7;
    savedProgress().lotteryWeights[3] = 77;
    savedProgress().loginStreakDays = 5;
    savedProgress().levelLocked[16] = 0;
    savedProgress().levelStars[4] = 3;
    savedProgress().gunOwnership[7] = 2;
    savedProgress().gunCondition[7] = 0.25f;
    savedProgress().equipmentCondition[2] = 0.625f;
    savedProgress().bullets[9] = 140;
    savedProgress().dailyTasks[7][1] = 2;
    savedProgress().lastNewDay[0] = 2014;
    savedProgress().visitedDays[49] = 9;
    savedProgress().loginYear = 2014;
    savedProgress().introSeen = 1;
    savedProgress().aimMode = 0;
    savedProgress().musicMuted = 1;
    savedProgress().soundMuted = 1;
    // Without the seal the save would take 123456 for an outside change and put the earlier
    // balance back.
    sealMoneyBalance(savedProgress());
    saveData(savedProgress());
    const std::string saved = progressEntries(savedProgress()).dump();

    store().close();
    ASSERT_TRUE(store().open(storePath()));
    // Wipes memory, so that what readData() brings back can only come from the file.
    resetProgressGlobals();
    resetRunState();
    // Proves that the wipe changed something; otherwise a readData() that did nothing would pass.
    ASSERT_NE(progressEntries(savedProgress()).dump(), saved);
    readData(savedProgress());
    EXPECT_EQ(progressEntries(savedProgress()).dump(), saved);
    EXPECT_EQ(savedProgress().money, 123456);
    EXPECT_FLOAT_EQ(savedProgress().gunCondition[7], 0.25f);
    EXPECT_EQ(savedProgress().aimMode, 0);
    EXPECT_EQ(savedProgress().musicMuted, 1);
    EXPECT_EQ(savedProgress().soundMuted, 1);
}

// The player's settings outlive the process: a restart aims the same way and stays muted.
TEST_F(Progress, ARestartKeepsTheAimingModeAndTheMutes) {
    GameOpenInit(savedProgress(), runSettings());
    savedProgress().aimMode = 0;
    savedProgress().musicMuted = 1;
    savedProgress().soundMuted = 1;
    saveData(savedProgress());
    relaunch();
    EXPECT_EQ(savedProgress().aimMode, 0);
    EXPECT_EQ(savedProgress().musicMuted, 1);
    EXPECT_EQ(savedProgress().soundMuted, 1);
}

// A store written before the settings, the intro and the year were saved has none of their
// keys: it loads with the values a new game has, not with 0.
TEST_F(Progress, AStoreFromBeforeTheAddedKeysLoadsTheirDefaults) {
    // The marker is 1, so the store is loaded. Older keys missing from it read as 0, while the
    // later ones checked here fall back to new-game values such as aimMode 1.
    writeRows("INSERT INTO entries VALUES ('daydayjj', 1), ('GameMoney', 70), ('g_SaveMonth', 12), "
              "('g_SaveDay', 31)");
    relaunch();
    EXPECT_EQ(savedProgress().money, 70);
    EXPECT_EQ(savedProgress().aimMode, 1) << "slide aiming, as a new game has";
    EXPECT_EQ(savedProgress().musicMuted, 0);
    EXPECT_EQ(savedProgress().soundMuted, 0);
    EXPECT_EQ(savedProgress().introSeen, 0);
    EXPECT_EQ(savedProgress().loginYear, 0) << "not known: the login streak takes the latest 31 December";
    EXPECT_EQ(savedProgress().loginMonth, 12);
}

TEST_F(Progress, ReservedKeyIsAlwaysSavedAsZero) {
    savedProgress().reserved = 5;
    saveData(savedProgress());
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(store().getInt("Zorv_NewStr0307", -1), 0);
}

TEST_F(Progress, StoreWithoutMarkerLeavesEveryVariable) {
    store().setInt("GameMoney", 900);
    store().setInt("gun_zd0", 3);
    // A marker stored as false counts like a missing one: the 900 and the 3 above must not reach
    // the game.
    store().setBool("daydayjj", false);
    ASSERT_TRUE(store().flush());
    const std::string before = progressEntries(savedProgress()).dump();
    readData(savedProgress());
    EXPECT_EQ(progressEntries(savedProgress()).dump(), before);
}

TEST_F(Progress, MissingKeysReadAsZeroNotAsDefaults) {
    // With the marker set, these absent keys mean 0, even where a new game starts with something
    // else.
    store().setBool("daydayjj", true);
    store().setInt("GameMoney", 50);
    ASSERT_TRUE(store().flush());
    readData(savedProgress());
    EXPECT_EQ(savedProgress().money, 50);
    EXPECT_EQ(savedProgress().wornEquipment, 0);
    EXPECT_EQ(savedProgress().lotteryDraws, 0);
    EXPECT_EQ(savedProgress().lotteryWeights[0], 0);
    EXPECT_EQ(savedProgress().gunOwnership[0], 0);
    EXPECT_EQ(savedProgress().bullets[0], 0);
    EXPECT_EQ(savedProgress().levelLocked[1], 0);
    EXPECT_EQ(savedProgress().gunCondition[0], 0.0f);
    EXPECT_EQ(savedProgress().equipmentCondition[3], 0.0f);
}

// Values other screens use as table indices, or that would lock every mission or overflow a sum,
// come back in range from a damaged store; values in range are kept exactly.
TEST_F(Progress, ValuesThatWouldBreakTheGameComeBackInRange) {
    struct Case {
        const char* key;
        int stored;
        const int* variable;
        int expected;
    };
    // Many rows sit on both sides of a limit. A bad index falls back as a whole: gun 10 becomes 0,
    // worn piece 4 becomes -1. A quantity moves to the nearest end: 9 stars become 3, a streak of
    // 70 becomes 7, a balance of -5 becomes 0. Level 0 loads as 0 from both -1 and 1, so one
    // mission stays open, while level 1 keeps its -1.
    const Case cases[] = {
        {"GameGun_Index", 9, &savedProgress().carriedGun, 9},
        {"GameGun_Index", 10, &savedProgress().carriedGun, 0},
        {"GameGun_Index", -1, &savedProgress().carriedGun, 0},
        {"GameEqul_Index", -1, &savedProgress().wornEquipment, -1},
        {"GameEqul_Index", 3, &savedProgress().wornEquipment, 3},
        {"GameEqul_Index", 4, &savedProgress().wornEquipment, -1},
        {"GameEqul_Index", -7, &savedProgress().wornEquipment, -1},
        {"g_EveryT", 47, &savedProgress().dayRingNext, 47},
        {"g_EveryT", 48, &savedProgress().dayRingNext, 0},
        {"g_EveryT", -3, &savedProgress().dayRingNext, 0},
        {"g_GameLevelStar5", 3, &savedProgress().levelStars[5], 3},
        {"g_GameLevelStar5", 9, &savedProgress().levelStars[5], 3},
        {"g_GameLevelStar5", -2, &savedProgress().levelStars[5], 0},
        {"g_SaveLianXuEnterDay", 7, &savedProgress().loginStreakDays, 7},
        {"g_SaveLianXuEnterDay", 70, &savedProgress().loginStreakDays, 7},
        {"GameLevelSuf0", -1, &savedProgress().levelLocked[0], 0},
        {"GameLevelSuf0", 1, &savedProgress().levelLocked[0], 0},
        {"GameLevelSuf1", -1, &savedProgress().levelLocked[1], -1},
        {"GameMoney", -5, &savedProgress().money, 0},
        {"GameMoney", INT_MIN, &savedProgress().money, 0},
        {"GameMoney", INT_MAX, &savedProgress().money, INT_MAX},
        {"jl3", INT_MAX, &savedProgress().lotteryWeights[3], kPrizeWeightLimit},
        {"jl3", 77, &savedProgress().lotteryWeights[3], 77},
        {"jl0", -4, &savedProgress().lotteryWeights[0], 0},
        {"jl9", 1000, &savedProgress().lotteryWeights[9], 1000},
        {"g_OperMode", 0, &savedProgress().aimMode, 0},
        {"g_OperMode", 2, &savedProgress().aimMode, 1},
        {"g_OperMode", -1, &savedProgress().aimMode, 1},
        {"g_IntroSeen", 5, &savedProgress().introSeen, 1},
        {"g_SaveYear", -2026, &savedProgress().loginYear, 0},
    };
    for (const Case& c : cases) {
        store().setBool("daydayjj", true);
        store().setInt(c.key, c.stored);
        ASSERT_TRUE(store().flush());
        readData(savedProgress());
        EXPECT_EQ(*c.variable, c.expected) << c.key << " stored as " << c.stored;
    }
}

// However a value was stored, it reads as the number it is; a key that holds no number keeps the
// value the game starts with.
TEST_F(Progress, ValuesAreReadByMeaningNotByStorageClass) {
    savedProgress().bullets[4] = 20; // what a launch sets before it reads
    // The rows mix INTEGER, REAL, TEXT, NULL and BLOB. Numbers convert in either direction, 35.0
    // to the int 35 and 1 to the float 1.0, while the last three kinds leave the value in memory
    // alone.
    writeRows("INSERT INTO entries VALUES ('daydayjj', 1.0), ('gun_mosunData3', 1), ('fay_mosunData0', 0), "
              "('GameHpNum', 4.0), ('gun_zd1', 35.0), ('GameMoney', 'lots'), ('gun_zd4', NULL), "
              "('GameLevelSuf5', x'00'), ('jl2', 150.0)");
    // Gives the unreadable GameMoney row a known balance to leave in place, sealed so that it is
    // not put back to the former one.
    savedProgress().money = 300;
    sealMoneyBalance(savedProgress());
    readData(savedProgress());
    EXPECT_EQ(savedProgress().gunCondition[3], 1.0f) << "an INTEGER 1 is an intact weapon";
    EXPECT_EQ(savedProgress().equipmentCondition[0], 0.0f);
    EXPECT_EQ(savedProgress().medkits, 4);
    EXPECT_EQ(savedProgress().bullets[1], 35);
    EXPECT_EQ(savedProgress().lotteryWeights[2], 150);
    EXPECT_EQ(savedProgress().money, 300) << "text keeps the value the game had";
    EXPECT_EQ(savedProgress().bullets[4], 20) << "NULL keeps the value the game had";
    EXPECT_EQ(savedProgress().levelLocked[5], 1) << "a blob keeps the value the game had";
    EXPECT_EQ(savedProgress().bullets[2], 0) << "a missing key still reads as 0";

    // The next save writes numbers over what held none.
    saveData(savedProgress());
    // In memory the balance is still 300 and bullets[4] still 20, so the save replaces 'lots' and
    // NULL with those numbers.
    EXPECT_FALSE(store().holdsNonNumber("GameMoney"));
    EXPECT_EQ(store().getInt("GameMoney", -1), 300);
    EXPECT_EQ(store().getInt("gun_zd4", -1), 20);
}

TEST_F(Progress, AMarkerThatIsNotANumberMovesTheStoreAsideWholeAndLeavesTheValues) {
    // Text in the marker is treated unlike false: the store is set aside rather than left for the
    // next save to overwrite, and the 999999 is not loaded.
    writeRows("INSERT INTO entries VALUES ('daydayjj', 'yes'), ('GameMoney', 999999)");
    store().close();
    const std::vector<char> bytes = fileBytes(storePath());
    ASSERT_TRUE(store().open(storePath()));
    const std::string before = progressEntries(savedProgress()).dump();
    readData(savedProgress());
    EXPECT_EQ(progressEntries(savedProgress()).dump(), before);
    ASSERT_TRUE(store().movedAsidePath());
    EXPECT_EQ(fileBytes(*store().movedAsidePath()), bytes) << "kept as it was, never saved over";
    EXPECT_TRUE(store().entries().empty());
    // The notice carries the bare file name and is cleared by the first call.
    EXPECT_EQ(takeMovedAsideToTell(), store().movedAsidePath()->filename().string());
    EXPECT_EQ(takeMovedAsideToTell(), "") << "told once";

    // Opening the game fills the new store from memory; a missing GameMoney would read as -1 below
    // instead of 0.
    GameOpenInit(savedProgress(), runSettings());
    EXPECT_EQ(store().getInt("GameMoney", -1), 0);
    EXPECT_TRUE(store().getBool("daydayjj"));
}

// After the first save of an opened store only values that changed reach it, so a value put in
// the store behind the game's back stays until the game changes its own.
TEST_F(Progress, ASaveHandsTheStoreOnlyWhatChangedAndNothingCostsNoCommit) {
    int commits = 0;
    store().setCommitHook([&] { ++commits; });
    saveData(savedProgress());
    EXPECT_EQ(commits, 1);
    // Memory still has its own bullets[5], so the 99 survives just as long as saves skip that key.
    store().setInt("gun_zd5", 99);
    ASSERT_TRUE(store().flush());
    commits = 0;

    saveData(savedProgress());
    EXPECT_EQ(commits, 0) << "nothing changed, nothing committed";
    ++savedProgress().shotsFired;
    saveData(savedProgress());
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(store().getInt("hit_zd"), 1);
    EXPECT_EQ(store().getInt("gun_zd5"), 99) << "an unchanged value is not handed over again";
    savedProgress().bullets[5] = 21;
    saveData(savedProgress());
    EXPECT_EQ(store().getInt("gun_zd5"), 21);

    // A store opened again holds only what its file holds: it is handed everything once.
    store().setInt("gun_zd5", 99);
    ASSERT_TRUE(store().flush());
    store().close();
    ASSERT_TRUE(store().open(storePath()));
    // The hook refers to the local counter, so it is taken off before the test ends.
    store().setCommitHook(nullptr);
    // bullets[5] has not changed since the last save, yet 21 replaces 99: opening the store
    // forgets what was already handed over.
    saveData(savedProgress());
    EXPECT_EQ(store().getInt("gun_zd5"), 21);
}

// Another program holding the store makes every commit fail at once.
TEST_F(Progress, AFailedSaveIsToldOnceKeptInMemoryAndCommittedByTheNextSave) {
    GameOpenInit(savedProgress(), runSettings());
    // An optional, so that the lock can be released with reset() and taken again with emplace() in
    // the middle of the test.
    std::optional<StoreHeldElsewhere> other(std::in_place, storePath());
    ASSERT_TRUE(other->held());
    addMoney(savedProgress(), 700);
    EXPECT_EQ(savedProgress().money, 700);
    EXPECT_TRUE(store().hasUnflushedWrites());
    EXPECT_FALSE(store().lastError().empty());
    // Taking the notice clears it, which is why the second call gives false.
    EXPECT_TRUE(takeSaveFailureToTell());
    EXPECT_FALSE(takeSaveFailureToTell());
    ++savedProgress().medkits;
    saveData(savedProgress());
    EXPECT_FALSE(takeSaveFailureToTell()) << "a failure goes on being told only once";

    other.reset();
    // With the lock gone, this save carries the waiting 700 and the med kit along with the shot.
    ++savedProgress().shotsFired;
    saveData(savedProgress());
    EXPECT_FALSE(store().hasUnflushedWrites());
    EXPECT_FALSE(takeSaveFailureToTell());
    relaunch();
    EXPECT_EQ(savedProgress().money, 700);
    EXPECT_EQ(savedProgress().medkits, 1);

    // After a save that worked, the next failure is told again; so is one at a scope's end.
    other.emplace(storePath());
    ASSERT_TRUE(other->held());
    {
        // Money operations inside the scope do not commit; the end of the scope does, so the
        // failure can appear only after the closing brace.
        const SaveScope scope;
        addMoney(savedProgress(), 1);
        EXPECT_FALSE(takeSaveFailureToTell()) << "nothing was committed yet";
    }
    EXPECT_TRUE(takeSaveFailureToTell());
}

TEST_F(Progress, ConditionsFromTheStoreStayBetweenBrokenAndNew) {
    const struct {
        float stored;
        float expected;
    } cases[] = {{0.25f, 0.25f}, {1.5f, 1.0f}, {-0.5f, 0.0f}};
    for (const auto& c : cases) {
        store().setBool("daydayjj", true);
        store().setFloat("gun_mosunData3", c.stored);
        store().setFloat("fay_mosunData1", c.stored);
        ASSERT_TRUE(store().flush());
        readData(savedProgress());
        EXPECT_FLOAT_EQ(savedProgress().gunCondition[3], c.expected) << c.stored;
        EXPECT_FLOAT_EQ(savedProgress().equipmentCondition[1], c.expected) << c.stored;
    }
}

TEST_F(Progress, DumpShowsInMemoryValues) {
    // Nothing is saved here, so the values in the dump can only come from memory.
    savedProgress().medkits = 4;
    savedProgress().gunCondition[1] = 0.5f;
    const auto all = members(progressEntries(savedProgress()));
    auto value = [&](const std::string& key) {
        auto it = std::find_if(all.begin(), all.end(), [&](const auto& m) { return m.first == key; });
        return it == all.end() ? std::string("absent") : it->second;
    };
    EXPECT_EQ(value("GameHpNum"), "4");
    EXPECT_EQ(value("gun_mosunData1"), "0.5");
    EXPECT_EQ(value("daydayjj"), "true");
}

TEST_F(Progress, RunStateDumpListsTheRunsGlobals) {
    runSettings().level = 16;
    savedProgress().soundMuted = 1;
    std::vector<std::string> keys;
    std::string level, sound;
    // Keys are gathered in order for the full comparison, and two values are picked out to show
    // that the dump follows both the run settings and the progress.
    for (const auto& [key, value] : members(runtimeStateEntries(savedProgress(), runSettings()))) {
        keys.push_back(key);
        if (key == "GameLevel_Index")
            level = value;
        if (key == "MOUNT_SOUND")
            sound = value;
    }
    const std::vector<std::string> expected = {
        "GameLevel_Index", "g_SaveStarSum",    "g_OperMode",        "MOUNT_MUSIC", "MOUNT_SOUND",
        "enterHelp",       "g_LevelShopMlong", "g_LevelShopCanvas", "g_onlyGodTx", "Full_DeadNpc",
        "Full_Score",      "g_creatTostData",  "g_nTostID",         "g_sTostStr"};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(level, "16");
    EXPECT_EQ(sound, "1");
    // The player's settings are saved as well, and stay in the run's state where scripts read them.
    std::vector<std::string> saved;
    // Takes the overlap of both dumps: exactly the three settings may appear among the saved keys
    // too.
    for (const auto& [key, value] : members(progressEntries(savedProgress())))
        if (std::count(expected.begin(), expected.end(), key) != 0)
            saved.push_back(key);
    EXPECT_EQ(saved, (std::vector<std::string>{"g_OperMode", "MOUNT_MUSIC", "MOUNT_SOUND"}));
}

} // namespace
