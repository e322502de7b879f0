// A walk through the whole game headless: every screen of the front end's navigation and every
// pop-up the screens open (dialogs of each look, the reward pop-ups, the mission's chooser,
// pause, help, revive and weapon offer, both result screens, the endless mission), pressed the
// way a player presses them. No asset may be missing anywhere on the way, and every screen on
// the way is laid out clean: no label over another label or over a button it is not part of,
// no button partly off the screen, unless it is one of the intended cases listed below.
#include "AutoplayFixture.h"
#include "ScreenLayout.h"
#include "game/shell/Progress.h"

#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/MenuItemToggle.h"
#include "game/battle/AimingModeChooser.h"
#include "game/battle/BattleState.h"
#include "game/battle/Hud.h"
#include "game/frontend/CampaignMap.h"
#include "game/frontend/EquipmentShop.h"
#include "game/frontend/GearCheck.h"
#include "game/frontend/MissionHub.h"
#include "game/frontend/WeaponShop.h"
#include "game/rewards/LoginStreakPopup.h"
#include "game/rewards/SlotMachine.h"
#include "game/shell/Dialog.h"
#include "game/shell/EffectSprite.h"
#include "game/shell/FrontEndScene.h"
#include "game/shell/GameIds.h"
#include "game/shell/GameTables.h"
#include "game/shell/Money.h"
#include "game/shell/RunSettings.h"

#include <map>
#include <set>

namespace {

using autoplay::ScreenKind;

// Enough for any pop-up to come or go, or any screen to be reached.
constexpr int kWaitFrames = 60 * 20;

// The places where the layout means one box to meet another or the edge, each with its reason.
// `first` and `second` are how the faults name the boxes; a count or caption drawn over its own
// button counts as matched whatever number it shows.
struct IntendedCase {
    ScreenKind screen;
    const char* first;
    const char* second; // empty: the first lies partly off the screen
    const char* reason;
};
const IntendedCase kIntended[] = {
    {ScreenKind::Hub, "button at (5, 430)", "",
     "centred 5 points from the left edge; its picture is the button's right half and transparent "
     "padding, so only padding lies off the screen"},
    {ScreenKind::Hub, "button at (575, 20)", "",
     "centred 20 points above the bottom edge; the start button fills its picture's upper two thirds and "
     "only padding lies off the screen"},
    {ScreenKind::Mission, "button at (600, 475)", "at (640, 470)",
     "the bullet count is the bullets button's caption"},
    {ScreenKind::Mission, "button at (795, 475)", "at (770, 450)",
     "the med-kit count is the med-kit button's caption"},
    {ScreenKind::Mission, "label \"当前得分:\" at (180, 350)", "at (120, 339)",
     "the words sit at the left of a 300-point box and end before the score that reads on after them"},
    {ScreenKind::Map, "label \"最佳成绩:", "sign at (1175, 200)",
     "the words sit at the left of a 300-point box whose empty end reaches the next mission's first star"},
};

class EveryScreenTest : public AutoplayFixture {
protected:
    // Drawn when the benchmarks measure the tours' frames, so that uploads count as in a game.
    EveryScreenTest() { withGraphics = measuringFrames(); }
    void stepAndNote(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            step();
            const ScreenKind kind = autoplay::readScreen().kind;
            seen.insert(kind);
            // A screen that has stayed half a second has come to rest: read its layout then.
            framesOnScreen = kind == lastKind ? framesOnScreen + 1 : 0;
            lastKind = kind;
            if (framesOnScreen == kSettledFrames)
                noteLayout();
        }
    }
    bool waitFor(ScreenKind kind, int maxFrames = kWaitFrames) {
        for (int i = 0; i < maxFrames && autoplay::readScreen().kind != kind; ++i)
            stepAndNote();
        if (autoplay::readScreen().kind != kind)
            return false;
        noteLayout();
        return true;
    }
    // Reads the layout of the screen on show, once it has settled.
    void noteLayout() {
        const ScreenKind kind = autoplay::readScreen().kind;
        if (kind == ScreenKind::None)
            return;
        laidOut.insert(kind);
        for (const layout::Fault& f : layout::layoutFaults(layout::visibleBoxes(autoplay::runningScene()))) {
            if (!isIntended(kind, f))
                faultsByScreen[autoplay::screenName(kind)].insert(f.detail());
        }
    }
    void expectCleanLayouts() {
        for (const auto& [screen, faults] : faultsByScreen) {
            for (const std::string& fault : faults)
                ADD_FAILURE() << screen << ": " << fault;
        }
        for (ScreenKind kind : seen) {
            if (kind == ScreenKind::None)
                continue;
            EXPECT_TRUE(laidOut.count(kind))
                << "the layout of " << autoplay::screenName(kind) << " was not read";
        }
    }
    template <class T> T* top() const { return dynamic_cast<T*>(autoplay::readScreen().layer); }

    // Taps a node's centre, then lets the screen settle.
    void tapNode(const eng::Node* node, int settle = 50) {
        ASSERT_NE(node, nullptr);
        const eng::Vec2 at = autoplay::screenCentre(node);
        touchDown(at);
        stepAndNote();
        touchUp(at);
        stepAndNote(settle);
        noteLayout();
    }
    // Taps the button the layout puts at `position` in a menu of the screen on show.
    void tapButton(eng::Vec2 position, int settle = 50) {
        eng::MenuItem* item = autoplay::findItemAt(autoplay::readScreen().layer, position);
        ASSERT_NE(item, nullptr) << "no button at " << position.x << ", " << position.y << " on "
                                 << autoplay::screenName(autoplay::readScreen().kind);
        tapNode(item, settle);
    }
    void setMoney(int money) {
        savedProgress().money = money;
        sealMoneyBalance(savedProgress());
    }
    // The built-in player takes the game on to `kind`.
    void playTo(ScreenKind kind, int maxFrames = 60 * 60 * 5) {
        autoplay::GamePlayer player(savedProgress(), runSettings(), settingsFor(1));
        for (int i = 0; i < maxFrames && autoplay::readScreen().kind != kind; ++i) {
            player.beforeFrame(host);
            stepAndNote();
        }
        ASSERT_EQ(autoplay::readScreen().kind, kind);
    }

    std::set<ScreenKind> seen;
    std::set<ScreenKind> laidOut;
    static constexpr int kSettledFrames = 30;
    ScreenKind lastKind = ScreenKind::None;
    int framesOnScreen = 0;
    std::map<std::string, std::set<std::string>> faultsByScreen;

private:
    static bool isIntended(ScreenKind kind, const layout::Fault& f) {
        const auto names = [](const std::string& text, const char* part) {
            return text.find(part) != std::string::npos;
        };
        if (f.kind != layout::Fault::Overlap && f.kind != layout::Fault::OffScreen)
            return false;
        for (const IntendedCase& c : kIntended) {
            if (c.screen != kind)
                continue;
            if (!*c.second ? f.second.empty() && names(f.first, c.first)
                           : (names(f.first, c.first) && names(f.second, c.second)) ||
                                 (names(f.second, c.first) && names(f.first, c.second)))
                return true;
        }
        return false;
    }
};

TEST_F(EveryScreenTest, TheFrontEndAndItsPopUps) {
    launch();
    seen.insert(autoplay::readScreen().kind);
    ASSERT_TRUE(waitFor(ScreenKind::LoginReward)) << "over the menu after the intro";
    tapNode(top<LoginStreakPopup>()->collectButton);
    ASSERT_EQ(autoplay::readScreen().kind, ScreenKind::Dialog) << "the payout notice";
    ASSERT_TRUE(waitFor(ScreenKind::Menu));

    tapButton({60, 40});
    ASSERT_EQ(autoplay::readScreen().kind, ScreenKind::Record);
    tapButton({430, 422});
    ASSERT_EQ(autoplay::readScreen().kind, ScreenKind::Menu);
    tapButton({750, 30}); // sound off
    tapButton({750, 30}); // and on again
    tapButton({570, 84});
    ASSERT_EQ(autoplay::readScreen().kind, ScreenKind::About);
    tapButton({30, 20});
    ASSERT_TRUE(waitFor(ScreenKind::Menu));

    tapButton({437, 151});
    ASSERT_EQ(autoplay::readScreen().kind, ScreenKind::Map);
    for (int page : {1, 2, 0})
        tapNode(top<CampaignMap>()->pageButtons[page]);
    tapNode(top<CampaignMap>()->levelIcons[1]); // mission 1 is locked
    ASSERT_EQ(autoplay::readScreen().kind, ScreenKind::Dialog);
    EXPECT_EQ(top<Dialog>()->dialogId(), DialogId::kNotice);
    ASSERT_TRUE(waitFor(ScreenKind::Map));
    tapNode(top<CampaignMap>()->pageButtons[1]);
    tapNode(top<CampaignMap>()->levelIcons[kEndlessSlot]); // the endless mission is locked
    ASSERT_EQ(top<Dialog>()->dialogId(), DialogId::kEndlessLocked);
    tapNode(top<Dialog>()->noButton);
    ASSERT_EQ(autoplay::readScreen().kind, ScreenKind::Map);
    tapNode(top<CampaignMap>()->pageButtons[1]);
    tapNode(top<CampaignMap>()->levelIcons[kEndlessSlot]);
    tapNode(top<Dialog>()->yesButton);
    ASSERT_EQ(autoplay::readScreen().kind, ScreenKind::WeaponShop) << "at weapon 9";
    tapButton({10, 480});
    ASSERT_EQ(autoplay::readScreen().kind, ScreenKind::Hub);

    setMoney(500000);
    savedProgress().gunCondition[0] = 0.5f;
    tapButton({410, 194}); // repair
    tapButton({743, 284}); // bullets
    tapButton({743, 330}); // a med kit
    EXPECT_EQ(savedProgress().gunCondition[0], 1.0f);

    tapButton({0, 10});
    ASSERT_EQ(autoplay::readScreen().kind, ScreenKind::DailyTasks);
    tapButton({430, 422});
    tapButton({515, 150});
    ASSERT_EQ(autoplay::readScreen().kind, ScreenKind::Lottery);
    tapButton({640, 70}, 60 * 4); // a free spin, to its end
    ASSERT_TRUE(waitFor(ScreenKind::Lottery));
    tapButton({10, 480});
    tapButton({645, 150});
    ASSERT_EQ(autoplay::readScreen().kind, ScreenKind::SlotMachine);
    tapNode(top<SlotMachine>()->machineButtons[0], 60 * 3); // a play, to its payout notice
    ASSERT_TRUE(waitFor(ScreenKind::SlotMachine));
    tapButton({10, 480});

    tapButton({410, 70});
    ASSERT_EQ(autoplay::readScreen().kind, ScreenKind::EquipShop);
    tapNode(top<EquipmentShop>()->equipButtons[0]);
    ASSERT_EQ(top<Dialog>()->dialogId(), DialogId::kBuyEquipFirst);
    tapNode(top<Dialog>()->yesButton);
    ASSERT_EQ(autoplay::readScreen().kind, ScreenKind::EquipShop) << "rebuilt with the piece owned";
    tapNode(top<EquipmentShop>()->equipButtons[0]); // wear it
    ASSERT_EQ(autoplay::readScreen().kind, ScreenKind::Hub);
    tapButton({410, 23});  // repair the armour
    tapButton({410, 116}); // take it off again
    ASSERT_EQ(savedProgress().wornEquipment, -1);

    tapButton({410, 242});
    ASSERT_EQ(autoplay::readScreen().kind, ScreenKind::WeaponShop);
    tapNode(top<WeaponShop>()->gunButtons[1]);
    ASSERT_EQ(top<Dialog>()->dialogId(), 1);
    tapNode(top<Dialog>()->yesButton);
    tapNode(top<WeaponShop>()->gunButtons[1]); // carry it
    ASSERT_EQ(autoplay::readScreen().kind, ScreenKind::Hub);
    EXPECT_EQ(savedProgress().carriedGun, 1);

    setMoney(0);
    tapButton({743, 330}, 5); // no money: the notice effect
    EXPECT_FALSE(find<EffectSprite>().empty());
    tapButton({5, 430});
    ASSERT_EQ(autoplay::readScreen().kind, ScreenKind::Map);
    tapButton({10, 480});
    ASSERT_TRUE(waitFor(ScreenKind::Menu));

    for (ScreenKind kind :
         {ScreenKind::Intro, ScreenKind::Menu, ScreenKind::LoginReward, ScreenKind::Record, ScreenKind::About,
          ScreenKind::Map, ScreenKind::Hub, ScreenKind::DailyTasks, ScreenKind::WeaponShop,
          ScreenKind::EquipShop, ScreenKind::Lottery, ScreenKind::SlotMachine, ScreenKind::Dialog})
        EXPECT_TRUE(seen.count(kind)) << autoplay::screenName(kind);
    expectCleanLayouts();
    EXPECT_TRUE(missingAssets().empty());
    for (const std::string& name : missingAssets())
        ADD_FAILURE() << "missing asset " << name;
}

TEST_F(EveryScreenTest, TheMissionAndItsPopUps) {
    launch();
    playTo(ScreenKind::GearCheck);
    setMoney(500000);
    auto* check = top<GearCheck>();
    tapNode(check->equipBuyButton);
    tapNode(top<Dialog>()->yesButton);
    tapNode(check->gunBuyButton);
    tapNode(top<Dialog>()->noButton);
    ASSERT_TRUE(waitFor(ScreenKind::GearCheck));
    step(GearCheck::kLoaderFrames);
    tapButton({400, 80});
    ASSERT_EQ(autoplay::readScreen().kind, ScreenKind::HelpPages) << "before the first mission";
    for (int page = 0; page < 4; ++page)
        tapButton({700, 0}, 10);
    ASSERT_TRUE(waitFor(ScreenKind::ModeChooser));
    tapNode(top<AimingModeChooser>()->tiltItem);
    // The demonstration, with its side notices, plays to its end.
    ASSERT_TRUE(waitFor(ScreenKind::Mission));
    Hud* hud = findOne<Hud>();
    for (int i = 0; i < 60 * 40 && hud->helpStep <= 27; ++i)
        stepAndNote();
    ASSERT_TRUE(waitFor(ScreenKind::Mission));

    tapButton({5, 475});
    ASSERT_EQ(autoplay::readScreen().kind, ScreenKind::Paused);
    tapButton({400, 208}); // help
    ASSERT_EQ(autoplay::readScreen().kind, ScreenKind::HelpPages);
    for (int page = 0; page < 4; ++page)
        tapButton({700, 0}, 10);
    ASSERT_EQ(autoplay::readScreen().kind, ScreenKind::Paused) << "the help closes back into the mission";
    tapButton({400, 272}); // aiming mode
    ASSERT_EQ(autoplay::readScreen().kind, ScreenKind::ModeChooser);
    tapNode(top<AimingModeChooser>()->slideItem);
    tapButton({400, 340}); // resume
    ASSERT_EQ(autoplay::readScreen().kind, ScreenKind::Mission);
    pressBack();
    stepAndNote();
    ASSERT_EQ(autoplay::readScreen().kind, ScreenKind::Paused);
    tapButton({400, 340});
    tapButton({600, 475}); // bullets
    tapButton({795, 475}); // a med kit

    hud->mission().clock = 0;
    ASSERT_TRUE(waitFor(ScreenKind::Revive));
    ASSERT_TRUE(hud->gunOffer->isVisible());
    tapNode(autoplay::findItemAt(hud->gunOffer, {100, -140}));
    ASSERT_EQ(top<Dialog>()->dialogId(), DialogId::kMissionGunOffer);
    tapNode(top<Dialog>()->noButton);
    tapNode(autoplay::findItemAt(hud->gunOffer, {225, 80}));
    EXPECT_FALSE(hud->gunOffer->isVisible());
    tapButton({500, 100}); // revive
    ASSERT_EQ(autoplay::readScreen().kind, ScreenKind::Mission);

    // A worn-out rifle: the next shot asks for the repair.
    savedProgress().gunCondition[savedProgress().carriedGun] = 0.001f;
    playTo(ScreenKind::Dialog);
    stepAndNote(30); // the box pops in
    EXPECT_EQ(top<Dialog>()->dialogId(), DialogId::kRepairGun);
    tapNode(top<Dialog>()->yesButton);

    setMoney(0);
    hud->mission().clock = 0;
    ASSERT_TRUE(waitFor(ScreenKind::Revive));
    tapButton({300, 100}); // give up
    ASSERT_EQ(autoplay::readScreen().kind, ScreenKind::Failure);
    tapButton({550, 110}); // retry: the hub, with its one-time help over it
    ASSERT_EQ(autoplay::readScreen().kind, ScreenKind::Hub);
    ASSERT_TRUE(findOne<MissionHub>()->helpMenu);
    tapNode(findOne<MissionHub>()->helpMenu->children().front());

    playTo(ScreenKind::Success);
    tapButton({240, 50}); // back to the map
    ASSERT_EQ(autoplay::readScreen().kind, ScreenKind::Map);

    // The endless mission: its HUD has a score panel, and running out of health ends the run with
    // the success screen.
    savedProgress().levelLocked[kEndlessLevel] = 0;
    top<CampaignMap>()->removeFromParent(true);
    frontEndHost()->addChild(CampaignMap::create(savedProgress(), runSettings()));
    stepAndNote();
    tapNode(top<CampaignMap>()->pageButtons[1]);
    tapNode(top<CampaignMap>()->levelIcons[kEndlessSlot]);
    ASSERT_EQ(autoplay::readScreen().kind, ScreenKind::Hub);
    ASSERT_EQ(runSettings().level, kEndlessLevel);
    tapButton({575, 20});
    step(GearCheck::kLoaderFrames);
    tapButton({400, 80});
    ASSERT_TRUE(waitFor(ScreenKind::Mission));
    savedProgress().medkits = 0;
    findOne<Hud>()->mission().health = 0;
    ASSERT_TRUE(waitFor(ScreenKind::Success));
    stepAndNote(60);

    for (ScreenKind kind : {ScreenKind::GearCheck, ScreenKind::HelpPages, ScreenKind::ModeChooser,
                            ScreenKind::Mission, ScreenKind::Paused, ScreenKind::Revive, ScreenKind::Dialog,
                            ScreenKind::Failure, ScreenKind::Success})
        EXPECT_TRUE(seen.count(kind)) << autoplay::screenName(kind);
    expectCleanLayouts();
    for (const std::string& name : missingAssets())
        ADD_FAILURE() << "missing asset " << name;
}

} // namespace
