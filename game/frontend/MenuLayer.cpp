/*
 * Sets up a title screen whose menu items lead to the map, the service page and the record, or
 * switch the audio. init reads the saved mute flag to choose the toggle's picture, and onEnter
 * starts the timed opening that openingTick drives and finally cancels. The handlers share
 * progress_, which is kept by reference and passed to the next screen; only onMusic changes and
 * saves it.
 */
#include "game/frontend/MenuLayer.h"

#include "engine/platform/AudioEngine.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/MenuItemToggle.h"
#include "engine/scene/Sprite.h"
#include "game/frontend/CMapLayer.h"
#include "game/frontend/MenuAboutLayer.h"
#include "game/shell/FrontEndUi.h"
#include "game/shell/GameIds.h"
#include "game/shell/HostCalls.h"
#include "game/shell/Navigation.h"
#include "game/shell/OutScene.h"
#include "game/shell/Progress.h"
#include "game/shell/RunState.h"
#include "game/shell/Sound.h"
#include "game/shell/TX.h"
#include "game/shell/ThumbSize.h"
#include "game/shell/TouchBlocker.h"

namespace {
constexpr float kOpeningBeat = 0.1f;
constexpr int kMenuTrack = 2;
constexpr int kPopupZ = 100;

// A toggle state of one picture (the toggle itself shows which state is on).
eng::MenuItemSprite* toggleState(const char* frame) {
    // One frame serves both button states, so a press shows no change until the toggle moves to
    // its other item.
    return eng::MenuItemSprite::create(outFrame(frame), outFrame(frame));
}
} // namespace

MenuLayer::MenuLayer(SavedProgress& progress) : progress_(progress) {}

MenuLayer::~MenuLayer() {}

void MenuLayer::decodeOpeningAhead() {
    // This name must match the background that init loads, or the early decode does not help it.
    eng::TextureCache::instance().decodeAhead("menu_bg.jpg");
    eng::TextureCache::instance().decodeAhead("fps_images.png");
    OutScene::decodePageAhead(OutScene::kMenuPage);
}

MenuLayer* MenuLayer::create(SavedProgress& progress) {
    return eng::adoptCreated(new MenuLayer(progress), [](MenuLayer* l) { return l->init(); });
}

bool MenuLayer::init() {
    if (!Layer::init())
        return false;
    addTouchBlocker(this);
    addChild(placed(pictureFile("menu_bg.jpg"), {0, 0}, {0, 0}));

    auto* play = placed(frameButton("m_play.png", "m_play_1.png", [this](eng::MenuItem* s) { onPlay(s); }),
                        {437, 151}, {0, 0});
    auto* about = placed(frameButton("m_kf.png", "m_kf_1.png", [this](eng::MenuItem* s) { onAbout(s); }),
                         {570, 84}, {0, 0});
    auto* records = placed(
        frameButton("lev_x_0.png", "lev_x_1.png", [this](eng::MenuItem* s) { onChouJiang(s); }), {60, 40});
    records->setScale(0.7f);
    soundToggle =
        thumbSized(eng::MenuItemToggle::create({toggleState("m_mount.png"), toggleState("m_mount_1.png")},
                                               [this](eng::MenuItem* s) { onMusic(s); }));
    placed(soundToggle, {750, 30});
    // Any nonzero flag selects the second picture; index 0 needs no call because the toggle starts
    // there.
    if (progress_.musicMuted != 0)
        soundToggle->setSelectedIndex(1);

    // The menu takes the items into the scene; buttonMenu and soundToggle are plain pointers,
    // usable only while those nodes exist.
    buttonMenu = eng::Menu::create({play, about, records, soundToggle});
    addChild(buttonMenu);
    setKeypadEnabled(true);
    return true;
}

void MenuLayer::onEnter() {
    Layer::onEnter();
    // The rest of the front end comes in behind the menu, ready before a button leads to it.
    OutScene::decodeAtlasesAhead();
    // The lambda holds a bare this, so the timer must not outlive the layer.
    schedule(
        "opening", [this](float) { openingTick(); }, kOpeningBeat);
}

void MenuLayer::openingTick() {
    // Counting down comes first, so the tests below see the new value. introTicks is not reset
    // when the layer is entered again: a finished count of 0 would go to -1 and stop the timer at
    // once.
    --introTicks;
    // The count passes 1 on a single tick, the one that also places the last hole, so the pop-up
    // is opened once.
    if (introTicks == 1 && progress_.loginRewardTaken == 0)
        showScreen(makeScreen(Screen::LoginReward), kPopupZ);
    if (introTicks >= 1) {
        // The count runs down while the index runs up: 5 gives hole 0, 3 gives hole 2 and 1 gives
        // hole 4.
        const eng::Vec2 at = kOpeningHoles[5 - introTicks];
        if (TX* hole = TX::creatTx(BattleEffectId::kBulletHole, at, 0))
            addChild(hole);
    } else {
        unschedule("opening");
    }
}

void MenuLayer::keyBackClicked() {
    onQuit();
}

void MenuLayer::onQuit() {
    playButtonSound();
    ExitGame();
}

void MenuLayer::onPlay(eng::MenuItem*) {
    playButtonSound();
    replaceScreen(this, CMapLayer::create(progress_), 0);
}

void MenuLayer::onAbout(eng::MenuItem*) {
    playButtonSound();
    replaceScreen(this, MenuAboutLayer::create(progress_), 1);
}

void MenuLayer::onChouJiang(eng::MenuItem*) {
    playButtonSound();
    showScreen(makeScreen(Screen::Record), 1);
}

void MenuLayer::onMusic(eng::MenuItem*) {
    playButtonSound();
    // musicMuted still holds the old state here, so 1 means the music was off and this press turns
    // it on. Flipping the flag first would reverse the two branches.
    if (progress_.musicMuted == 1)
        creatMusic(kMenuTrack);
    else
        eng::AudioEngine::instance().stopBackgroundMusic();
    // Each flag is flipped from its own value, so music and effects move together only when they
    // start out equal.
    progress_.musicMuted = progress_.musicMuted ? 0 : 1;
    progress_.soundMuted = progress_.soundMuted ? 0 : 1;
    saveData(progress_); // a muted game stays muted at the next launch
}
