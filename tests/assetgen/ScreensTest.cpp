// The game itself asks for the pack's names: the real executable runs headless through the
// screens (intro, login reward, menu, records, service page, map, hub, both shops, lottery,
// slot machine, daily tasks, gear check, help pages, the first mission with its help and
// scope, pause and aiming mode, back to the hub) and no asset it asks for may be missing.
#include "tests/assetgen/PackFixture.h"

#include "engine/host/Json.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace packtest;
namespace fs = std::filesystem;

// Taps are design points (origin bottom-left) of the buttons the screens place; "@" stands
// for the folder the dumps go to.
constexpr char kRoute[] = R"(wait 700
dump @/intro.json
wait 80
tap 400 80
wait 150
tap 60 40
wait 70
tap 470 447
wait 20
tap 670 116
wait 50
dump @/about.json
tap 85 415
wait 30
tap 560 190
wait 30
tap 448 405
wait 40
tap 150 405
wait 40
tap 150 290
wait 30
dump @/hub.json
tap 410 242
wait 30
tap 40 460
wait 20
tap 440 90
wait 30
tap 40 455
wait 20
tap 515 150
wait 30
tap 640 70
wait 220
tap 40 460
wait 130
tap 645 150
wait 30
tap 351 183
wait 300
tap 40 460
wait 130
tap 55 65
wait 60
tap 462 449
wait 30
dump @/tasks_closed.json
tap 743 330
wait 10
tap 743 284
wait 10
tap 410 194
wait 30
tap 570 30
wait 200
tap 400 80
wait 30
tap 750 30
wait 10
tap 750 30
wait 10
tap 750 30
wait 10
tap 750 30
wait 90
tap 500 240
wait 960
dump @/mission.json
wait 900
tap 37 443
wait 20
tap 400 272
wait 20
tap 300 240
wait 20
tap 37 443
wait 20
tap 400 140
wait 40
dump @/back_at_hub.json
quit
)";

std::vector<std::string> childClasses(const eng::Json& dump) {
    std::vector<std::string> classes;
    const eng::Json* scene = eng::member(dump, "scene");
    const eng::Json* children = scene ? eng::member(*scene, "children") : nullptr;
    if (children && children->get_ptr<const eng::Json::array_t*>())
        for (const eng::Json& child : *children->get_ptr<const eng::Json::array_t*>())
            if (const eng::Json* c = eng::member(child, "class"); c && c->get_ptr<const std::string*>())
                classes.push_back(*c->get_ptr<const std::string*>());
    return classes;
}

std::string sceneType(const eng::Json& dump) {
    const eng::Json* scene = eng::member(dump, "scene");
    const eng::Json* type = scene ? eng::member(*scene, "type") : nullptr;
    return type && type->get_ptr<const std::string*>() ? *type->get_ptr<const std::string*>() : "";
}

TEST(AssetgenScreens, NoScreenAsksForAMissingAsset) {
    const fs::path game = fs::path(SNIPER_BINARY_DIR) / "sniper";
    if (!fs::exists(game))
        GTEST_SKIP() << "the game executable is not built";
    TempDir dir("screens");
    std::string route = kRoute;
    for (size_t at; (at = route.find('@')) != std::string::npos;)
        route.replace(at, 1, dir.path().string());
    std::ofstream(dir.path() / "route.txt") << route;

    const std::string command =
        "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" + game.string() +
        "' --headless --no-render --assets '" + packDir().string() + "' --save '" +
        (dir.path() / "progress.db").string() + "' --date 2024-03-07 --seed 7 --script '" +
        (dir.path() / "route.txt").string() + "' > '" + (dir.path() / "log.txt").string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << readText(dir.path() / "log.txt");

    const struct {
        const char* dump;
        const char* scene;
        const char* screen; // a layer of the scene that shows the route got there
    } stops[] = {
        {"intro.json", "FrontEndScene", "MainMenu"},     {"about.json", "FrontEndScene", "AboutPage"},
        {"hub.json", "FrontEndScene", "MissionHub"},     {"tasks_closed.json", "FrontEndScene", "MissionHub"},
        {"mission.json", "MissionScene", "Battlefield"}, {"back_at_hub.json", "FrontEndScene", "MissionHub"},
    };
    for (const auto& stop : stops) {
        const std::optional<eng::Json> dump = eng::parseJson(readText(dir.path() / stop.dump));
        ASSERT_TRUE(dump) << stop.dump << " was not written";
        const eng::Json* missing = eng::member(*dump, "missing_assets");
        ASSERT_TRUE(missing && missing->get_ptr<const eng::Json::array_t*>()) << stop.dump;
        for (const eng::Json& name : *missing->get_ptr<const eng::Json::array_t*>())
            ADD_FAILURE() << "by " << stop.dump << " the game asked for a missing asset: "
                          << (name.get_ptr<const std::string*>() ? *name.get_ptr<const std::string*>() : "?");
        const eng::Json* sounds = eng::member(*dump, "sounds");
        if (sounds && sounds->get_ptr<const eng::Json::array_t*>())
            for (const eng::Json& sound : *sounds->get_ptr<const eng::Json::array_t*>()) {
                if (sound.get_ptr<const std::string*>()) {
                    EXPECT_TRUE(listingByName().count(*sound.get_ptr<const std::string*>()))
                        << "the game played " << *sound.get_ptr<const std::string*>();
                }
            }
        if (const eng::Json* music = eng::member(*dump, "music");
            music && music->get_ptr<const std::string*>() && !music->get_ptr<const std::string*>()->empty()) {
            EXPECT_TRUE(listingByName().count(*music->get_ptr<const std::string*>()))
                << "the game played " << *music->get_ptr<const std::string*>();
        }
        // The route itself: if the game's screens change, the taps above need updating.
        EXPECT_EQ(sceneType(*dump), stop.scene) << stop.dump;
        const std::vector<std::string> classes = childClasses(*dump);
        EXPECT_NE(std::find(classes.begin(), classes.end(), stop.screen), classes.end())
            << stop.dump << ": the route did not reach " << stop.screen;
    }
}

} // namespace
