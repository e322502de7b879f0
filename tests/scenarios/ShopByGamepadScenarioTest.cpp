// The weapon shop's list played with a gamepad alone, as on a desktop without a touch screen:
// the d-pad goes past the rows on the screen, the list scrolls to the last weapon, and it is
// bought and carried with the pad's buttons.
#include "SniperRun.h"

#include "engine/platform/KeyValueStore.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

double numberAt(const eng::Json& json, std::initializer_list<const char*> path) {
    const eng::Json* v = jsonAt(json, path);
    return v && v->is_number() ? v->get<double>() : -1;
}

TEST(ShopByGamepad, TheLastWeaponIsBoughtAndCarriedWithTheDpadAndA) {
    SniperRun sniper;
    ASSERT_EQ(sniper.run(kHeadlessArgs, "wait 2\n").exitStatus, 0);
    {
        // Saved up for the dearest weapon, today's reward collected, the first mission won.
        eng::KeyValueStore& store = eng::KeyValueStore::instance();
        ASSERT_TRUE(store.open(sniper.savePath()));
        store.setInt("GameMoney", 400000);
        store.setInt("g_SaveLianXuFur", 1);
        store.setInt("g_GameLevelStar0", 1);
        ASSERT_TRUE(store.flush());
        store.close();
    }
    // Menu, map and hub with the pad; in the shop the first press shows the focus on weapon 0,
    // the next one reaches weapon 2 at the bottom of the screen, three more scroll the list a
    // row each to its end, and right is weapon 9. Its dialog is confirmed, and the rebuilt shop
    // (at the same offset) carries it.
    const std::string script =
        "wait 700\n" + pad({"dpdown", "a"}) + "wait 2\n" + pad({"dpdown", "dpup", "dpleft", "dpleft", "a"}) +
        "wait 2\n" + pad({"dpup", "dpright", "a"}) + "wait 2\ndump shop.json\n" + pad({"dpdown", "dpdown"}) +
        "dump bottom.json\n" + pad({"dpdown"}) + "dump scrolled.json\n" +
        pad({"dpdown", "dpdown", "dpdown", "dpright"}) + "dump last.json\n" + pad({"a"}) + "wait 30\n" +
        pad({"dpdown", "dpdown"}) + "dump dialog.json\n" + pad({"a"}) + "wait 2\ndump bought.json\n" +
        pad({"dpdown", "dpdown", "dpright"}) + "dump again.json\n" + pad({"a"}) +
        "wait 2\ndump carried.json\n";
    const RunResult r = sniper.run(kHeadlessArgs, script);
    ASSERT_EQ(r.exitStatus, 0) << r.err;

    struct Step {
        const char* dump;
        const char* screens;
        double focusX, focusY; // the focused button's centre; -1: no focus
        int offset;            // the list's, as kept for the next visit
    } steps[] = {
        {"shop.json", "WeaponShop", -1, -1, 0},
        {"bottom.json", "WeaponShop", 323, 65, 0},     // weapon 2
        {"scrolled.json", "WeaponShop", 323, 65, 160}, // weapon 4, come into view
        {"last.json", "WeaponShop", 723, 65, 480},     // weapon 9
        {"dialog.json", "WeaponShop Dialog", 400, 160, 480},
        {"bought.json", "WeaponShop", -1, -1, 480},
        {"again.json", "WeaponShop", 723, 65, 480},
        {"carried.json", "MissionHub", -1, -1, 480},
    };
    for (const Step& s : steps) {
        auto dump = sniper.dump(s.dump);
        ASSERT_TRUE(dump) << s.dump;
        EXPECT_EQ(screenLayers(*dump), s.screens) << s.dump;
        EXPECT_EQ(numberAt(*dump, {"focus", "x"}), s.focusX) << s.dump;
        EXPECT_EQ(numberAt(*dump, {"focus", "y"}), s.focusY) << s.dump;
        EXPECT_EQ(numberAt(*dump, {"state", "g_LevelShopMlong"}), s.offset) << s.dump;
    }
    auto bought = sniper.dump("bought.json");
    ASSERT_TRUE(bought);
    EXPECT_EQ(numberAt(*bought, {"progress", "GameMoney"}), 0);
    EXPECT_EQ(numberAt(*bought, {"progress", "gun_openData9"}), 1);
    auto carried = sniper.dump("carried.json");
    ASSERT_TRUE(carried);
    EXPECT_EQ(numberAt(*carried, {"progress", "GameGun_Index"}), 9);
    EXPECT_EQ(numberAt(*carried, {"progress", "gun_openData9"}), 2);
}

} // namespace
