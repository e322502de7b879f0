/*
 * Checks the prize wheel's rules on a bare SavedProgress, with no screen involved. Each spin is
 * predicted first: the generator is seeded, one draw is turned into a prize, and the weight shift
 * and the goods are applied to a copy of the progress. The same seed is then set again for
 * spinPrizeWheel, whose outcome must match that copy.
 */
#include "game/rewards/PrizeWheelRules.h"

#include "engine/base/Random.h"
#include "game/shell/Money.h"
#include "game/shell/RandRange.h"
#include "game/shell/SavedProgress.h"

#include "../shell/ShellFixture.h"

namespace {

// A paid spin goes through the money operations, which save, so this runs on a fresh store.
using PrizeWheelRulesTest = ShellFixture;

TEST_F(PrizeWheelRulesTest, ASpinUsesAFreeDrawElseTheMoneyAndGivesItsPrizeOrDoesNothing) {
    // One unit short of the price with no free draw is refused; a free draw works with no money at
    // all; the price plus 4 must leave exactly 4.
    const struct {
        int draws;
        int money;
        bool spun;
        bool free;
    } cases[] = {
        {0, kWheelSpinPrice - 1, false, false},
        {2, 0, true, true},
        {0, kWheelSpinPrice + 4, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.draws << " " << c.money);
        SavedProgress progress;
        progress.lotteryDraws = c.draws;
        progress.money = c.money;
        // The balance was written directly, so it is sealed before the money operations meet it.
        sealMoneyBalance(progress);
        eng::seedRandom(7);
        const int drawn = wheelPrizeForDraw(progress, randRange(0, kWheelDrawSpan - 1));
        // A draw past the last interval gives -1, which has no goods to predict.
        ASSERT_GE(drawn, 0) << "a seed whose draw wins a prize";
        SavedProgress expected = progress;
        shiftWheelWeights(expected, drawn);
        giveWheelPrize(expected, drawn);
        // Seeding again rewinds the generator, so the spin gets the very draw predicted above.
        eng::seedRandom(7);
        const WheelSpin spin = spinPrizeWheel(progress);
        EXPECT_EQ(spin.spun, c.spun);
        EXPECT_EQ(spin.free, c.free);
        EXPECT_EQ(progress.lotteryDraws, c.draws - (c.free ? 1 : 0));
        const int moneyAfter = c.money - (c.spun && !c.free ? kWheelSpinPrice : 0);
        EXPECT_EQ(progress.money, moneyAfter);
        if (!c.spun) {
            EXPECT_EQ(progress.medkits, 0);
            EXPECT_EQ(progress.lotteryWeights[0], SavedProgress().lotteryWeights[0]);
            continue;
        }
        EXPECT_EQ(spin.prize, drawn);
        for (int k = 0; k < kWheelPrizes; ++k)
            EXPECT_EQ(progress.lotteryWeights[k], expected.lotteryWeights[k]) << k;
        EXPECT_EQ(progress.medkits, expected.medkits);
        for (int g = 0; g < kGunSlots; ++g)
            EXPECT_EQ(progress.gunOwnership[g], expected.gunOwnership[g]) << g;
        for (int e = 0; e < kEquipSlots; ++e)
            EXPECT_EQ(progress.equipmentOwnership[e], expected.equipmentOwnership[e]) << e;
        // The default of -1 tells a key that was never written from the balance of 0 the free spin
        // leaves.
        EXPECT_EQ(eng::KeyValueStore::instance().getInt("GameMoney", -1), moneyAfter) << "settled and saved";
    }
}

TEST(PrizeWheelRules, EachPrizeGivesItsGoodsIntact) {
    const struct {
        int prize;
        int medkits;
        int equipment; // -1: none
        int gun;       // -1: none
    } cases[] = {{0, 3, -1, -1}, {1, 0, 0, -1}, {4, 0, 3, -1}, {5, 0, -1, 2}, {9, 0, -1, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prize);
        SavedProgress progress;
        // Worn on purpose: prizes 4 and 9 must raise these to 1.0.
        progress.equipmentCondition[3] = 0.2f;
        progress.gunCondition[9] = 0.2f;
        giveWheelPrize(progress, c.prize);
        EXPECT_EQ(progress.medkits, c.medkits);
        for (int e = 0; e < kEquipSlots; ++e)
            EXPECT_EQ(progress.equipmentOwnership[e], e == c.equipment ? 1 : 0) << e;
        if (c.equipment >= 0) {
            EXPECT_FLOAT_EQ(progress.equipmentCondition[c.equipment], 1.0f);
        }
        if (c.gun >= 0) {
            EXPECT_EQ(progress.gunOwnership[c.gun], 1);
            EXPECT_FLOAT_EQ(progress.gunCondition[c.gun], 1.0f);
        }
    }
}

} // namespace
