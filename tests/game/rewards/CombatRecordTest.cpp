/*
 * Checks the combat record panel: two rate bars, the kill count and a row of five medals, all
 * drawn from the saved progress. Tests fill in the progress first and then open the record, which
 * is built from it. The bar arithmetic is tested alone, without a screen.
 */
#include "RewardsFixture.h"
#include "game/shell/Progress.h"

#include "engine/scene/LabelAtlas.h"
#include "game/rewards/CombatRecord.h"

#include <string>

namespace {

class CombatRecordTest : public RewardsFixture {
protected:
    // The 50 steps give the panel time to reach its place; positions and taps in the tests count
    // on it standing still.
    CombatRecord* openRecord() {
        CombatRecord* record = show(CombatRecord::create(savedProgress()), 1);
        step(50);
        return record;
    }
    static void setRecord(int kills, int headShots, int shots, int medal) {
        savedProgress().kills = kills;
        savedProgress().headShots = headShots;
        savedProgress().shotsFired = shots;
        savedProgress().medal = medal;
    }
};

// The width is 135 * part / whole, so 1 of 3 gives 45. A whole of 0 gives an empty bar instead of
// a division by zero, and a part larger than the whole stops at the full 135.
TEST(CReditLayerBars, WidthIsTheRateOf135Points) {
    struct Case {
        int part, whole;
        float width;
    } cases[] = {
        {0, 0, 0}, {5, 0, 0}, {0, 10, 0}, {40, 80, 67.5f}, {80, 80, 135}, {80, 40, 135}, {1, 3, 45},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(CombatRecord::barWidth(c.part, c.whole), c.width) << c.part << "/" << c.whole;
}

TEST_F(CombatRecordTest, ANewGameShowsNothingEarned) {
    CombatRecord* record = openRecord();
    EXPECT_TRUE(missingAssets().empty());
    EXPECT_EQ(record->panel->position(), eng::Vec2(250, 240));
    EXPECT_EQ(record->killLabel->string(), "0");
    EXPECT_EQ(record->headShotBar->textureRect().size.width, 0);
    EXPECT_EQ(record->hitRateBar->textureRect().size.width, 0);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(shows(record->medals[i], "xz_" + std::to_string(i) + "_0.png")) << i;
}

TEST_F(CombatRecordTest, BarsKillsAndMedalsFollowTheRecord) {
    setRecord(80, 40, 100, 3);
    CombatRecord* record = openRecord();
    EXPECT_EQ(record->killLabel->string(), "80");
    // Head shots are measured against kills, 40 / 80 * 135 = 67.5, and the hit rate is kills
    // against shots, 80 / 100 * 135 = 108.
    EXPECT_FLOAT_EQ(record->headShotBar->textureRect().size.width, 67.5f);
    EXPECT_FLOAT_EQ(record->hitRateBar->textureRect().size.width, 108);
    EXPECT_FLOAT_EQ(record->headShotBar->textureRect().size.height, 17);
    // The bars start at the left edge of their troughs.
    EXPECT_EQ(record->headShotBar->parent()->position(), eng::Vec2(105, 388));
    EXPECT_EQ(record->hitRateBar->parent()->position(), eng::Vec2(105, 338));
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // The saved medal is a count, not an index: 3 lights medals 0, 1 and 2.
        const bool lit = i < 3;
        EXPECT_TRUE(shows(record->medals[i], "xz_" + std::to_string(i) + (lit ? "_1.png" : "_0.png")));
    }
}

TEST_F(CombatRecordTest, CloseUncoversTheScreenBeneath) {
    CombatRecord* record = openRecord();
    // Reading the count also restarts it, so the result is dropped here to leave out earlier
    // sounds.
    timesPlayed("button_0.mp3");
    // A touch beside the panel is taken by the shield and leaves it open.
    tap({700, 100});
    EXPECT_TRUE(holds(frontEndScene(), record));
    // The close button's corner sits at (430, 422) on the panel, whose corner is at (10, 5).
    tap({10 + 430 + 10, 5 + 422 + 10});
    // One sound for both taps: the close button made it, and the touch on the shield made none.
    EXPECT_EQ(timesPlayed("button_0.mp3"), 1);
    EXPECT_FALSE(holds(frontEndScene(), record));
}

} // namespace
