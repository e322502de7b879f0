/*
 * Builds a dimmed panel with two picture buttons, one for each way of aiming, and applies the
 * choice. Both buttons end in choose, which resumes the game unless the pause panel is underneath,
 * saves the mode, switches the battlefield's tilt input and removes the layer.
 */
#include "game/battle/AimingModeChooser.h"

#include "engine/core/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "game/battle/Battlefield.h"
#include "game/shell/Progress.h"
#include "game/shell/Sound.h"
#include "game/shell/ThumbSize.h"
#include "game/shell/TouchBlocker.h"

namespace {
constexpr float kBlockerScale = 2000;
constexpr uint8_t kDimOpacity = 160;
} // namespace

AimingModeChooser::~AimingModeChooser() = default;

AimingModeChooser* AimingModeChooser::create(Battlefield* battlefield, SavedProgress& progress) {
    return eng::adoptCreated(new AimingModeChooser(battlefield, progress),
                             [](AimingModeChooser* l) { return l->init(); });
}

bool AimingModeChooser::init() {
    if (!Layer::init())
        return false;
    addTouchBlocker(this, kBlockerScale);
    if (eng::LayerColor* dim = eng::LayerColor::create({0, 0, 0, kDimOpacity})) {
        dim->setAnchorPoint({0, 0});
        dim->setPosition({0, 0});
        addChild(dim);
    }
    panelSprite = eng::Sprite::createWithSpriteFrameName("oper_bg.png");
    if (panelSprite) {
        panelSprite->setAnchorPoint({0.5f, 0.5f});
        panelSprite->setPosition({400, 240});
        addChild(panelSprite);
    }
    tiltItem = thumbSized(eng::MenuItemImage::createWithFrameNames("mode_0.png", "mode_0.png",
                                                                   [this](eng::MenuItem*) { chooseTilt(); }));
    slideItem = thumbSized(eng::MenuItemImage::createWithFrameNames(
        "mode_1.png", "mode_1.png", [this](eng::MenuItem*) { chooseSlide(); }));
    // The chooser closes only through a choice, so it is not made at all unless both buttons
    // exist.
    if (!tiltItem || !slideItem)
        return false;
    tiltItem->setPosition({300, 240});
    slideItem->setPosition({500, 240});
    eng::Menu* menu = eng::Menu::create({tiltItem, slideItem});
    if (!menu)
        return false;
    // With the menu at the origin, the item positions count from the layer's corner: 300 and 500
    // lie 100 points either side of the panel's centre at 400.
    menu->setPosition({0, 0});
    addChild(menu);
    return true;
}

void AimingModeChooser::chooseTilt() {
    choose(kTilt);
}

void AimingModeChooser::chooseSlide() {
    choose(kSlide);
}

void AimingModeChooser::choose(int mode) {
    // keepsPause must be set before a button is pressed, since it is read only here.
    if (!keepsPause)
        eng::Director::instance().resume();
    playSound(progress_, "button_", 0);
    progress_.aimMode = mode;
    saveData(progress_); // the next launch aims the same way
    if (Battlefield* battlefield = battlefield_)
        battlefield->setAccelerometerEnabled(mode == kTilt);
    // This can release the last reference to the chooser, so it stays the last step and no member
    // is touched after it.
    removeFromParent(true);
}
