/*
 * Shows a choice of two aiming modes over a dimmed background and applies the pick. init builds
 * the two buttons, and both lead to choose, which stores the mode in the saved progress, sets the
 * battlefield's accelerometer to match and takes the layer away.
 */
#include "game/battle/ModeLayer.h"

#include "engine/core/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "game/battle/ScreenLayer.h"
#include "game/shell/Global.h"
#include "game/shell/Progress.h"
#include "game/shell/RunState.h"
#include "game/shell/Sound.h"
#include "game/shell/ThumbSize.h"
#include "game/shell/TouchBlocker.h"

namespace {
constexpr float kBlockerScale = 2000;
constexpr uint8_t kDimOpacity = 160;
} // namespace

ModeLayer::~ModeLayer() = default;

ModeLayer* ModeLayer::create(ScreenLayer* battlefield, SavedProgress& progress) {
    return eng::adoptCreated(new ModeLayer(battlefield, progress), [](ModeLayer* l) { return l->init(); });
}

bool ModeLayer::init() {
    if (!Layer::init())
        return false;
    addTouchBlocker(this, kBlockerScale);
    if (eng::LayerColor* dim = eng::LayerColor::create({0, 0, 0, kDimOpacity})) {
        dim->setAnchorPoint({0, 0});
        dim->setPosition({0, 0});
        addChild(dim);
    }
    modeBack = eng::Sprite::createWithSpriteFrameName("oper_bg.png");
    if (modeBack) {
        modeBack->setAnchorPoint({0.5f, 0.5f});
        modeBack->setPosition({400, 240});
        addChild(modeBack);
    }
    tiltItem = thumbSized(eng::MenuItemImage::createWithFrameNames("mode_0.png", "mode_0.png",
                                                                   [this](eng::MenuItem*) { setZhong(); }));
    slideItem = thumbSized(eng::MenuItemImage::createWithFrameNames("mode_1.png", "mode_1.png",
                                                                    [this](eng::MenuItem*) { setHua(); }));
    // The layer covers the screen with a touch blocker, so without both buttons it is not shown at
    // all rather than leave the player short of a choice.
    if (!tiltItem || !slideItem)
        return false;
    // With the menu at the origin, the buttons stand 100 to either side of the background
    // picture's centre at x 400.
    tiltItem->setPosition({300, 240});
    slideItem->setPosition({500, 240});
    eng::Menu* menu = eng::Menu::create({tiltItem, slideItem});
    if (!menu)
        return false;
    menu->setPosition({0, 0});
    addChild(menu);
    return true;
}

void ModeLayer::setZhong() {
    choose(kTilt);
}

void ModeLayer::setHua() {
    choose(kSlide);
}

void ModeLayer::choose(int mode) {
    // The flag is for an opener whose own pause must outlast the choice; otherwise picking a mode
    // sets the director running again.
    if (!keepsPause)
        eng::Director::instance().resume();
    gSoundCreat("button_", 0);
    progress_.aimMode = mode;
    saveData(progress_); // the next launch aims the same way
    // Tilt input is switched on for tilting alone. Without a battlefield the mode is still saved.
    if (ScreenLayer* battlefield = battlefield_)
        battlefield->setAccelerometerEnabled(mode == kTilt);
    // Kept last: this may destroy the layer, so no member may be used after it.
    removeFromParent(true);
}
