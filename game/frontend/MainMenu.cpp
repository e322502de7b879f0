/*
 * Builds the title screen and turns its buttons into screen changes. create runs init, which lays
 * out one menu whose items call back into the handlers; onEnter then starts a repeating beat, and
 * openingTick counts it down through introTicks until it stops its own timer. Progress and
 * settings are held by reference and handed on to the screens that replace this one, so both must
 * outlive it. decodeOpeningAhead is static, so it can run before a menu exists.
 */
#include "game/frontend/MainMenu.h"

#include "engine/platform/AudioEngine.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/MenuItemToggle.h"
#include "engine/scene/Sprite.h"
#include "game/frontend/AboutPage.h"
#include "game/frontend/CampaignMap.h"
#include "game/shell/BattleEffects.h"
#include "game/shell/FrontEndScene.h"
#include "game/shell/FrontEndUi.h"
#include "game/shell/GameIds.h"
#include "game/shell/HostCalls.h"
#include "game/shell/Navigation.h"
#include "game/shell/Progress.h"
#include "game/shell/Sound.h"
#include "game/shell/ThumbSize.h"
#include "game/shell/TouchBlocker.h"

namespace {
// Seconds between opening ticks: five holes and one closing tick take about 0.6 s.
constexpr float kOpeningBeat = 0.1f;
constexpr int kMenuTrack = 2;
constexpr int kPopupZ = 100;

// A toggle state of one picture (the toggle itself shows which state is on).
eng::MenuItemSprite* toggleState(const char* frame) {
    return eng::MenuItemSprite::create(frontEndFrame(frame), frontEndFrame(frame));
}
} // namespace

MainMenu::MainMenu(SavedProgress& progress, RunSettings& settings)
    : progress_(progress), settings_(settings) {}

MainMenu::~MainMenu() {}

void MainMenu::decodeOpeningAhead() {
    eng::TextureCache::instance().decodeAhead("menu_bg.jpg");
    eng::TextureCache::instance().decodeAhead("fps_images.png");
    FrontEndScene::decodePageAhead(FrontEndScene::kMenuPage);
}

MainMenu* MainMenu::create(SavedProgress& progress, RunSettings& settings) {
    // The constructor is protected, so the object has to be made inside a member; init then runs
    // on it through the lambda.
    return eng::adoptCreated(new MainMenu(progress, settings), [](MainMenu* l) { return l->init(); });
}

bool MainMenu::init() {
    if (!Layer::init())
        return false;
    addTouchBlocker(this);
    addChild(placed(pictureFile("menu_bg.jpg"), {0, 0}, {0, 0}));

    auto* play = placed(frameButton("m_play.png", "m_play_1.png", [this](eng::MenuItem* s) { onPlay(s); }),
                        {437, 151}, {0, 0});
    auto* about = placed(frameButton("m_kf.png", "m_kf_1.png", [this](eng::MenuItem* s) { onAbout(s); }),
                         {570, 84}, {0, 0});
    auto* records = placed(
        frameButton("lev_x_0.png", "lev_x_1.png", [this](eng::MenuItem* s) { onRecord(s); }), {60, 40});
    records->setScale(0.7f);
    soundToggle =
        thumbSized(eng::MenuItemToggle::create({toggleState("m_mount.png"), toggleState("m_mount_1.png")},
                                               [this](eng::MenuItem* s) { onMusic(s); }));
    placed(soundToggle, {750, 30});
    // The toggle must start in step with musicMuted, because onMusic flips the stored flag without
    // reading the toggle's index.
    if (progress_.musicMuted != 0)
        soundToggle->setSelectedIndex(1);

    buttonMenu = eng::Menu::create({play, about, records, soundToggle});
    addChild(buttonMenu);
    setKeypadEnabled(true);
    return true;
}

void MainMenu::onEnter() {
    Layer::onEnter();
    // The rest of the front end comes in behind the menu, ready before a button leads to it.
    FrontEndScene::decodeAtlasesAhead();
    // openingTick stops this timer by name, so the two strings must stay the same.
    schedule(
        "opening", [this](float) { openingTick(); }, kOpeningBeat);
}

void MainMenu::openingTick() {
    // introTicks starts at 6: the first tick makes it 5 and takes hole 5 - 5 = 0, the fifth makes
    // it 1 and takes hole 4, and the sixth makes it 0 and ends the timer.
    --introTicks;
    if (introTicks == 1 && progress_.loginRewardTaken == 0)
        showScreen(this, makeScreen(Screen::LoginReward), kPopupZ);
    if (introTicks >= 1) {
        const eng::Vec2 at = kOpeningHoles[5 - introTicks];
        // If no effect is created, that hole is skipped and the countdown still goes on.
        if (BattleEffects* hole = BattleEffects::create(progress_, BattleEffectId::kBulletHole, at, 0))
            addChild(hole);
    } else {
        unschedule("opening");
    }
}

void MainMenu::keyBackClicked() {
    // Going through the virtual onQuit lets a subclass change what the back key does.
    onQuit();
}

void MainMenu::onQuit() {
    playButtonSound(progress_);
    ExitGame();
}

void MainMenu::onPlay(eng::MenuItem*) {
    playButtonSound(progress_);
    replaceScreen(this, CampaignMap::create(progress_, settings_), 0);
}

void MainMenu::onAbout(eng::MenuItem*) {
    playButtonSound(progress_);
    replaceScreen(this, AboutPage::create(progress_, settings_), 1);
}

void MainMenu::onRecord(eng::MenuItem*) {
    playButtonSound(progress_);
    showScreen(this, makeScreen(Screen::Record), 1);
}

void MainMenu::onMusic(eng::MenuItem*) {
    playButtonSound(progress_);
    if (progress_.musicMuted == 1)
        playMusic(kMenuTrack);
    else
        eng::AudioEngine::instance().stopBackgroundMusic();
    progress_.musicMuted = progress_.musicMuted ? 0 : 1;
    progress_.soundMuted = progress_.soundMuted ? 0 : 1;
    saveData(progress_); // a muted game stays muted at the next launch
}
