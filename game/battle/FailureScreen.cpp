/*
 * Shows the lost-mission screen: a dimming layer, then the title, then two buttons that lead to
 * the map or the hub. Both handlers take the same path, a click sound, the switch to the chosen
 * front-end screen, then the removal of this screen. The saved progress and run settings are only
 * passed on to those calls.
 */
#include "game/battle/FailureScreen.h"

#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "game/battle/BattleLinks.h"
#include "game/shell/Sound.h"

FailureScreen* FailureScreen::create(SavedProgress& progress, RunSettings& settings) {
    return eng::adoptCreated(new FailureScreen(progress, settings),
                             [](FailureScreen* l) { return l->init(); });
}

bool FailureScreen::init() {
    if (!Layer::init())
        return false;
    openScreen();
    if (eng::LayerColor* dim = eng::LayerColor::create({19, 30, 41, 160})) {
        dim->setAnchorPoint({0, 0});
        dim->setPosition({0, 0});
        addChild(dim);
    }
    addChild(landTitle("gameover.png", {400, 250}, "fail_"));
    eng::Menu* menu = eng::Menu::create({
        bottomButton("bank_level.png", "bank_level_1.png", [this] { onBack(); }, {250, 110}),
        bottomButton("o_fc.png", "o_fc_1.png", [this] { onRetry(); }, {550, 110}),
    });
    menu->setPosition({0, 0});
    addChild(menu);
    scheduleUpdate();
    return true;
}

void FailureScreen::onBack() {
    playSound(progress_, "button_", 0);
    leaveMissionTo(progress_, settings_, FrontEndScreen::Map);
    // Removal comes last because it can release the last reference to this screen, and the calls
    // above still read its members.
    removeFromParent(true);
}

void FailureScreen::onRetry() {
    playSound(progress_, "button_", 0);
    leaveMissionTo(progress_, settings_, FrontEndScreen::Hub);
    removeFromParent(true);
}
