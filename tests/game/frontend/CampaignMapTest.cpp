/*
 * Drives the campaign map by touches and button presses, stepping frames between them, then reads
 * the map's nodes, the run settings and the screens found. The map is one wide scroll node with
 * pages of 800 points: a sideways drag or a page button turns the page, and a short touch on an
 * icon opens the MissionHub or a dialog about the lock. Icons, stars and locks are taken from the
 * saved progress when the map is built, so tests change the progress first and call replaceScreens
 * afterwards.
 */
#include "FrontEndFixture.h"
#include "game/shell/Progress.h"

#include "engine/platform/HostBridge.h"
#include "engine/scene/LabelTTF.h"
#include "game/frontend/CampaignMap.h"
#include "game/frontend/MainMenu.h"
#include "game/frontend/MissionHub.h"
#include "game/frontend/WeaponShop.h"
#include "game/shell/GameMessages.h"
#include "game/shell/RunSettings.h"

namespace {

// Enough frames for the scroll node to come to rest after a page turn or a snap back.
constexpr int kSnapFrames = 31;

class CampaignMapTest : public FrontEndFixture {
protected:
    // Puts the map on `page` at rest, as if the player had turned to it.
    CampaignMap* mapOnPage(int page) {
        CampaignMap* map = replaceScreens<CampaignMap>();
        map->currentPage = page;
        // Page and scroll position are separate state and have to agree, or the next drag would
        // start from the wrong place. Page 2 rests at -1600.
        map->scrollNode->setPositionX(-800.0f * page);
        return map;
    }
    // Steps a frame after each touch event, with a halfway point, so the map sees a moving finger
    // and not a jump.
    void drag(eng::Vec2 from, eng::Vec2 to) {
        touchDown(from);
        step();
        touchMove({(from.x + to.x) / 2, (from.y + to.y) / 2});
        step();
        touchMove(to);
        step();
        touchUp(to);
        step();
    }
    // Finds star j, 0 to 2, by its place under the icon: for slot 0 at (150, 290) they lie at x
    // 125, 150 and 175, y 200. It depends on the layout and must change with it.
    eng::Sprite* star(CampaignMap* map, int slot, int j) {
        const eng::Vec2 icon = CampaignMap::slotPosition(slot);
        return spriteAt(map->scrollNode, {icon.x - 25 + 25.0f * j, icon.y - 90});
    }
};

TEST_F(CampaignMapTest, SlotsLieInTwoRowsOfThreeOnPagesEightHundredWide) {
    // The cases follow x = 150 + 250 * (slot % 3) + 800 * (slot / 6), with y 290 for the upper row
    // and 110 for the lower. Slot 16 gives 150 + 250 + 1600 = 2000 in the lower row.
    const struct {
        int slot;
        eng::Vec2 at;
    } cases[] = {{0, {150, 290}}, {2, {650, 290}},   {3, {150, 110}},   {5, {650, 110}},
                 {6, {950, 290}}, {11, {1450, 110}}, {12, {1750, 290}}, {16, {2000, 110}}};
    for (const auto& c : cases)
        EXPECT_TRUE(near(CampaignMap::slotPosition(c.slot), c.at)) << c.slot;
}

TEST_F(CampaignMapTest, DragsOfFiftyPointsTurnThePageAndShorterOnesSnapBack) {
    // Negative distances move the finger left and lead to the next page. Exactly 50 is enough to
    // turn, 49 is not, and the first and last pages hold however long the drag is.
    const struct {
        int page;
        float distance;
        int expectedPage;
    } cases[] = {
        {0, -49, 0}, {0, -50, 1}, {0, 49, 0}, {0, 50, 0},  {0, 300, 0}, {1, -49, 1},  {1, -50, 2},
        {1, 49, 1},  {1, 50, 0},  {2, 50, 1}, {2, -50, 2}, {2, -49, 2}, {2, -400, 2},
    };
    launch();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " distance " << c.distance);
        CampaignMap* map = mapOnPage(c.page);
        drag({400, 200}, {400 + c.distance, 200});
        EXPECT_EQ(map->currentPage, c.expectedPage);
        EXPECT_EQ(map->dragDistance, static_cast<int>(c.distance));
        // The marker jumps to the new page on release, while the list still needs the frames below
        // to arrive.
        EXPECT_TRUE(near(map->pageMarker->position(), {298.0f * c.expectedPage, 371}));
        step(kSnapFrames);
        EXPECT_FLOAT_EQ(map->scrollNode->positionX(), -800.0f * c.expectedPage);
        EXPECT_FLOAT_EQ(map->scrollNode->positionY(), 0);
        // The finger comes up over the map, but a drag must not count as a tap on a mission.
        EXPECT_EQ(findOne<MissionHub>(), nullptr);
    }
}

TEST_F(CampaignMapTest, TheListFollowsTheFingerWithoutLimitWhileDragging) {
    CampaignMap* map = launchWith<CampaignMap>();
    touchDown({700, 200});
    step();
    touchMove({100, 260});
    step();
    EXPECT_FLOAT_EQ(map->scrollNode->positionX(), -600);
    EXPECT_FLOAT_EQ(map->scrollNode->positionY(), 0);
    // The offset is measured from where the finger went down, not from the last move: 790 - 700 =
    // 90, past the left end of the list. Vertical movement is ignored.
    touchMove({790, 260});
    step();
    EXPECT_FLOAT_EQ(map->scrollNode->positionX(), 90);
    touchUp({790, 260});
    step(kSnapFrames);
    // 90 points would be enough to turn back a page, but there is none before page 0, so the list
    // returns to 0.
    EXPECT_FLOAT_EQ(map->scrollNode->positionX(), 0);
}

TEST_F(CampaignMapTest, OnlyTouchesThatTravelLessThanTenPointsSideways) {
    // Nine points to either side still open the mission and ten do not; 50 points up or down make
    // no difference. The touch starts on slot 0, which is open on a new game.
    const struct {
        eng::Vec2 up;
        bool opens;
    } cases[] = {
        {{159, 290}, true},  {{160, 290}, false}, {{141, 290}, true},
        {{140, 290}, false}, {{150, 340}, true},  {{150, 240}, true},
    };
    launch();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "up at " << c.up.x << ", " << c.up.y);
        replaceScreens<CampaignMap>();
        touchDown({150, 290});
        step();
        touchMove(c.up);
        step();
        touchUp(c.up);
        step();
        EXPECT_EQ(findOne<MissionHub>() != nullptr, c.opens);
        // Opening the hub takes the map off the screen, so exactly one of the two is found.
        EXPECT_EQ(findOne<CampaignMap>() == nullptr, c.opens);
    }
}

TEST_F(CampaignMapTest, IconsShowLocksAndStarsFromTheProgress) {
    launch();
    // Slots and levels share numbers up to 5. Slot 6 is the endless mission, so from slot 7 on the
    // level is the slot minus one.
    savedProgress().levelLocked[1] = 0;
    savedProgress().levelStars[0] = 3;
    savedProgress().levelStars[1] = 1;
    CampaignMap* map = replaceScreens<CampaignMap>();
    const struct {
        int slot;
        const char* icon;
        int stars;
    } cases[] = {
        {0, "u_level_0.png", 3}, {1, "u_level_0.png", 1}, {2, "u_level_1.png", 0}, {16, "u_level_1.png", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        EXPECT_TRUE(showsFrame(map->levelIcons[c.slot], c.icon));
        for (int j = 0; j < 3; ++j)
            EXPECT_TRUE(showsFrame(star(map, c.slot, j), j < c.stars ? "u_star_1.png" : "u_star_0.png")) << j;
    }
    // The endless mission earns no stars, so nothing is drawn in their place.
    EXPECT_EQ(star(map, 6, 0), nullptr);
}

TEST_F(CampaignMapTest, EachIconCarriesItsMissionsNameAbove) {
    launch();
    CampaignMap* map = replaceScreens<CampaignMap>();
    // The shift made by the endless slot shows in the names: slot 2 is mission 3, but slot 7 is
    // mission 7 and slot 12 is mission 12.
    const struct {
        int slot;
        const char* name;
    } cases[] = {{0, "第1关"}, {2, "第3关"}, {6, "无尽模式"}, {7, "第7关"}, {12, "第12关"}, {16, "第16关"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        const eng::Vec2 icon = map->levelIcons[c.slot]->position();
        // Labels are children of the scroll node and not of their icons, so the search goes
        // through its children by text and expects one match.
        int named = 0;
        for (eng::Node* child : map->scrollNode->children())
            if (auto* label = dynamic_cast<eng::LabelTTF*>(child); label && label->string() == c.name) {
                ++named;
                EXPECT_EQ(label->positionX(), icon.x);
                // The label's position may dip up to 5 points below the icon's top edge.
                EXPECT_GT(label->positionY(), icon.y + map->levelIcons[c.slot]->contentSize().height / 2 - 5);
            }
        EXPECT_EQ(named, 1);
    }
}

TEST_F(CampaignMapTest, TheEndlessSlotShowsTheBestScoreAndItsCover) {
    launch();
    savedProgress().endlessBestScore = 4321;
    CampaignMap* map = replaceScreens<CampaignMap>();
    EXPECT_TRUE(showsFrame(map->levelIcons[6], "u_level_1.png"));
    EXPECT_TRUE(showsFrame(map->endlessCover, "level_full.png"));
    EXPECT_TRUE(near(map->endlessCover->position(), {950, 290}));
    // The score's node sits 65 right of and 90 below the endless icon at (950, 290), and the label
    // is its only child.
    auto* score = nodeAt<eng::Node>(map->scrollNode, {1015, 200});
    ASSERT_NE(score, nullptr);
    ASSERT_EQ(score->childCount(), 1u);
    auto* label = dynamic_cast<eng::LabelTTF*>(score->children().front());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->string(), std::string(g_sMessage[42]) + "4321");
}

TEST_F(CampaignMapTest, OwningWeaponNineOrOpeningLevelFourteenUnlocksTheEndlessMission) {
    // Either condition is enough, and ownership values 1 and 2 both count as owning the weapon.
    const struct {
        int gun9;
        int level14Lock;
        bool open;
    } cases[] = {{0, 1, false}, {1, 1, true}, {2, 1, true}, {0, 0, true}};
    launch();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gun9 << " " << c.level14Lock);
        // Locked again for each case, because building the map writes the unlock into the shared
        // progress and it would carry over to the next one.
        savedProgress().levelLocked[kEndlessLevel] = 1;
        savedProgress().gunOwnership[9] = c.gun9;
        savedProgress().levelLocked[14] = c.level14Lock;
        CampaignMap* map = replaceScreens<CampaignMap>();
        EXPECT_EQ(savedProgress().levelLocked[kEndlessLevel] == 0, c.open);
        EXPECT_TRUE(showsFrame(map->endlessCover, c.open ? "level_full_1.png" : "level_full.png"));
        EXPECT_TRUE(showsFrame(map->levelIcons[6], c.open ? "u_level_0.png" : "u_level_1.png"));
    }
}

TEST_F(CampaignMapTest, PageButtonsScrollToTheirPage) {
    CampaignMap* map = launchWith<CampaignMap>();
    for (int page : {2, 1, 0, 2}) {
        press(map->pageButtons[page]);
        EXPECT_EQ(map->currentPage, page);
        // As with a drag, page and marker change at the press and the list follows over the next
        // frames.
        EXPECT_TRUE(near(map->pageMarker->position(), {298.0f * page, 371}));
        step(kSnapFrames);
        EXPECT_FLOAT_EQ(map->scrollNode->positionX(), -800.0f * page);
    }
}

TEST_F(CampaignMapTest, AMissionOnALaterPageOpensOnceScrolledTo) {
    launch();
    savedProgress().levelLocked[12] = 0;
    CampaignMap* map = replaceScreens<CampaignMap>();
    press(map->pageButtons[2]);
    step(kSnapFrames);
    // Slot 13 lies at x 2000 in the list; with page 2 scrolled in by -1600 it is under screen x
    // 400.
    tap({400, 290}); // slot 13, on page 2: level 12
    EXPECT_NE(findOne<MissionHub>(), nullptr);
    EXPECT_EQ(runSettings().level, 12);
}

TEST_F(CampaignMapTest, TheOpenEndlessMissionOpensItsHub) {
    launch();
    // Opening level 14 is enough: the map built next unlocks the endless mission itself.
    savedProgress().levelLocked[14] = 0;
    CampaignMap* map = replaceScreens<CampaignMap>();
    press(map->pageButtons[1]);
    step(kSnapFrames);
    // The endless icon at x 950 appears at 150 once the list has moved by -800.
    tap({150, 290});
    EXPECT_NE(findOne<MissionHub>(), nullptr);
    EXPECT_EQ(runSettings().level, kEndlessLevel);
}

TEST_F(CampaignMapTest, ALockedMissionExplainsItsLock) {
    launch();
    CampaignMap* map = replaceScreens<CampaignMap>();
    tap({400, 290}); // level 1, locked on a new game
    EXPECT_EQ(findOne<MissionHub>(), nullptr);
    // The map stays on the host under the dialog, and no hub is opened.
    EXPECT_EQ(map->parent(), host());
    ASSERT_EQ(runSettings().dialogOpen, 1);
    EXPECT_EQ(runSettings().dialogId, 110);
    EXPECT_EQ(runSettings().dialogText, g_sMessage[27]);
}

TEST_F(CampaignMapTest, TheLockedEndlessMissionOffersTheShopAndConfirmingOpensItAtWeaponNine) {
    launch();
    // Holds a reference, so that the map can still be asked for its parent after the shop has
    // replaced it.
    eng::RefPtr<CampaignMap> map(replaceScreens<CampaignMap>());
    press(map->pageButtons[1]);
    step(kSnapFrames);
    tap({150, 290});
    ASSERT_EQ(runSettings().dialogOpen, 1);
    // The endless lock uses a dialog of its own, told apart from the ordinary lock's 110 by this
    // id; confirming it leads to the shop.
    EXPECT_EQ(runSettings().dialogId, 310);
    EXPECT_EQ(runSettings().dialogText, " ");
    eng::Layer* dialog = screenNamed("Dialog");
    ASSERT_NE(dialog, nullptr);
    step(30);
    press(dialogConfirmButton());
    step();
    EXPECT_EQ(map->parent(), nullptr);
    auto* shop = findOne<WeaponShop>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(runSettings().shopScroll, 560);
    EXPECT_FLOAT_EQ(shop->listNode->positionY(), WeaponShop::kTopLimit) << "where the list comes to rest";
}

// The page is not remembered between visits: the map is left on page 2, and the one opened from
// the menu starts at page 0.
TEST_F(CampaignMapTest, ReturningToTheMapAlwaysShowsPageZero) {
    launch();
    CampaignMap* map = replaceScreens<CampaignMap>();
    press(map->pageButtons[2]);
    step(kSnapFrames);
    savedProgress().loginRewardTaken = 1;
    pressAt(map, {10, 480}); // back to the menu
    auto* menu = findOne<MainMenu>();
    ASSERT_NE(menu, nullptr);
    pressAt(menu, {437, 151}); // play
    auto* again = findOne<CampaignMap>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->currentPage, 0);
    EXPECT_FLOAT_EQ(again->scrollNode->positionX(), 0);
}

TEST_F(CampaignMapTest, TheBackKeyDoesNothingOnTheMap) {
    CampaignMap* map = launchWith<CampaignMap>();
    pressBack();
    step();
    EXPECT_EQ(map->parent(), host());
    // The key press must not reach the host either, so its call log stays empty.
    EXPECT_TRUE(eng::hostCallLog().empty());
}

} // namespace
