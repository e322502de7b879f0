// The first mission played through the real executable: a new game is led from the intro into
// the first mission, the help sequence runs, then every soldier is shot in the head through the
// scope until the success screen pays out. The runs are deterministic, so each step of play is
// chosen from a dump of the same script run up to that point.
#include "SniperRun.h"

#include "engine/platform/KeyValueStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace {

const std::string kIntoTheMission = kIntoTheFirstMission + "wait 2\n";

// The chooser comes after one second: slide aiming. The demonstration then runs to step 23,
// and its last notice goes 3 s after step 22.
const char* const kThroughTheHelp = R"(
wait 70
tap 500 240
wait 1600
)";

int64_t intAt(const eng::Json& json, std::initializer_list<const char*> path) {
    const eng::Json* v = jsonAt(json, path);
    return v && v->is_number_integer() ? v->get<int64_t>() : -1;
}

// A number of the dump, whether it was written as an integer or not.
double numberAt(const eng::Json& json, const char* key) {
    const eng::Json* v = eng::member(json, key);
    if (v && v->get_ptr<const double*>())
        return *v->get_ptr<const double*>();
    return v && v->is_number_integer() ? v->get<double>() : -1;
}

bool showsLayer(const eng::Json& dump, const std::string& name) {
    const eng::Json* children = jsonAt(dump, {"scene", "children"});
    if (!children || !children->get_ptr<const eng::Json::array_t*>())
        return false;
    for (const eng::Json& child : *children->get_ptr<const eng::Json::array_t*>()) {
        const eng::Json* cls = eng::member(child, "class");
        if (cls && cls->get_ptr<const std::string*>() && *cls->get_ptr<const std::string*>() == name)
            return true;
    }
    return false;
}

class FirstMission : public ::testing::Test {
protected:
    // Every run starts from a new game.
    std::optional<eng::Json> dumpAfter(const std::string& script) {
        return sniper.dumpAfterNewGame(kHeadlessArgs, script);
    }
    SniperRun sniper;
};

TEST_F(FirstMission, HeadShotsThroughTheScopeWinItAndThePayoutIsSaved) {
    std::string script = kIntoTheMission + kThroughTheHelp;
    auto start = dumpAfter(script);
    ASSERT_TRUE(start);
    ASSERT_EQ(*jsonAt(*start, {"scene", "type"})->get_ptr<const std::string*>(), "MissionScene");
    EXPECT_GE(intAt(*start, {"state", "mission", "helpStep"}), 23);
    const int64_t moneyBefore = intAt(*start, {"progress", "GameMoney"});

    int shots = 0;
    std::optional<eng::Json> state = start;
    while (!showsLayer(*state, "SuccessScreen") && shots < 25) {
        // The first soldier still standing, aimed at through its head's place on the overview.
        const eng::Json* enemies = jsonAt(*state, {"state", "mission", "enemies"});
        ASSERT_TRUE(enemies && enemies->get_ptr<const eng::Json::array_t*>());
        const eng::Json* target = nullptr;
        for (const eng::Json& e : *enemies->get_ptr<const eng::Json::array_t*>())
            if (intAt(e, {"kind"}) != 4 && intAt(e, {"hitPoints"}) > 0)
                target = &e;
        if (!target) { // the last one is falling: wait for the screen
            script += "wait 30\n";
        } else {
            const double x = numberAt(*target, "headX") * 0.8;
            const double y = numberAt(*target, "headY") * 0.8;
            script +=
                "tap " + std::to_string(x) + " " + std::to_string(y) + "\nwait 13\ntap 720 60\nwait 50\n";
            // Closed again for the next look at the whole battlefield.
            script += "tap 400 300\nwait 2\n";
            ++shots;
        }
        state = dumpAfter(script);
        ASSERT_TRUE(state);
    }
    ASSERT_TRUE(showsLayer(*state, "SuccessScreen")) << "after " << shots << " shots";
    EXPECT_EQ(intAt(*state, {"progress", "g_GameLevelStar0"}), 1);
    EXPECT_EQ(intAt(*state, {"progress", "GameLevelSuf1"}), 0);
    EXPECT_EQ(intAt(*state, {"progress", "GameMoney"}), moneyBefore + 300);
    EXPECT_EQ(intAt(*state, {"progress", "CJ_deadNpcNum"}), 2);
    EXPECT_EQ(intAt(*state, {"progress", "dead_npc"}), 2);
    // The demonstration shot took one soldier; each of ours was a head shot.
    EXPECT_EQ(intAt(*state, {"progress", "hit_zd"}), shots + 1);
    EXPECT_EQ(intAt(*state, {"progress", "head_npc"}), shots);
    EXPECT_EQ(intAt(*state, {"progress", "EveryDay30"}), 1); // daily task 3: a mission won
    EXPECT_TRUE(jsonAt(*state, {"missing_assets"})->get_ptr<const eng::Json::array_t*>()->empty());

    // The store holds it too: the payout survives the end of the run.
    eng::KeyValueStore& store = eng::KeyValueStore::instance();
    ASSERT_TRUE(store.open(sniper.savePath()));
    EXPECT_EQ(store.getInt("g_GameLevelStar0"), 1);
    EXPECT_EQ(store.getInt("GameLevelSuf1"), 0);
    EXPECT_EQ(store.getInt("GameMoney"), moneyBefore + 300);
    store.close();
}

} // namespace
