// Every way between the front-end screens: from each screen, each button lands on the right
// screen at the right depth, and the old screen is removed or stays beneath.
#include "FrontEndFixture.h"
#include "game/shell/Progress.h"

#include "game/frontend/AboutPage.h"
#include "game/frontend/CampaignMap.h"
#include "game/frontend/EquipmentShop.h"
#include "game/frontend/MainMenu.h"
#include "game/frontend/MissionHub.h"
#include "game/frontend/WeaponShop.h"
#include "game/shell/RunSettings.h"

namespace {

// Starting screens of the routes. open() maps Hub to LevelLayer, WeaponShop to LevelShopLayer and
// EquipmentShop to LevelFlyLayer.
enum class From { Menu, About, Map, Hub, WeaponShop, EquipmentShop };

// One press and its expected outcome; the table below holds one row for each button under test.
struct Route {
    From from;
    eng::Vec2 button; // the pressed item's place in the layout
    // Passed to screenNamed as text, so a target screen needs no header here.
    const char* to;
    int z;
    // True when the new screen lies over the old one, which then keeps host() as its parent and
    // makes two screens instead of one.
    bool oldStays;
};

const Route kRoutes[] = {
    {From::Menu, {437, 151}, "CampaignMap", 0, false},
    {From::Menu, {570, 84}, "AboutPage", 1, false},
    {From::Menu, {60, 40}, "CombatRecord", 1, true},
    {From::About, {30, 20}, "MainMenu", 1, false},
    {From::Map, {10, 480}, "MainMenu", 1, false},
    {From::Hub, {410, 242}, "WeaponShop", 0, false},
    {From::Hub, {410, 70}, "EquipmentShop", 0, false},
    {From::Hub, {515, 150}, "PrizeWheel", 0, false},
    {From::Hub, {645, 150}, "SlotMachine", 0, false},
    {From::Hub, {0, 10}, "DailyTaskPanel", 1, true},
    {From::Hub, {575, 20}, "GearCheck", 1, false},
    {From::Hub, {5, 430}, "CampaignMap", 0, false},
    {From::WeaponShop, {10, 480}, "MissionHub", 0, false},
    {From::EquipmentShop, {10, 475}, "MissionHub", 0, false},
};

class NavigationTest : public FrontEndFixture {
protected:
    eng::Layer* open(From from) {
        switch (from) {
        case From::Menu:
            return replaceScreens<MainMenu>(1);
        case From::About:
            return replaceScreens<AboutPage>(1);
        case From::Map:
            return replaceScreens<CampaignMap>(0);
        case From::Hub:
            return replaceScreens<MissionHub>(0);
        case From::WeaponShop:
            return replaceScreens<WeaponShop>(0);
        case From::EquipmentShop:
            return replaceScreens<EquipmentShop>(0);
        }
        return nullptr;
    }
};

TEST_F(NavigationTest, EachButtonLeadsToItsScreen) {
    launch();
    savedProgress().loginRewardTaken = 1; // no login pop-up over the menus
    for (const Route& route : kRoutes) {
        SCOPED_TRACE(route.to);
        eng::RefPtr<eng::Layer> old(open(route.from));
        step(31); // panels that slide in have arrived
        pressAt(old.get(), route.button);
        step();
        eng::Layer* next = screenNamed(route.to);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->zOrder(), route.z);
        EXPECT_EQ(old->parent(), route.oldStays ? host() : nullptr);
        EXPECT_EQ(screens().size(), route.oldStays ? 2u : 1u);
    }
}

// A host built after the one on show (as a mission's way out builds one before the director switches
// to it) takes nothing of the screens that lie on the first: each leads on within its own host.
TEST_F(NavigationTest, AScreenLeadsOnWithinItsOwnHostWhicheverHostWasBuiltLast) {
    launch();
    savedProgress().loginRewardTaken = 1;
    for (const Route& route : {kRoutes[0], kRoutes[5], kRoutes[9], kRoutes[12]}) {
        SCOPED_TRACE(route.to);
        FrontEndScene* onShow = host();
        eng::Layer* old = open(route.from);
        step(31);
        eng::RefPtr<FrontEndScene> later(FrontEndScene::create(savedProgress(), runSettings()));
        pressAt(old, route.button);
        step();
        eng::Layer* next = screenNamed(route.to);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->parent(), onShow);
    }
}

TEST_F(NavigationTest, TappingAnOpenMissionOnTheMapOpensItsHub) {
    auto* map = launchWith<CampaignMap>();
    eng::RefPtr<eng::Layer> old(map);
    tap({150, 290});
    EXPECT_EQ(old->parent(), nullptr);
    auto* hub = findOne<MissionHub>();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->zOrder(), 0);
    EXPECT_EQ(runSettings().level, 0);
}

TEST_F(NavigationTest, EveryFrontEndScreenFindsAllItsPictures) {
    launch();
    savedProgress().loginRewardTaken = 1;
    savedProgress().missionsEntered = 1;
    savedProgress().wornEquipment = 0;
    savedProgress().equipmentOwnership[0] = 2;
    for (From from : {From::Menu, From::About, From::Map, From::Hub, From::WeaponShop, From::EquipmentShop})
        open(from);
    EXPECT_TRUE(missingAssets().empty()) << missingAssets().front();
}

} // namespace
