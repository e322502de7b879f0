// Reference pictures of the main front-end screens. A frame is compared with the committed PNG
// under tests/game/frontend/golden/, each channel within a small tolerance, with a few stray
// pixels allowed where anti-aliased text edges fall differently. SNIPER_UPDATE_GOLDEN=1 writes
// the pictures again after a deliberate change; a failing frame is left beside the build.
#include "FrontEndFixture.h"

#include "engine/files/FileUtils.h"
#include "engine/render/Image.h"
#include "game/frontend/CMapLayer.h"
#include "game/frontend/LevelFlyLayer.h"
#include "game/frontend/LevelLayer.h"
#include "game/frontend/LevelShopLayer.h"
#include "game/frontend/MenuLayer.h"
#include "tests/support/GoldenImage.h"

#include <filesystem>

namespace {

class FrontEndGoldenTest : public FrontEndFixture {
protected:
    FrontEndGoldenTest() { withGraphics = true; }

    void expectMatchesGolden(const std::string& name) {
        const std::string shot =
            (std::filesystem::temp_directory_path() / ("frontend-" + name + ".png")).string();
        ASSERT_TRUE(screenshot(shot));
        const auto shotBytes = eng::FileUtils::instance().readAll(shot);
        ASSERT_TRUE(shotBytes.has_value());
        const auto frame = eng::decodePng(*shotBytes);
        std::filesystem::remove(shot);
        ASSERT_TRUE(frame.has_value());
        expectFrameMatchesGolden(
            *frame, std::string(SNIPER_SOURCE_DIR) + "/tests/game/frontend/golden/" + name + ".png", name);
    }
};

TEST_F(FrontEndGoldenTest, Menu) {
    launch();
    g_SaveLianXuFur = 1;
    step(kIntroFrames + 60); // the five bullet holes are in place
    expectMatchesGolden("menu");
}

TEST_F(FrontEndGoldenTest, Map) {
    launch();
    GameLevelSuf[1] = 0;
    g_GameLevelStar[0] = 2;
    Full_ScoreMax = 1200;
    replaceScreens<CMapLayer>();
    expectMatchesGolden("map");
}

TEST_F(FrontEndGoldenTest, Hub) {
    launch();
    GameGun_Index = 4;
    gun_openData[0] = 1;
    gun_openData[4] = 2;
    gun_mosunData[4] = 0.6f;
    GameEqul_Index = 1;
    fly_openData[1] = 2;
    fay_mosunData[1] = 0.3f;
    GameHpNum = 2;
    setMoney(12345);
    replaceScreens<LevelLayer>();
    step(18);
    expectMatchesGolden("hub");
}

TEST_F(FrontEndGoldenTest, WeaponShop) {
    launch();
    gun_openData[3] = 1;
    replaceScreens<LevelShopLayer>();
    expectMatchesGolden("weapon_shop");
}

TEST_F(FrontEndGoldenTest, EquipmentShop) {
    launch();
    fly_openData[0] = 1;
    fly_openData[2] = 2;
    GameEqul_Index = 2;
    replaceScreens<LevelFlyLayer>();
    expectMatchesGolden("equipment_shop");
}

} // namespace
