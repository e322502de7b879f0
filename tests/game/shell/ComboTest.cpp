/*
 * Drives a default Combo by hand through countComboKill and stepCombo, pinning both ends of a
 * chain: the wrap after eight kills and the lapse by time.
 */
#include "game/shell/Combo.h"

#include <gtest/gtest.h>

namespace {

TEST(Combo, KillsCountFromOneToEightAndTheNinthStartsAgain) {
    Combo combo;
    for (int kill = 1; kill <= 8; ++kill) {
        EXPECT_EQ(countComboKill(combo), kill);
        EXPECT_EQ(combo.framesLeft, 280);
    }
    EXPECT_EQ(countComboKill(combo), 1);
    EXPECT_EQ(countComboKill(combo), 2);
}

TEST(Combo, ItLapses280FramesAfterTheLastKillAndEachKillRenewsIt) {
    Combo combo;
    countComboKill(combo);
    for (int frame = 0; frame < 200; ++frame)
        stepCombo(combo);
    countComboKill(combo);
    // The second kill came with 80 frames left, so lasting 279 more proves it restored the full
    // 280.
    for (int frame = 0; frame < 279; ++frame)
        stepCombo(combo);
    EXPECT_EQ(combo.count, 2);
    stepCombo(combo);
    EXPECT_EQ(combo.count, 0);
    EXPECT_EQ(combo.framesLeft, 0);
    stepCombo(combo);
    EXPECT_EQ(combo.framesLeft, 0) << "a lapsed combo stays at rest";
}

} // namespace
