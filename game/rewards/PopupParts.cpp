/*
 * Supplies the backdrop and the moving panel that reward pop-ups share; a pop-up adds the backdrop
 * first, because both are added without a z of their own and the panel has to draw over the shade.
 */
#include "game/rewards/PopupParts.h"

#include "engine/actions/IntervalActions.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "game/shell/FrontEndUi.h"
#include "game/shell/TouchBlocker.h"

namespace {
constexpr float kShieldScale = 2000;
constexpr uint8_t kShadeAlpha = 160;
constexpr eng::Vec2 kPanelStart{-300, 240};
constexpr eng::Vec2 kPanelEnd{250, 240};
constexpr float kSlideSeconds = 0.8f;
} // namespace

void addPopupBackdrop(eng::Layer* popup) {
    addTouchBlocker(popup, kShieldScale);
    eng::LayerColor* shade = eng::LayerColor::create({0, 0, 0, kShadeAlpha});
    shade->setAnchorPoint({0, 0});
    shade->setPosition({0, 0});
    popup->addChild(shade);
}

eng::Sprite* addSlidingPanel(eng::Layer* popup, std::string_view frameName) {
    eng::Sprite* panel = placed(frontEndFrame(frameName), kPanelStart);
    popup->addChild(panel);
    // The panel is returned at the start of its 550-point slide, and children placed on it ride in
    // with it.
    panel->runAction(eng::MoveTo::create(kSlideSeconds, kPanelEnd));
    return panel;
}
