// Whole front-end journeys through the real executable: a new game from launch to the start of
// the first mission, and a weapon bought in the shop and carried into a mission.
#include "SniperRun.h"

#include "engine/platform/KeyValueStore.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

namespace {

// A missing progress section and a missing key both come back as null, so callers test a single
// pointer.
const eng::Json* progressEntry(const eng::Json& dump, const char* key) {
    const eng::Json* progress = eng::member(dump, "progress");
    return progress ? eng::member(*progress, key) : nullptr;
}

// Gives -1 for a key that is absent or not an integer. An expected 0, such as the money left after
// the purchase below, therefore cannot be met by a key that was never written.
int64_t progressInt(const eng::Json& dump, const char* key) {
    const eng::Json* v = progressEntry(dump, key);
    return v && v->is_number_integer() ? v->get<int64_t>() : -1;
}

// The dump must hold a scene, which is dereferenced unchecked; a type that is absent or not a
// string gives an empty result.
std::string sceneType(const eng::Json& dump) {
    const eng::Json* type = eng::member(*eng::member(dump, "scene"), "type");
    return type && type->get_ptr<const std::string*>() ? *type->get_ptr<const std::string*>() : "";
}

// The classes of the running scene's layers, in draw order.
std::string layers(const eng::Json& dump) {
    // Names are joined by single spaces, so a menu with a pop-up over it reads "MainMenu
    // LoginStreakPopup". The tests compare the whole string, and an extra, leftover or reordered
    // layer fails them.
    std::string out;
    const eng::Json* children = eng::member(*eng::member(dump, "scene"), "children");
    for (const eng::Json& child : *children->get_ptr<const eng::Json::array_t*>()) {
        const std::string* name = eng::member(child, "class")->get_ptr<const std::string*>();
        if (name && *name != "Sprite" && *name != "LabelAtlas") // the money panel
            out += (out.empty() ? "" : " ") + *name;
    }
    return out;
}

bool noMissingAssets(const eng::Json& dump) {
    return eng::member(dump, "missing_assets")->get_ptr<const eng::Json::array_t*>()->empty();
}

RunResult play(SniperRun& sniper, const std::string& script) {
    return sniper.run(kHeadlessArgs, script);
}

// The waits add up: the intro is dumped after 680 frames, the menu after 700 and the pop-up after
// 730. The four taps at 750 30 turn the help pages, and the last of them leads into the mission.
TEST(FrontEndScenario, ANewGameGoesFromTheIntroThroughTheHelpPagesIntoTheFirstMission) {
    SniperRun sniper;
    const RunResult r = play(sniper, R"(
wait 680
dump intro.json
wait 20
dump menu.json
wait 30
dump login.json
tap 400 80
wait 130
dump collected.json
tap 562 191
wait 2
dump map.json
tap 150 290
wait 2
dump hub.json
tap 570 30
wait 175
dump check.json
tap 400 80
wait 2
dump help.json
tap 750 30
tap 750 30
tap 750 30
tap 750 30
wait 2
dump mission.json
)");
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    const std::pair<const char*, const char*> expected[] = {
        {"intro.json", "StoryIntro"},
        {"menu.json", "MainMenu"},
        {"login.json", "MainMenu LoginStreakPopup"},
        {"collected.json", "MainMenu"},
        {"map.json", "CampaignMap"},
        {"hub.json", "MissionHub"},
        {"check.json", "GearCheck"},
        {"help.json", "HelpPages"},
    };
    for (const auto& [file, screens] : expected) {
        auto dump = sniper.dump(file);
        ASSERT_TRUE(dump) << file;
        EXPECT_EQ(sceneType(*dump), "FrontEndScene") << file;
        EXPECT_EQ(layers(*dump), screens) << file;
    }
    // The loop above has already asserted that this dump exists, so it is dereferenced without
    // another check.
    auto collected = sniper.dump("collected.json");
    EXPECT_EQ(progressInt(*collected, "GameMoney"), 6000);
    EXPECT_EQ(progressInt(*collected, "g_SaveLianXuFur"), 1);
    auto mission = sniper.dump("mission.json");
    ASSERT_TRUE(mission);
    EXPECT_EQ(sceneType(*mission), "MissionScene");
    EXPECT_EQ(progressInt(*mission, "g_firstHelp"), 1);
    EXPECT_TRUE(noMissingAssets(*mission));
}

TEST(FrontEndScenario, AWeaponBoughtInTheShopIsCarriedIntoTheMission) {
    SniperRun sniper;
    // A first short run lets the game set up its own store, so the block below only changes three
    // values in it.
    ASSERT_EQ(play(sniper, "wait 2\n").exitStatus, 0);
    {
        // The player has saved up for weapon 4, collected today's reward and won the first mission.
        eng::KeyValueStore& store = eng::KeyValueStore::instance();
        ASSERT_TRUE(store.open(sniper.savePath()));
        store.setInt("GameMoney", 15000);
        store.setInt("g_SaveLianXuFur", 1);
        store.setInt("g_GameLevelStar0", 1);
        // The second run is another process and sees only what is on disk, so the values must be
        // written and the store closed before it starts.
        ASSERT_TRUE(store.flush());
        store.close();
    }
    // No tap collects a reward here, because the store already marks it as collected. The drag
    // from y 100 to y 300 comes before weapon 4 is tapped. The first tap at 323 105 opens the
    // dialog, 400 160 accepts it, and the second tap at 323 105 takes the weapon and returns to
    // the hub.
    const RunResult r = play(sniper, R"(
wait 700
tap 562 191
wait 2
tap 150 290
wait 2
tap 410 242
wait 2
down 150 100
wait 1
move 150 300
wait 1
up 150 300
wait 40
tap 323 105
wait 30
dump dialog.json
tap 400 160
wait 2
dump bought.json
tap 323 105
wait 2
dump carried.json
tap 570 30
wait 175
tap 400 80
wait 2
dump mission.json
)");
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    auto dialog = sniper.dump("dialog.json");
    ASSERT_TRUE(dialog);
    EXPECT_EQ(layers(*dialog), "WeaponShop Dialog");
    auto bought = sniper.dump("bought.json");
    ASSERT_TRUE(bought);
    EXPECT_EQ(layers(*bought), "WeaponShop");
    // The purchase uses up the whole 15000. The weapon's entry is 1 once bought and becomes 2 once
    // it is carried.
    EXPECT_EQ(progressInt(*bought, "GameMoney"), 0);
    EXPECT_EQ(progressInt(*bought, "gun_openData4"), 1);
    auto carried = sniper.dump("carried.json");
    ASSERT_TRUE(carried);
    EXPECT_EQ(layers(*carried), "MissionHub");
    EXPECT_EQ(progressInt(*carried, "GameGun_Index"), 4);
    EXPECT_EQ(progressInt(*carried, "gun_openData4"), 2);
    auto mission = sniper.dump("mission.json");
    ASSERT_TRUE(mission);
    EXPECT_EQ(sceneType(*mission), "MissionScene");
    EXPECT_EQ(progressInt(*mission, "GameGun_Index"), 4);
    EXPECT_TRUE(noMissingAssets(*mission));
}

} // namespace
