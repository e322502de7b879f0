// A long run of the built-in player from a new game: after every frame the progress is sound
// (stars never fall, missions open in order and stay open), every won mission pays what the
// success screen's rule gives for its level and star row, no asset is missing, and the store
// reopens holding exactly what was last saved.
#include "AutoplayFixture.h"
#include "game/shell/Progress.h"
#include "game/shell/RunSettings.h"

#include "engine/platform/KeyValueStore.h"
#include "game/shell/GameTables.h"
#include "game/shell/ProgressDump.h"

#include <array>
#include <variant>

namespace {

using autoplay::GamePlayer;

constexpr int kMissions = 8;
constexpr int kCampaignLevels = 16;
// Far more than eight missions need (they take about a minute each early in the campaign).
constexpr int kMaxFrames = kMissions * 60 * 60 * 12;

class LongRunTest : public AutoplayFixture {};

TEST_F(LongRunTest, MissionsInARowKeepTheProgressSound) {
    launch();
    GamePlayer player(savedProgress(), runSettings(), settingsFor(kMissions));
    std::array<int, kLevelCount> stars{};
    std::array<bool, kLevelCount> open{};
    ASSERT_TRUE(play(player, kMaxFrames, [&] {
        for (int level = 0; level < kLevelCount; ++level) {
            ASSERT_GE(savedProgress().levelStars[level], stars[level])
                << "stars of mission " << level << " fell";
            ASSERT_LE(savedProgress().levelStars[level], 3);
            stars[level] = savedProgress().levelStars[level];
            if (open[level]) {
                ASSERT_EQ(savedProgress().levelLocked[level], 0) << "mission " << level << " locked again";
            }
            open[level] = savedProgress().levelLocked[level] == 0;
        }
        for (int level = 1; level < kCampaignLevels; ++level)
            if (open[level]) {
                ASSERT_GE(savedProgress().levelStars[level - 1], 1)
                    << "mission " << level << " opened out of order";
            }
    }));

    ASSERT_EQ(player.missions().size(), static_cast<size_t>(kMissions));
    int won = 0;
    for (const autoplay::MissionRecord& m : player.missions()) {
        SCOPED_TRACE(m.number);
        ASSERT_LT(m.level, kCampaignLevels) << "the player plays the campaign";
        if (!m.won) {
            EXPECT_EQ(m.starsAfter, m.starRow) << "a lost mission changes no stars";
            continue;
        }
        ++won;
        const int total = g_LevelNpcTable[m.level][m.starRow][0];
        EXPECT_EQ(m.paid, m.starRow <= 2 ? static_cast<int>(total * 100 * 1.5) : 0);
        EXPECT_EQ(m.rounds, 2 * total);
        EXPECT_EQ(m.starsAfter, std::min(m.starRow + 1, 3));
    }
    EXPECT_GE(won, kMissions / 2) << "the player wins most missions";
    EXPECT_GE(stars[0], 1);
    EXPECT_TRUE(missingAssets().empty());

    // What the store holds now is the last save; a new process must find exactly that.
    eng::KeyValueStore& store = eng::KeyValueStore::instance();
    ASSERT_FALSE(store.hasUnflushedWrites()) << "every save is committed at once";
    const auto saved = store.entries();
    resetProgressGlobals();
    resetRunState();
    relaunch();
    const eng::Json loaded = progressEntries(savedProgress());
    ASSERT_TRUE(loaded.get_ptr<const eng::Json::object_t*>());
    for (const auto& [key, value] : *loaded.get_ptr<const eng::Json::object_t*>()) {
        SCOPED_TRACE(key);
        const auto entry = saved.find(key);
        ASSERT_NE(entry, saved.end()) << "every saved key is in the store";
        if (const double* f = value.get_ptr<const double*>()) {
            EXPECT_EQ(static_cast<float>(std::get<double>(entry->second)), static_cast<float>(*f));
        } else if (value.is_number_integer()) {
            EXPECT_EQ(std::get<int64_t>(entry->second), value.get<int64_t>());
        } else if (const bool* b = value.get_ptr<const bool*>()) {
            EXPECT_EQ(std::get<int64_t>(entry->second), *b ? 1 : 0);
        }
    }
    for (int level = 0; level < kLevelCount; ++level)
        EXPECT_EQ(savedProgress().levelStars[level], stars[level]);
}

} // namespace
