/*
 * Checks the rules that change a running mission and the saved progress together: healing, buying
 * ammunition, reviving and buying the offered weapon. The healing tests work on bare objects,
 * while the purchase tests run on a fixture with a key-value store because a paid purchase is
 * written there at once. Each purchase is tried with enough money and with just too little, and a
 * refusal has to leave the progress as it was. Money set by hand is sealed before the purchase
 * reads it.
 */
#include "game/battle/PlayerRules.h"

#include "game/battle/Mission.h"
#include "game/shell/Feats.h"
#include "game/shell/GameTables.h"
#include "game/shell/Money.h"
#include "game/shell/SavedProgress.h"
#include "game/shell/StarterRifle.h"

#include "../shell/ShellFixture.h"

namespace {

TEST(PlayerRules, AMedKitHealsFullyWhenThereIsOneAndHealthToGain) {
    struct Case {
        int medkits;
        float health;
        bool used;
    };
    // Zero health can still be healed, so {1, 0, true} spends the last kit. At full health the
    // call refuses and both kits stay, as {2, 1.0f, false} shows.
    const Case cases[] = {{2, 0.4f, true}, {1, 0, true}, {0, 0.4f, false}, {2, 1.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.medkits << " " << c.health);
        const eng::RefPtr<Mission> mission = Mission::make();
        mission->health = c.health;
        SavedProgress progress;
        progress.medkits = c.medkits;
        EXPECT_EQ(useMedKit(*mission, progress), c.used);
        EXPECT_FLOAT_EQ(mission->health, c.used ? 1.0f : c.health);
        EXPECT_EQ(progress.medkits, c.medkits - (c.used ? 1 : 0));
        EXPECT_EQ(progress.dailyTasks[static_cast<int>(DailyTask::MedKits)][0], c.used ? 1 : 0);
    }
}

TEST(PlayerRules, TheShieldGivesHealthBackInStepsUpToFull) {
    const eng::RefPtr<Mission> mission = Mission::make();
    mission->health = 0.6f;
    EXPECT_TRUE(regainHealthBehindShield(*mission));
    EXPECT_FLOAT_EQ(mission->health, 0.75f);
    // The first step adds 0.15 to reach 0.75. The call that returns false here still leaves health
    // at exactly 1.0, so false means nothing is left to regain, not that the step failed.
    EXPECT_TRUE(regainHealthBehindShield(*mission));
    EXPECT_FALSE(regainHealthBehindShield(*mission));
    EXPECT_FLOAT_EQ(mission->health, 1.0f);
}

// Buying saves the money at once, so this one needs the store.
using PlayerRulesWithStore = ShellFixture;

TEST_F(PlayerRulesWithStore, AnAmmoPackBoughtInAMissionIsPaidForOrNotHad) {
    SavedProgress progress;
    progress.carriedGun = 3;
    const int price = missionPackPrice(3);
    ASSERT_GT(price, 0);
    // The exact price is enough and leaves 0; one less is refused and leaves the amount untouched.
    for (const int money : {price, price - 1}) {
        SCOPED_TRACE(money);
        progress.money = money;
        sealMoneyBalance(progress);
        const int bullets = progress.bullets[3];
        const bool bought = money >= price;
        const AmmoPurchase purchase = buyMissionAmmoPack(progress);
        EXPECT_EQ(purchase.bought, bought);
        EXPECT_EQ(purchase.price, bought ? price : 0);
        EXPECT_EQ(progress.bullets[3], bullets + (bought ? kMissionAmmoPack : 0));
        EXPECT_EQ(progress.money, bought ? 0 : money);
        // The store is read only after the paid round. The refused round comes second, when the
        // store still holds the 0 saved by the first.
        if (bought) {
            EXPECT_EQ(eng::KeyValueStore::instance().getInt("GameMoney", -1), 0) << "paid and saved";
        }
    }
}

TEST_F(PlayerRulesWithStore, ARevivalIsPaidForWithFullHealthAndMoreTimeOrNotHad) {
    // The refusal first, while nothing is saved yet.
    for (const int money : {kRevivePrice - 1, kRevivePrice + 7}) {
        SCOPED_TRACE(money);
        const eng::RefPtr<Mission> mission = Mission::make();
        mission->health = 0;
        // Health and clock both start at zero, so a revival has to restore the two together for
        // the mission to go on.
        mission->clock = 0;
        SavedProgress progress;
        progress.money = money;
        sealMoneyBalance(progress);
        const bool revived = money >= kRevivePrice;
        const Revival revival = buyRevive(*mission, progress);
        EXPECT_EQ(revival.revived, revived);
        EXPECT_EQ(revival.price, revived ? kRevivePrice : 0);
        EXPECT_FLOAT_EQ(mission->health, revived ? 1.0f : 0);
        EXPECT_EQ(mission->clock, revived ? kReviveSeconds : 0);
        EXPECT_EQ(progress.money, revived ? 7 : money);
        // The default of -1 shows that a refusal wrote nothing; the 7 left over after paying
        // cannot be mistaken for it.
        EXPECT_EQ(eng::KeyValueStore::instance().getInt("GameMoney", -1), revived ? 7 : -1)
            << "paid and saved";
    }
}

TEST_F(PlayerRulesWithStore, TheOfferedWeaponIsCarriedNewAndOpensTheEndlessMissionWhenPaidFor) {
    const int price = offeredGunPrice();
    // A fifth is taken off the table price, so a weapon listed at 1000 would be offered at 800.
    EXPECT_EQ(price, g_GunTable[kOfferedGun][GUN_PRICE] * 4 / 5);
    for (const int money : {price - 1, price + 9}) {
        SCOPED_TRACE(money);
        SavedProgress progress;
        // A worn condition makes the renewal visible: paying brings it to 1.0, a refusal leaves
        // 0.3.
        progress.gunCondition[kOfferedGun] = 0.3f;
        progress.money = money;
        sealMoneyBalance(progress);
        const bool bought = money >= price;
        EXPECT_EQ(buyOfferedGun(progress), bought);
        EXPECT_EQ(progress.money, bought ? 9 : money);
        EXPECT_EQ(progress.carriedGun, bought ? kOfferedGun : 0);
        EXPECT_EQ(progress.gunOwnership[kOfferedGun], bought ? OWN_CARRIED : OWN_NONE);
        EXPECT_FLOAT_EQ(progress.gunCondition[kOfferedGun], bought ? 1.0f : 0.3f);
        EXPECT_EQ(progress.levelLocked[kEndlessLevel], bought ? 0 : 1);
        EXPECT_EQ(eng::KeyValueStore::instance().getInt("GameMoney", -1), bought ? 9 : -1);
    }
}

} // namespace
