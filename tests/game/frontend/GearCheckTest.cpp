/*
 * Covers the screen between choosing a mission and playing it: which weapon and equipment it
 * offers, how they are bought, how long its loader runs and where the enter button leads. The two
 * suggestion functions are static and work from their arguments, so they are tested from tables
 * without a launch. The other tests set progress and the level first, because the offers are
 * worked out as the screen is built, then step through the loader to reach the enter button.
 * Buying and entering report back through saved progress, run settings and the running scene.
 */
#include "FrontEndFixture.h"
#include "game/shell/Progress.h"

#include "engine/assets/SpriteFrameCache.h"
#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LabelTTF.h"
#include "game/frontend/GearCheck.h"
#include "game/frontend/HelpPages.h"
#include "game/shell/GameMessages.h"
#include "game/shell/GameTables.h"
#include "game/shell/MissionScene.h"
#include "game/shell/RunSettings.h"
#include <utility>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string>

namespace {

class GearCheckTest : public FrontEndFixture {
protected:
    // Call this after marking the carried weapon as 2: a list naming that weapon would set it back
    // to 1.
    static void own(std::initializer_list<int> guns) {
        for (int g : guns)
            savedProgress().gunOwnership[g] = 1;
    }
    static void ownPieces(std::initializer_list<int> pieces) {
        for (int p : pieces)
            savedProgress().equipmentOwnership[p] = 1;
    }
    // The rows of a table share one progress, so ownership left by one row would shift the offer
    // of the next.
    static void resetOwnership() {
        for (int& state : savedProgress().gunOwnership)
            state = 0;
        for (int& state : savedProgress().equipmentOwnership)
            state = 0;
    }
    // Gives null until the loader has finished, which the tests use as proof that the button is
    // not there yet.
    eng::MenuItem* enterButton(GearCheck* check) { return itemAt(check, {400, 80}); }
};

// The search begins just above the higher of the carried gun and a start set by the level. With
// gun 2 at level 7 the start is 3, so 4 is offered, or 5 once 4 is owned. With gun 6 at the same
// level the carried gun is higher and 7 is offered. When nothing is left above, the answer is
// still 9, the last gun.
TEST_F(GearCheckTest, TheWeaponOfferIsTheFirstNotOwnedAboveTheStartOfTheSearch) {
    const struct {
        int gun, level;
        std::initializer_list<int> owned;
        int offer;
    } cases[] = {
        {0, 0, {}, 1},
        {0, 5, {1, 2}, 3},
        {2, 7, {}, 4}, // levels 6 to 8 start at 3
        {2, 7, {4}, 5},
        {2, 7, {4, 5, 6, 7, 8}, 9},
        {6, 7, {}, 7}, // a carried weapon above the start wins
        {1, 9, {}, 6}, // levels 9 to 11 start at 5
        {1, 11, {6, 7}, 8},
        {8, 3, {}, 9},
        {8, 3, {9}, 9}, // owned: offered all the same, button hidden
        {0, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 9},
        {9, 0, {}, 9},
        {0, 12, {}, 9},
        {3, 16, {}, 9},
    };
    for (const auto& c : cases) {
        resetOwnership();
        savedProgress().gunOwnership[c.gun] = 2;
        own(c.owned);
        EXPECT_EQ(GearCheck::suggestGun(savedProgress(), c.gun, c.level), c.offer)
            << "gun " << c.gun << " level " << c.level;
    }
}

// Pieces below the worn one are passed over: with piece 2 worn the offer is 3, even though 0 and 1
// are not owned. With -1 the search starts at 0, and 3 is also the answer when nothing is left.
TEST_F(GearCheckTest, TheEquipmentOfferIsTheFirstNotOwnedAboveTheWornPiece) {
    const struct {
        int worn;
        std::initializer_list<int> owned;
        int offer;
    } cases[] = {
        {-1, {}, 0}, {-1, {0}, 1}, {-1, {0, 1, 2}, 3}, {-1, {0, 1, 2, 3}, 3}, {0, {}, 1}, {1, {2}, 3},
        {2, {}, 3},  {2, {3}, 3},  {3, {}, 3},
    };
    for (const auto& c : cases) {
        resetOwnership();
        // A worn value of -1 means no piece and must not be used as an index.
        if (c.worn >= 0)
            savedProgress().equipmentOwnership[c.worn] = 2;
        ownPieces(c.owned);
        EXPECT_EQ(GearCheck::suggestEquip(savedProgress(), c.worn), c.offer) << "worn " << c.worn;
    }
}

TEST_F(GearCheckTest, OwnedOffersHideTheirBuyButtons) {
    launch();
    runSettings().level = 13;
    savedProgress().gunOwnership[9] = 1;
    ownPieces({0, 1, 2, 3});
    auto* check = replaceScreens<GearCheck>(1);
    EXPECT_EQ(check->suggestedGun, 9);
    // With all four pieces owned the search falls back to the last one, so the offer stays valid
    // and only its button disappears.
    EXPECT_EQ(check->suggestedEquip, 3);
    EXPECT_FALSE(check->gunBuyButton->isVisible());
    EXPECT_FALSE(check->equipBuyButton->isVisible());
    EXPECT_EQ(runSettings().shopOpener, 1);
}

TEST_F(GearCheckTest, TheMissionAboutToStartIsNamed) {
    launch();
    // Levels count from 0 but their titles from 1, so level 9 is shown as 10. The endless level
    // has a title without a number.
    for (auto [level, name] : {std::pair{0, "第1关"}, {9, "第10关"}, {kEndlessLevel, "无尽模式"}}) {
        runSettings().level = level;
        replaceScreens<GearCheck>(1);
        int named = 0;
        // Counting the matches catches a title shown twice as well as a missing one.
        for (eng::LabelTTF* label : find<eng::LabelTTF>())
            named += label->string() == name;
        EXPECT_EQ(named, 1) << name;
    }
}

TEST_F(GearCheckTest, TheLoaderRunsOneHundredSeventyFramesBeforeTheEnterButton) {
    launch();
    auto* check = replaceScreens<GearCheck>(1);
    EXPECT_TRUE(check->gunBuyButton->isVisible());
    EXPECT_TRUE(check->equipBuyButton->isVisible());
    // Stops one frame before the loader ends, so the single step below crosses the boundary and
    // both sides of it are checked.
    ASSERT_TRUE(stepUntil([&] { return check->frameCount == GearCheck::kLoaderFrames - 1; }, 200));
    EXPECT_TRUE(check->spinner->isVisible());
    EXPECT_EQ(enterButton(check), nullptr);
    step();
    EXPECT_FALSE(check->spinner->isVisible());
    EXPECT_NE(enterButton(check), nullptr);
    step(100);
    // The counter runs on after the loader ends, so it cannot be taken as capped at kLoaderFrames.
    EXPECT_EQ(check->frameCount, GearCheck::kLoaderFrames + 100);
}

TEST_F(GearCheckTest, TheOffersOpenTheirBuyDialogs) {
    launch();
    runSettings().level = 7;
    savedProgress().carriedGun = 2;
    savedProgress().gunOwnership[2] = 2;
    auto* check = replaceScreens<GearCheck>(1);
    press(check->gunBuyButton);
    // Gun 2 at level 7 leads to an offer of gun 4, and the dialog id is the gun's own index.
    // Equipment ids are 10 plus the piece, so piece 0 gives 10 below.
    EXPECT_EQ(runSettings().dialogId, 4);
    EXPECT_EQ(runSettings().dialogText, std::string(g_sMessage[45]) + "15000");
    // Removed by hand because nothing was pressed to close it, so the next press meets the screen
    // without a dialog over it.
    screenNamed("Dialog")->removeFromParent(true);
    step();
    press(check->equipBuyButton);
    EXPECT_EQ(runSettings().dialogId, 10);
    EXPECT_EQ(runSettings().dialogText, g_sMessage[22]);
}

TEST_F(GearCheckTest, BuyingTheOfferedWeaponCarriesItIntoTheMission) {
    launch();
    runSettings().level = 1;
    setMoney(20000);
    auto* check = replaceScreens<GearCheck>(1);
    ASSERT_EQ(check->suggestedGun, 1);
    press(check->gunBuyButton);
    confirmDialog();
    EXPECT_EQ(savedProgress().money, 0);
    // Buying here also equips: the gun goes straight to 2 and becomes the carried one. The
    // equipment shop, by contrast, leaves a bought piece at 1.
    EXPECT_EQ(savedProgress().carriedGun, 1);
    EXPECT_EQ(savedProgress().gunOwnership[1], 2);
    EXPECT_FALSE(check->gunBuyButton->isVisible());
    // The screen updates itself in place, so the pointer held since before the purchase is still
    // the one on show.
    EXPECT_EQ(findOne<GearCheck>(), check);
}

TEST_F(GearCheckTest, TheMissionsAtlasesComeDuringTheLoaderAndTheFrontEndsGoOnEntering) {
    launchToMenu(); // the intro has loaded the menu's atlases ahead
    runSettings().level = 1;
    auto* check = replaceScreens<GearCheck>(1);
    const eng::SpriteFrameCache& frames = eng::SpriteFrameCache::instance();
    EXPECT_TRUE(frames.isLoaded("inFram.plist"));
    EXPECT_TRUE(frames.isLoaded("game_ui.plist"));
    EXPECT_TRUE(frames.isLoaded("outFram.plist")); // the loader and the money panel show it
    EXPECT_FALSE(frames.isLoaded("outTwo.plist"));
    // The texture has to go along with the frame list, or its memory would stay in use.
    EXPECT_EQ(eng::TextureCache::instance().textureForName("outTwo.png"), nullptr);
    step(GearCheck::kLoaderFrames);
    press(enterButton(check));
    step(2);
    ASSERT_NE(dynamic_cast<MissionScene*>(runningScene()), nullptr);
    EXPECT_FALSE(frames.isLoaded("outFram.plist"));
    EXPECT_EQ(eng::TextureCache::instance().textureForName("outFram.png"), nullptr);
    EXPECT_TRUE(frames.isLoaded("inFram.plist"));
    EXPECT_TRUE(frames.isLoaded("game_ui.plist"));
    EXPECT_EQ(frames.reloads(), 0u); // no frame the mission asked for had been let go
}

class GearCheckDrawnTest : public GearCheckTest {
protected:
    // Set in the constructor so that it is in force before the first launch.
    GearCheckDrawnTest() { withGraphics = true; }
};

// Each tier of guns has its scope on a page of the battlefield's atlas: a mission decodes the
// page of its gun's tier and never the others.
TEST_F(GearCheckDrawnTest, TheMissionDecodesTheScopeOfItsGunsTierOnly) {
    for (int tier = 0; tier < 3; ++tier) {
        SCOPED_TRACE(tier);
        // Later rounds boot the game again, so a scope page decoded for one tier cannot count for
        // the next.
        tier == 0 ? launch() : relaunch();
        // Picks the first gun of the tier; its row position in the table is the gun's index.
        const auto gun = std::find_if(std::begin(g_GunTable), std::end(g_GunTable),
                                      [&](const auto& row) { return row[GUN_TIER] == tier; });
        ASSERT_NE(gun, std::end(g_GunTable));
        savedProgress().carriedGun = static_cast<int>(gun - std::begin(g_GunTable));
        runSettings().level = 1;
        auto* check = replaceScreens<GearCheck>(1);
        step(GearCheck::kLoaderFrames);
        press(enterButton(check));
        step(30);
        ASSERT_NE(dynamic_cast<MissionScene*>(runningScene()), nullptr);
        for (int page = 0; page < 3; ++page) {
            const eng::Texture2D* scope = eng::TextureCache::instance().textureForName(
                "game_ui_scope_" + std::to_string(page) + ".png");
            ASSERT_NE(scope, nullptr) << page;
            // All three pages have a texture in the cache, but only the one in use has been
            // decoded. For tier 1, page 1 is no longer waiting while pages 0 and 2 still are.
            EXPECT_EQ(scope->isAwaitingUse(), page != tier) << page;
        }
    }
}

TEST_F(GearCheckTest, EnteringALaterMissionStartsIt) {
    launch();
    runSettings().level = 1;
    auto* check = replaceScreens<GearCheck>(1);
    step(GearCheck::kLoaderFrames);
    eng::AudioEngine::instance().takeEffectLog();
    press(enterButton(check));
    EXPECT_NE(dynamic_cast<MissionScene*>(runningScene()), nullptr);
    // The first mission has no stars here either, yet no help appears, because the level being
    // entered is not the first.
    EXPECT_EQ(runSettings().helpBeforeFirstMission, 0);
}

TEST_F(GearCheckTest, OnANewGameTheHelpPagesComeBeforeTheFirstMission) {
    launch();
    ASSERT_EQ(savedProgress().levelStars[0], 0);
    auto* check = replaceScreens<GearCheck>(1);
    step(GearCheck::kLoaderFrames);
    // Empties the log so that its first entry afterwards comes from the enter button.
    eng::AudioEngine::instance().takeEffectLog();
    press(enterButton(check));
    EXPECT_EQ(eng::AudioEngine::instance().takeEffectLog().front(), "gogogo_0.mp3");
    EXPECT_EQ(findOne<GearCheck>(), nullptr);
    auto* help = findOne<HelpPages>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->zOrder(), 1);
    // The flag stays at 1 while the help is open and is back at 0 once the mission runs.
    EXPECT_EQ(runSettings().helpBeforeFirstMission, 1);
    // Three presses turn the pages and the fourth closes the help, which starts the mission.
    for (int page = 1; page <= 4; ++page)
        pressAt(help, {700, 0});
    EXPECT_NE(dynamic_cast<MissionScene*>(runningScene()), nullptr);
    EXPECT_EQ(runSettings().helpBeforeFirstMission, 0);
}

TEST_F(GearCheckTest, AFirstMissionAlreadyWonGoesStraightIn) {
    launch();
    // One star is enough for the first mission to count as won, so the help is skipped.
    savedProgress().levelStars[0] = 1;
    auto* check = replaceScreens<GearCheck>(1);
    step(GearCheck::kLoaderFrames);
    press(enterButton(check));
    EXPECT_NE(dynamic_cast<MissionScene*>(runningScene()), nullptr);
}

} // namespace
