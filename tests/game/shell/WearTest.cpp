/*
 * Checks how shots wear a gun and hits wear armour, and how worn-out armour is paid for and
 * renewed. The tests set condition and money directly in the progress, make one call and compare
 * what it returns with what it left in the progress or the store.
 */
#include "game/shell/Wear.h"

#include "game/shell/Money.h"
#include "game/shell/Progress.h"
#include "game/shell/RunSettings.h"

#include "ShellFixture.h"

namespace {

using Wear = ShellFixture;

TEST_F(Wear, AShotWearsTheWeaponUntilItBreaksAtZero) {
    SavedProgress progress;
    // Enough for three and a half shots: three leave half a shot's wear, the fourth takes the rest
    // and reports the break, and a fifth must stay at 0 instead of going negative.
    progress.gunCondition[3] = 3 * kWearPerShot + kWearPerShot / 2;
    EXPECT_TRUE(wearGunByShot(progress, 3));
    EXPECT_TRUE(wearGunByShot(progress, 3));
    EXPECT_TRUE(wearGunByShot(progress, 3));
    EXPECT_FALSE(wearGunByShot(progress, 3));
    EXPECT_EQ(progress.gunCondition[3], 0.0f);
    EXPECT_FALSE(wearGunByShot(progress, 3));
    EXPECT_EQ(progress.gunCondition[3], 0.0f);
    EXPECT_EQ(progress.gunCondition[2], 1.0f) << "only the weapon shot with wears";
}

TEST_F(Wear, AHitWearsTheArmourRenewsItWhenPaidForOrGoesThroughWhole) {
    struct Case {
        int worn;
        float condition;
        int money;
        float healthLost, conditionAfter;
        int moneyAfter;
        bool renewed;
    };
    // Each hit is worth 0.5. Armour 1 lets half through, 0.25, and armour 3 a tenth, 0.05. Armour
    // 0 costs 3000 to renew, so 2999 buys nothing and the whole hit lands.
    const Case cases[] = {
        {-1, 1.0f, 9000, 0.5f, 1.0f, 9000, false}, // no armour
        {1, 1.0f, 0, 0.25f, 0.991f, 0, false},     // half passes; 9 thousandths worn
        {3, 0.002f, 0, 0.05f, 0.0f, 0, false},     // wears to 0, never below
        {0, 0.0f, 3000, 0.0f, 1.0f, 0, true},      // worn out, renewed with the last money
        {0, 0.0f, 2999, 0.5f, 0.0f, 2999, false},  // worn out and no money for it
    };
    for (const Case& c : cases) {
        GameOpenInit(savedProgress(), runSettings());
        SavedProgress& progress = savedProgress();
        progress.wornEquipment = c.worn;
        if (c.worn >= 0)
            progress.equipmentCondition[c.worn] = c.condition;
        progress.money = c.money;
        // The seal comes after the direct write to money, so that it covers the new amount.
        sealMoneyBalance(progress);
        const ArmourHit hit = takeArmourHit(progress, 0.5f);
        SCOPED_TRACE(c.worn);
        EXPECT_FLOAT_EQ(hit.healthLost, c.healthLost);
        EXPECT_EQ(hit.renewed, c.renewed);
        EXPECT_EQ(hit.paid, c.money - c.moneyAfter);
        // With no armour worn the index is -1, so there is no condition to look up.
        if (c.worn >= 0) {
            EXPECT_NEAR(progress.equipmentCondition[c.worn], c.conditionAfter, 1e-6);
        }
        EXPECT_EQ(progress.money, c.moneyAfter);
    }
}

TEST_F(Wear, ARenewalIsSavedWithItsPaymentInOneCommit) {
    GameOpenInit(savedProgress(), runSettings());
    SavedProgress& progress = savedProgress();
    progress.wornEquipment = 2;
    progress.equipmentCondition[2] = 0;
    progress.money = 10000;
    sealMoneyBalance(progress);
    saveData(progress);
    ASSERT_TRUE(takeArmourHit(progress, 0.5f).renewed);
    // The test does not save after the hit, so the call itself must have done it. The store then
    // holds both halves of the trade: 10000 less the price of 7000, and a condition back at 1.
    EXPECT_FALSE(store().hasUnflushedWrites());
    EXPECT_EQ(store().getInt("GameMoney"), 3000);
    EXPECT_FLOAT_EQ(store().getFloat("fay_mosunData2"), 1.0f);
}

} // namespace
