// Reference pictures of every screen: the built-in player's screenshots of two missions from a
// new game (intro, login reward, menu, map, hub, gear check, help, the mission and its scope in
// both aiming modes, the chooser, pause, dialogs, success), and the side screens it does not
// pass (lottery, slot machine, service page, combat record, daily tasks, revive, failure); the
// shops have their own in the front end's tests. Frames are compared at half size, each channel
// within a small tolerance, with a few stray pixels allowed where anti-aliased edges fall
// differently. Regenerate all of them after a deliberate change with
//     SNIPER_UPDATE_GOLDEN=1 ctest -R Golden
// (the front end's and the engine's goldens follow the same variable); a frame that fails is
// left beside the build as NAME.actual.png.
#include "AutoplayFixture.h"
#include "game/shell/Progress.h"
#include "game/shell/RunSettings.h"

#include "engine/core/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Image.h"
#include "game/battle/Hud.h"
#include "game/frontend/AboutPage.h"
#include "game/frontend/MainMenu.h"
#include "game/frontend/MissionHub.h"
#include "game/rewards/CombatRecord.h"
#include "game/rewards/DailyTaskPanel.h"
#include "game/rewards/PrizeWheel.h"
#include "game/rewards/SlotMachine.h"
#include "game/shell/FrontEndScene.h"
#include "game/shell/Money.h"
#include "tests/support/GoldenImage.h"

#include <algorithm>
#include <filesystem>
#include <functional>

namespace {

using autoplay::GamePlayer;
using autoplay::ScreenKind;

constexpr int kTolerance = 3;
constexpr double kStrayFraction = 0.002;

// Every 2 x 2 block of pixels averaged into one.
eng::Image halfSize(const eng::Image& full) {
    eng::Image half;
    half.width = full.width / 2;
    half.height = full.height / 2;
    half.pixels.resize(static_cast<size_t>(half.width) * half.height * 4);
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < half.width; ++x)
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx)
                        sum += full.pixels[(static_cast<size_t>(2 * y + dy) * full.width + (2 * x + dx)) * 4 +
                                           c];
                half.pixels[(static_cast<size_t>(y) * half.width + x) * 4 + c] =
                    static_cast<uint8_t>(sum / 4);
            }
    return half;
}

class GoldenTest : public AutoplayFixture {
protected:
    GoldenTest() { withGraphics = true; }

    // Frames are drawn only when a picture is taken of them: the rest of the run goes at the
    // speed of a run without drawing.
    void launchDrawingOnDemand() {
        launch();
        renderer_ = eng::Director::instance().renderer();
        eng::Director::instance().setRenderer(nullptr);
    }
    void stepDrawing(bool draw) {
        eng::Director::instance().setRenderer(draw ? renderer_ : nullptr);
        step();
        eng::Director::instance().setRenderer(nullptr);
    }
    void stepThenDraw(int frames) {
        for (int i = 1; i < frames; ++i)
            stepDrawing(false);
        stepDrawing(true);
    }

    void expectMatchesGolden(const std::string& name) {
        const std::string shot =
            (std::filesystem::temp_directory_path() / ("autoplay-" + name + ".png")).string();
        ASSERT_TRUE(screenshot(shot));
        const auto shotBytes = eng::FileUtils::instance().readAll(shot);
        std::filesystem::remove(shot);
        ASSERT_TRUE(shotBytes.has_value());
        const auto full = eng::decodePng(*shotBytes);
        ASSERT_TRUE(full.has_value());
        const eng::Image frame = halfSize(*full);
        ++compared;
        expectFrameMatchesGolden(
            frame, std::string(SNIPER_SOURCE_DIR) + "/tests/game/autoplay/golden/" + name + ".png", name,
            kTolerance, kStrayFraction);
    }

    void showAlone(eng::Node* screen, int z, eng::Node* under = nullptr) {
        FrontEndScene* front = frontEndHost();
        for (eng::Node* child : std::vector<eng::Node*>(front->children()))
            if (dynamic_cast<eng::Layer*>(child))
                child->removeFromParent(true);
        if (under)
            front->addChild(under, 0);
        front->addChild(screen, z);
    }

    int compared = 0;

private:
    eng::Renderer* renderer_ = nullptr;
};

TEST_F(GoldenTest, EveryScreenOfTwoMissionsFromANewGame) {
    launchDrawingOnDemand();
    autoplay::PlayerSettings settings = settingsFor(2);
    settings.shotsDir = "shots";
    GamePlayer player(savedProgress(), runSettings(), settings);
    RecordingHost shooter([&](const std::string& file) {
        expectMatchesGolden(std::filesystem::path(file).stem().string());
        return true;
    });
    for (int i = 0; i < 60 * 60 * 8 && !player.finished(); ++i) {
        player.beforeFrame(shooter);
        stepDrawing(player.isShotFrameNext());
    }
    ASSERT_TRUE(player.finished());
    EXPECT_GE(compared, 20);
}

struct SideScreen {
    const char* name;
    std::function<eng::Node*()> make;
    int z;
    std::function<eng::Node*()> under = {};
};

void PrintTo(const SideScreen& s, std::ostream* os) {
    *os << s.name;
}

class GoldenSideScreenTest : public GoldenTest, public ::testing::WithParamInterface<SideScreen> {};

TEST_P(GoldenSideScreenTest, MatchesItsPicture) {
    launchDrawingOnDemand();
    savedProgress().loginRewardTaken = 1;
    stepThenDraw(kIntroFrames);
    showAlone(GetParam().make(), GetParam().z, GetParam().under ? GetParam().under() : nullptr);
    stepThenDraw(60); // slid and popped in
    expectMatchesGolden(GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, GoldenSideScreenTest,
    ::testing::Values(
        SideScreen{"lottery",
                   [] {
                       // Seven spins logged: the log has
                       // scrolled, its newest line last.
                       PrizeWheel* l = PrizeWheel::create(savedProgress(), runSettings());
                       for (int spin = 1; spin <= 7; ++spin) {
                           l->spinCount = spin;
                           l->resultAngle = PrizeWheel::angleOf(spin);
                           l->onResult();
                       }
                       // Spins are seconds apart, so each
                       // scroll ends before the next.
                       l->resultLog->stopAllActions();
                       l->resultLog->setPosition({0, 2 * 20});
                       return l;
                   },
                   0},
        SideScreen{"slot-machine", [] { return SlotMachine::create(savedProgress(), runSettings()); }, 0},
        SideScreen{"about", [] { return AboutPage::create(savedProgress(), runSettings()); }, 1},
        SideScreen{"record", [] { return CombatRecord::create(savedProgress()); }, 1,
                   [] { return MainMenu::create(savedProgress(), runSettings()); }},
        SideScreen{"daily-tasks", [] { return DailyTaskPanel::create(savedProgress(), runSettings()); }, 1,
                   [] { return MissionHub::create(savedProgress(), runSettings()); }}),
    [](const ::testing::TestParamInfo<SideScreen>& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

TEST_F(GoldenTest, TheReviveOfferAndTheFailureScreen) {
    launchDrawingOnDemand();
    savedProgress().levelLocked[1] = 0;
    savedProgress().levelStars[0] = 1;
    GamePlayer player(savedProgress(), runSettings(), settingsFor(1));
    for (int i = 0; i < 60 * 60 * 2 && autoplay::readScreen().kind != ScreenKind::Mission; ++i) {
        player.beforeFrame(host);
        stepDrawing(false);
    }
    ASSERT_EQ(autoplay::readScreen().kind, ScreenKind::Mission);
    savedProgress().money = 0;
    sealMoneyBalance(savedProgress());
    findOne<Hud>()->mission().clock = 0;
    stepThenDraw(30);
    ASSERT_EQ(autoplay::readScreen().kind, ScreenKind::Revive);
    expectMatchesGolden("revive");
    for (int i = 0; i < 120 && autoplay::readScreen().kind != ScreenKind::Failure; ++i) {
        player.beforeFrame(host);
        stepDrawing(false);
    }
    ASSERT_EQ(autoplay::readScreen().kind, ScreenKind::Failure);
    stepThenDraw(45);
    expectMatchesGolden("failure");
}

} // namespace
