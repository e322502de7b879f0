// Every way between the front-end screens: from each screen, each button lands on the right
// screen at the right depth, and the old screen is removed or stays beneath.
#include "FrontEndFixture.h"
#include "game/shell/Progress.h"

#include "game/frontend/CMapLayer.h"
#include "game/frontend/LevelFlyLayer.h"
#include "game/frontend/LevelLayer.h"
#include "game/frontend/LevelShopLayer.h"
#include "game/frontend/MenuAboutLayer.h"
#include "game/frontend/MenuLayer.h"
#include "game/shell/RunSettings.h"

namespace {

enum class From { Menu, About, Map, Hub, WeaponShop, EquipmentShop };

struct Route {
    From from;
    eng::Vec2 button; // the pressed item's place in the layout
    const char* to;
    int z;
    bool oldStays;
};

const Route kRoutes[] = {
    {From::Menu, {437, 151}, "CMapLayer", 0, false},
    {From::Menu, {570, 84}, "MenuAboutLayer", 1, false},
    {From::Menu, {60, 40}, "CReditLayer", 1, true},
    {From::About, {30, 20}, "MenuLayer", 1, false},
    {From::Map, {10, 480}, "MenuLayer", 1, false},
    {From::Hub, {410, 242}, "LevelShopLayer", 0, false},
    {From::Hub, {410, 70}, "LevelFlyLayer", 0, false},
    {From::Hub, {515, 150}, "PrizeLayer", 0, false},
    {From::Hub, {645, 150}, "CLayerTiger", 0, false},
    {From::Hub, {0, 10}, "EveryLayer", 1, true},
    {From::Hub, {575, 20}, "LevelCgLayer", 1, false},
    {From::Hub, {5, 430}, "CMapLayer", 0, false},
    {From::WeaponShop, {10, 480}, "LevelLayer", 0, false},
    {From::EquipmentShop, {10, 475}, "LevelLayer", 0, false},
};

class NavigationTest : public FrontEndFixture {
protected:
    eng::Layer* open(From from) {
        switch (from) {
        case From::Menu:
            return replaceScreens<MenuLayer>(1);
        case From::About:
            return replaceScreens<MenuAboutLayer>(1);
        case From::Map:
            return replaceScreens<CMapLayer>(0);
        case From::Hub:
            return replaceScreens<LevelLayer>(0);
        case From::WeaponShop:
            return replaceScreens<LevelShopLayer>(0);
        case From::EquipmentShop:
            return replaceScreens<LevelFlyLayer>(0);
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

TEST_F(NavigationTest, TappingAnOpenMissionOnTheMapOpensItsHub) {
    auto* map = launchWith<CMapLayer>();
    eng::RefPtr<eng::Layer> old(map);
    tap({150, 290});
    EXPECT_EQ(old->parent(), nullptr);
    auto* hub = findOne<LevelLayer>();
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
