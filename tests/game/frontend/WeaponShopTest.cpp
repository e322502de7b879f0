/*
 * Drives the weapon shop screen as a player would, by pressing its buttons and dragging its list,
 * then checks the drawn frames, the saved progress and the run settings. Ownership runs through
 * all of it: 0 is not owned, 1 is owned, 2 is carried, and the carried weapon's index is kept
 * apart in carriedGun. Tests set that state after launch() and before the shop is opened, because
 * the shop is built from it. A purchase replaces the shop with a new one and carrying a weapon
 * replaces it with the hub, so the tests look the current screen up again after such a press.
 */
#include "FrontEndFixture.h"
#include "game/shell/Progress.h"

#include "engine/platform/KeyValueStore.h"
#include "engine/scene/LabelAtlas.h"
#include "game/frontend/MissionHub.h"
#include "game/frontend/WeaponShop.h"
#include "game/shell/GameMessages.h"
#include "game/shell/RunSettings.h"

namespace {

// Steps after which a released list must be at rest; both scroll tests wait this long before they
// read the final offset.
constexpr int kSnapFrames = 31;

class WeaponShopTest : public FrontEndFixture {
protected:
    // False as well when the slot holds no sprite button, so a missing button fails the
    // expectation instead of crashing the test.
    static bool buttonShows(WeaponShop* shop, int gun, const std::string& frame) {
        auto* button = dynamic_cast<eng::MenuItemSprite*>(shop->gunButtons[gun]);
        return button && showsFrame(dynamic_cast<eng::Sprite*>(button->normalImage()), frame);
    }
    // The shop as the hub opens it, with the list at the top.
    WeaponShop* openShop() {
        // The run settings outlive a screen and the shop opens at the offset kept there, so
        // without this reset one case would start where the last one ended. Tests of the kept
        // offset call replaceScreens() directly instead.
        runSettings().shopScroll = 0;
        return replaceScreens<WeaponShop>();
    }
    // Leaves the finger down, so a test can look at the list in mid-drag; the caller ends the
    // touch with touchUp().
    void drag(eng::Vec2 from, eng::Vec2 to) {
        touchDown(from);
        step();
        touchMove(to);
        step();
    }
};

// The digit in the frame name follows the state: 0 buy, 1 carry, 2 carried. Weapon 0 has frames of
// its own, "js" where the others have "bt".
TEST_F(WeaponShopTest, TheButtonsShowBuyCarryAndCarriedStates) {
    launch();
    savedProgress().gunOwnership[0] = 2;
    savedProgress().gunOwnership[3] = 1;
    savedProgress().gunOwnership[5] = 2; // carried earlier, not now
    savedProgress().carriedGun = 0;
    WeaponShop* shop = openShop();
    EXPECT_TRUE(buttonShows(shop, 0, "buy_js_2.png"));
    EXPECT_TRUE(buttonShows(shop, 3, "buy_bt_1.png"));
    EXPECT_TRUE(buttonShows(shop, 4, "buy_bt_0.png"));
    EXPECT_TRUE(buttonShows(shop, 5, "buy_bt_1.png"));
    // Opening the shop also corrects the saved state: carriedGun decides which weapon is carried,
    // and a 2 left on another weapon drops to 1.
    EXPECT_EQ(savedProgress().gunOwnership[5], 1);
    EXPECT_EQ(runSettings().shopOpener, 0);
}

TEST_F(WeaponShopTest, RowsLieInTwoColumnsWithPricesOrStarsOnTheButtons) {
    WeaponShop* shop = launchWith<WeaponShop>();
    for (int gun = 0; gun < WeaponShop::kGuns; ++gun) {
        SCOPED_TRACE(gun);
        const eng::Vec2 at = WeaponShop::gunPosition(gun);
        // The halving is an integer division, so two neighbours share a row. Weapon 5 gives x = 1
        // * 400 = 400 and y = 170 - 2 * 160 = -150.
        EXPECT_TRUE(near(at, {gun % 2 * 400.0f, 170.0f - gun / 2 * 160.0f}));
        EXPECT_TRUE(near(shop->gunPictures[gun]->position(), at));
        EXPECT_TRUE(near(shop->gunButtons[gun]->position(), {at.x + 260, at.y + 30}));
    }
    // Labels are found by their place on the button. A priced weapon has its price at (-215, 10);
    // on weapon 0 that place holds the star total, and a second label sits at (-175, 10).
    EXPECT_EQ(nodeAt<eng::LabelAtlas>(shop->gunButtons[4], {-215, 10})->string(), "15000");
    EXPECT_EQ(nodeAt<eng::LabelAtlas>(shop->gunButtons[0], {-175, 10})->string(), "0");
}

// The dialog's id is the weapon's index and its text is message 45 with the price appended. The
// purchase itself waits for the dialog to be confirmed, as the next test does.
TEST_F(WeaponShopTest, ANotOwnedWeaponOpensItsBuyDialogWithItsPrice) {
    WeaponShop* shop = launchWith<WeaponShop>();
    press(shop->gunButtons[4]);
    ASSERT_EQ(runSettings().dialogOpen, 1);
    EXPECT_EQ(runSettings().dialogId, 4);
    EXPECT_EQ(runSettings().dialogText, std::string(g_sMessage[45]) + "15000");
}

// The boundary case: 15000 - 15000 = 0 must still count as enough money. Buying sets the state to
// 1 and leaves carriedGun alone.
TEST_F(WeaponShopTest, BuyingWithExactlyThePriceLeavesNothingAndTheWeaponOwnedNotCarried) {
    launch();
    setMoney(15000);
    // The purchase takes this shop off the screen. Holding a reference keeps the object alive, so
    // its address can't be reused and the comparison with the rebuilt shop means something.
    eng::RefPtr<WeaponShop> shop(openShop());
    press(shop->gunButtons[4]);
    confirmDialog();
    step();
    EXPECT_EQ(savedProgress().money, 0);
    EXPECT_EQ(savedProgress().gunOwnership[4], 1);
    EXPECT_EQ(savedProgress().carriedGun, 0);
    auto* rebuilt = findOne<WeaponShop>();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_NE(rebuilt, shop.get());
    EXPECT_TRUE(buttonShows(rebuilt, 4, "buy_bt_1.png"));
}

TEST_F(WeaponShopTest, BuyingWeaponNineUnlocksTheEndlessMission) {
    launch();
    // The check at the end proves nothing unless the mission starts out locked.
    ASSERT_NE(savedProgress().levelLocked[14], 0);
    setMoney(400000);
    WeaponShop* shop = openShop();
    press(shop->gunButtons[9]);
    confirmDialog();
    EXPECT_EQ(savedProgress().gunOwnership[9], 1);
    EXPECT_EQ(savedProgress().levelLocked[kEndlessLevel], 0);
}

// Carrying needs no dialog: one press moves carriedGun, raises the weapon's state from 1 to 2 and
// goes back to the hub.
TEST_F(WeaponShopTest, CarryingAnOwnedWeaponReturnsToTheHubWithIt) {
    launch();
    savedProgress().gunOwnership[3] = 1;
    WeaponShop* shop = openShop();
    // Keeps the replaced shop alive so that its parent can still be read after the press.
    eng::RefPtr<WeaponShop> old(shop);
    press(shop->gunButtons[3]);
    EXPECT_EQ(savedProgress().carriedGun, 3);
    EXPECT_EQ(savedProgress().gunOwnership[3], 2);
    EXPECT_EQ(old->parent(), nullptr);
    auto* hub = findOne<MissionHub>();
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(showsFrame(spriteAt(hub, {160, 198}), "u_gun_3.png"));
    // The weapon carried before goes back to the carry button at the next visit.
    WeaponShop* again = openShop();
    EXPECT_TRUE(buttonShows(again, 0, "buy_js_1.png"));
    EXPECT_TRUE(buttonShows(again, 3, "buy_bt_2.png"));
}

TEST_F(WeaponShopTest, PressingTheCarriedWeaponChangesNothingButSaves) {
    launch();
    WeaponShop* shop = openShop();
    savedProgress().medkits = 7; // in memory only
    press(shop->gunButtons[0]);
    EXPECT_EQ(findOne<WeaponShop>(), shop);
    EXPECT_EQ(savedProgress().gunOwnership[0], 2);
    EXPECT_EQ(runSettings().dialogOpen, 0);
    // The store can only hold 7 if the press wrote the whole progress out, since the medkits were
    // changed in memory alone.
    EXPECT_EQ(eng::KeyValueStore::instance().getInt("GameHpNum"), 7);
}

// The hub is built while the old stars still stand, then 3 + 2 stars are set. The shop has to add
// them up itself to show 5; a total left over from the hub would be out of date.
TEST_F(WeaponShopTest, TheStarTotalShownIsTodaysEvenWhenTheHubWasNotBuiltSinceTheStarsChanged) {
    launch();
    replaceScreens<MissionHub>();
    savedProgress().levelStars[0] = 3;
    savedProgress().levelStars[4] = 2;
    WeaponShop* shop = openShop();
    EXPECT_EQ(nodeAt<eng::LabelAtlas>(shop->gunButtons[0], {-215, 10})->string(), "5");
}

TEST_F(WeaponShopTest, AFreeWeaponOpensOnceTheStarsAreThere) {
    launch();
    savedProgress().gunOwnership[0] = 0; // the one free weapon, not owned
    // Another weapon has to be the carried one here, as the shop takes the carried weapon from
    // carriedGun.
    savedProgress().carriedGun = 1;
    savedProgress().gunOwnership[1] = 2;
    eng::RefPtr<WeaponShop> shop(openShop());
    EXPECT_TRUE(buttonShows(shop.get(), 0, "buy_js_0.png"));
    // No dialog is confirmed for a free weapon: the press alone takes it from 0 to 1 and rebuilds
    // the shop.
    press(shop->gunButtons[0]);
    EXPECT_EQ(savedProgress().gunOwnership[0], 1);
    auto* rebuilt = findOne<WeaponShop>();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_NE(rebuilt, shop.get());
    EXPECT_TRUE(buttonShows(rebuilt, 0, "buy_js_1.png"));
}

// The list may rest from 0 to 480. Under the finger it moves one to one, even past those limits,
// and the kept offset moves with it; only the release brings both back. A drag of 481 is the
// smallest overshoot tried and comes back to 480.
TEST_F(WeaponShopTest, TheListFollowsTheFingerAndSnapsBackOutsideItsRange) {
    const struct {
        float drag;
        float snapped;
    } cases[] = {{600, 480}, {-100, 0}, {300, 300}, {481, 480}};
    launch();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drag);
        WeaponShop* shop = openShop();
        drag({150, 100}, {150, 100 + c.drag});
        EXPECT_FLOAT_EQ(shop->listNode->positionY(), c.drag);
        EXPECT_EQ(runSettings().shopScroll, static_cast<int>(c.drag));
        touchUp({150, 100 + c.drag});
        step(kSnapFrames);
        EXPECT_FLOAT_EQ(shop->listNode->positionY(), c.snapped);
        EXPECT_FLOAT_EQ(shop->listNode->positionX(), 0);
        // The kept offset is where the list came to rest, so a purchase (which rebuilds the
        // shop) or the next visit opens the list as the player left it.
        EXPECT_EQ(runSettings().shopScroll, static_cast<int>(c.snapped));
        WeaponShop* rebuilt = replaceScreens<WeaponShop>();
        EXPECT_FLOAT_EQ(rebuilt->listNode->positionY(), c.snapped);
    }
}

// A row is 160 high and Down raises the offset. The step is counted from where the list will come
// to rest, not from where it is at that moment: a drag to 600 is on its way back to 480, so Up
// ends at 480 - 160 = 320.
TEST_F(WeaponShopTest, AStepWithoutAFingerGoesARowFromWhereTheListRestsAndIsKeptAsADragKeepsIt) {
    using Way = eng::ScrollWay;
    const struct {
        const char* name;
        float drag; // the finger lifts straight after it, the snap then under way
        Way way;
        bool moved;
        float rest;
    } cases[] = {
        {"down from a drag", 300, Way::Down, true, 460},
        {"up from a drag", 300, Way::Up, true, 140},
        {"up while snapping back from past the end", 600, Way::Up, true, 320},
        {"down while snapping back from past the start", -100, Way::Down, true, 160},
        {"down at the end", 600, Way::Down, false, 480},
        {"up at the start", 0, Way::Up, false, 0},
        {"sideways", 300, Way::Left, false, 300},
    };
    launch();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WeaponShop* shop = openShop();
        drag({150, 100}, {150, 100 + c.drag});
        touchUp({150, 100 + c.drag});
        // A single step, so that an overshooting list is still snapping back when scrollRow() is
        // called.
        step();
        // The result tells whether the list had a row to go to; it is false at either end and for
        // a sideways way.
        EXPECT_EQ(shop->scrollRow(c.way), c.moved);
        step(kSnapFrames);
        EXPECT_FLOAT_EQ(shop->listNode->positionY(), c.rest);
        EXPECT_EQ(runSettings().shopScroll, static_cast<int>(c.rest));
        EXPECT_FLOAT_EQ(replaceScreens<WeaponShop>()->listNode->positionY(), c.rest);
    }
}

TEST_F(WeaponShopTest, TheShopOpensAtTheKeptOffset) {
    launch();
    runSettings().shopScroll = 300;
    EXPECT_FLOAT_EQ(replaceScreens<WeaponShop>()->listNode->positionY(), 300);
    // The endless offer's offset lies past the end of the list: it opens where a drag there
    // would come to rest, the last row (weapons 8 and 9) at the bottom of the screen and no
    // row half under the top bar.
    runSettings().shopScroll = WeaponShop::kLastRowOffset;
    WeaponShop* shop = replaceScreens<WeaponShop>();
    EXPECT_FLOAT_EQ(shop->listNode->positionY(), WeaponShop::kTopLimit);
    // Weapon 9 lies in the fifth row at y = 170 - 4 * 160 = -470 within the list; with the list
    // raised by 480 its picture stands at 10 on the screen.
    EXPECT_FLOAT_EQ(shop->gunPictures[9]->convertToWorldSpace({0, 0}).y, 10);
}

} // namespace
