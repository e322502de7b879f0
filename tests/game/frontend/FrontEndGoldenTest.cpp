// Reference pictures of the main front-end screens. A frame is compared with the committed PNG
// under tests/game/frontend/golden/, each channel within a small tolerance, with a few stray
// pixels allowed where anti-aliased text edges fall differently. SNIPER_UPDATE_GOLDEN=1 writes
// the pictures again after a deliberate change; a failing frame is left beside the build.
#include "FrontEndFixture.h"
#include "game/shell/Progress.h"

#include "engine/files/FileUtils.h"
#include "engine/render/Image.h"
#include "game/frontend/CampaignMap.h"
#include "game/frontend/EquipmentShop.h"
#include "game/frontend/MainMenu.h"
#include "game/frontend/MissionHub.h"
#include "game/frontend/WeaponShop.h"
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
    savedProgress().loginRewardTaken = 1;
    step(kIntroFrames + 60); // the five bullet holes are in place
    expectMatchesGolden("menu");
}

TEST_F(FrontEndGoldenTest, Map) {
    launch();
    savedProgress().levelLocked[1] = 0;
    savedProgress().levelStars[0] = 2;
    savedProgress().endlessBestScore = 1200;
    replaceScreens<CampaignMap>();
    expectMatchesGolden("map");
}

TEST_F(FrontEndGoldenTest, Hub) {
    launch();
    savedProgress().carriedGun = 4;
    savedProgress().gunOwnership[0] = 1;
    savedProgress().gunOwnership[4] = 2;
    savedProgress().gunCondition[4] = 0.6f;
    savedProgress().wornEquipment = 1;
    savedProgress().equipmentOwnership[1] = 2;
    savedProgress().equipmentCondition[1] = 0.3f;
    savedProgress().medkits = 2;
    setMoney(12345);
    replaceScreens<MissionHub>();
    step(18);
    expectMatchesGolden("hub");
}

TEST_F(FrontEndGoldenTest, WeaponShop) {
    launch();
    savedProgress().gunOwnership[3] = 1;
    replaceScreens<WeaponShop>();
    expectMatchesGolden("weapon_shop");
}

TEST_F(FrontEndGoldenTest, EquipmentShop) {
    launch();
    savedProgress().equipmentOwnership[0] = 1;
    savedProgress().equipmentOwnership[2] = 2;
    savedProgress().wornEquipment = 2;
    replaceScreens<EquipmentShop>();
    expectMatchesGolden("equipment_shop");
}

} // namespace
