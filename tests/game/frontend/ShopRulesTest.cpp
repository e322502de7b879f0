/*
 * Runs the shops' purchases and repairs as plain functions on a progress and settings object, with
 * no screen involved. A case starts from a new SavedProgress, sets the money and calls one deal,
 * then compares the result, the price and the balance. A refused or needless deal reports a price
 * of 0 and leaves the balance alone. The store is not reset between the cases of a loop, which
 * matters wherever the saved balance is read.
 */
#include "game/frontend/ShopRules.h"

#include "game/shell/GameTables.h"
#include "game/shell/Money.h"
#include "game/shell/RunSettings.h"
#include "game/shell/SavedProgress.h"

#include "../shell/ShellFixture.h"

#include <functional>

namespace {

// Every deal pays through the money operations, which save, so these run on a fresh store.
class ShopRulesTest : public ShellFixture {
protected:
    // The seal is made after the write so that it belongs to the new balance. Nothing is stored
    // here: the med kit test still finds no saved money after a refusal.
    void setMoney(int money) {
        progress.money = money;
        sealMoneyBalance(progress);
    }
    // The default of -1 tells "never saved" from a saved balance of 0.
    int savedMoney() { return eng::KeyValueStore::instance().getInt("GameMoney", -1); }

    SavedProgress progress;
    RunSettings settings;
};

using Result = ShopDeal::Result;

TEST_F(ShopRulesTest, AWeaponIsOwnedFromAShopAndCarriedFromTheGearCheckWhenPaidFor) {
    // Opener 0 stands for the shop, which leaves the weapon merely owned, and 1 for the gear
    // check, which has it carried at once. A spare of -1 is one short of the price and must change
    // nothing.
    const struct {
        int gun;
        int opener;
        int spare; // money beyond the price
        int ownership;
        int carried;
    } cases[] = {
        {4, 0, 0, OWN_HAVE, 0},  {4, 1, 3, OWN_CARRIED, 4}, {1, 0, -1, OWN_NONE, 0},
        {1, 1, -1, OWN_NONE, 0}, {9, 0, 0, OWN_HAVE, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gun << " " << c.opener << " " << c.spare);
        progress = SavedProgress();
        settings.shopOpener = c.opener;
        const int price = g_GunTable[c.gun][GUN_PRICE];
        setMoney(price + c.spare);
        const ShopDeal deal = buyGun(progress, settings, c.gun);
        const bool paid = c.spare >= 0;
        EXPECT_EQ(deal.result, paid ? Result::Done : Result::NoMoney);
        EXPECT_EQ(deal.price, paid ? price : 0);
        // Either the price is gone and the spare is left, or the whole sum stays: with a spare of
        // -1 that is price - 1.
        EXPECT_EQ(progress.money, paid ? c.spare : price + c.spare);
        EXPECT_EQ(progress.gunOwnership[c.gun], c.ownership);
        EXPECT_EQ(progress.carriedGun, c.carried);
        // The endless mission opens exactly when kEndlessGun has been paid for, and for no other
        // weapon.
        EXPECT_EQ(progress.levelLocked[kEndlessLevel] == 0, paid && c.gun == kEndlessGun)
            << "the endless mission";
        // After a refusal the store may still hold the balance of an earlier case, so it is read
        // only when this case has paid.
        if (paid) {
            EXPECT_EQ(savedMoney(), c.spare) << "paid and saved";
        }
    }
}

TEST_F(ShopRulesTest, ArmourIsOwnedFromAShopAndWornFromTheGearCheckWhenPaidFor) {
    // The same rule as for weapons, except that a player who wears nothing has -1 where the
    // carried weapon has 0.
    const struct {
        int piece;
        int opener;
        int spare;
        int ownership;
        int worn;
    } cases[] = {{2, 0, 0, OWN_HAVE, -1}, {3, 1, 5, OWN_CARRIED, 3}, {0, 1, -1, OWN_NONE, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.piece << " " << c.opener << " " << c.spare);
        progress = SavedProgress();
        settings.shopOpener = c.opener;
        const int price = g_EquipTable[c.piece][EQUIP_PRICE];
        setMoney(price + c.spare);
        const ShopDeal deal = buyEquipment(progress, settings, c.piece);
        const bool paid = c.spare >= 0;
        EXPECT_EQ(deal.result, paid ? Result::Done : Result::NoMoney);
        EXPECT_EQ(progress.money, paid ? c.spare : price + c.spare);
        EXPECT_EQ(progress.equipmentOwnership[c.piece], c.ownership);
        EXPECT_EQ(progress.wornEquipment, c.worn);
    }
}

TEST_F(ShopRulesTest, ARepairCostsWhatWasLostAndMakesItNew) {
    // The price is the lost share of a full repair: weapon 3 at 0.5 pays half of 65000. Weapon 1
    // needs 7500, so 7499 is refused. A whole weapon and an empty armour slot, -1, both give
    // NotNeeded whatever the money.
    const struct {
        bool armour;
        int piece;
        float condition;
        int money;
        Result result;
        int price;
    } cases[] = {
        {false, 3, 0.5f, 40000, Result::Done, 32500}, {false, 1, 0.25f, 7500, Result::Done, 7500},
        {false, 1, 0.25f, 7499, Result::NoMoney, 0},  {false, 2, 1.0f, 90000, Result::NotNeeded, 0},
        {true, 1, 0.5f, 2500, Result::Done, 2500},    {true, 3, 0.0f, 9999, Result::NoMoney, 0},
        {true, -1, 0.0f, 9999, Result::NotNeeded, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.armour << " " << c.piece << " " << c.condition << " " << c.money);
        progress = SavedProgress();
        setMoney(c.money);
        if (c.armour) {
            progress.wornEquipment = c.piece;
            // With nothing worn the piece is -1, which must not be used as an index.
            if (c.piece >= 0)
                progress.equipmentCondition[c.piece] = c.condition;
        } else {
            progress.carriedGun = c.piece;
            progress.gunCondition[c.piece] = c.condition;
        }
        const ShopDeal deal = c.armour ? repairWornEquipment(progress) : repairCarriedGun(progress);
        EXPECT_EQ(deal.result, c.result);
        EXPECT_EQ(deal.price, c.price);
        EXPECT_EQ(progress.money, c.money - c.price);
        if (c.piece >= 0) {
            const float after =
                c.armour ? progress.equipmentCondition[c.piece] : progress.gunCondition[c.piece];
            // Only a repair that was paid for brings the condition to 1. In the other cases it
            // stays as it was.
            EXPECT_FLOAT_EQ(after, c.result == Result::Done ? 1.0f : c.condition);
        }
        if (c.result == Result::Done) {
            EXPECT_EQ(savedMoney(), c.money - c.price) << "paid and saved";
        }
    }
}

TEST_F(ShopRulesTest, APackOfRoundsIsPaidForUnlessItIsTheBrokePlayersStarterPack) {
    // One row for each side of each limit: 1400 pays for weapon 3's pack and 1399 does not. Weapon
    // 0's pack is free with no rounds and 999, refused with 3 rounds left, and paid for as soon as
    // the money reaches 1000.
    const struct {
        int gun;
        int bullets;
        int money;
        Result result;
        int price;
    } cases[] = {
        {3, 5, 1400, Result::Done, 1400}, {3, 5, 1399, Result::NoMoney, 0}, {0, 0, 999, Result::Done, 0},
        {0, 3, 999, Result::NoMoney, 0},  {0, 0, 1000, Result::Done, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gun << " " << c.bullets << " " << c.money);
        progress = SavedProgress();
        progress.carriedGun = c.gun;
        progress.bullets[c.gun] = c.bullets;
        setMoney(c.money);
        const ShopDeal deal = buyAmmoPack(progress);
        EXPECT_EQ(deal.result, c.result);
        EXPECT_EQ(deal.price, c.price);
        EXPECT_EQ(progress.money, c.money - c.price);
        // A pack holds 20 rounds, and the free one is just as large, since it counts as done at a
        // price of 0.
        EXPECT_EQ(progress.bullets[c.gun], c.bullets + (deal.done() ? 20 : 0));
    }
}

TEST_F(ShopRulesTest, AMedKitIsPaidForOrNotHad) {
    // The refused case has to come first. It expects -1 from a store never written to, and the
    // paid case leaves a balance of 2 there.
    for (const int money : {kMedKitPrice - 1, kMedKitPrice + 2}) {
        SCOPED_TRACE(money);
        progress = SavedProgress();
        progress.medkits = 1;
        setMoney(money);
        const bool paid = money >= kMedKitPrice;
        const ShopDeal deal = buyMedKit(progress);
        EXPECT_EQ(deal.result, paid ? Result::Done : Result::NoMoney);
        EXPECT_EQ(progress.medkits, paid ? 2 : 1);
        EXPECT_EQ(progress.money, paid ? 2 : money);
        EXPECT_EQ(savedMoney(), paid ? 2 : -1);
    }
}

} // namespace
