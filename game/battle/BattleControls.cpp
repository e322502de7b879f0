/*
 * Tells the engine where to press for each named mission action. Each finder looks up the running
 * battlefield and its HUD again when it is called, so the registration holds no pointers and
 * carries over from one mission to the next. Without a mission the finders give no control.
 */
#include "game/battle/BattleControls.h"

#include "engine/controls/ControlTargets.h"
#include "engine/scene/MenuItemToggle.h"
#include "game/battle/Battlefield.h"
#include "game/battle/BreathButton.h"
#include "game/battle/FireButton.h"
#include "game/battle/Hud.h"
#include "game/battle/MissionLayers.h"
#include "game/battle/Scope.h"

namespace {

// Where a finger raises the scope: the middle of the screen, so it opens on what is in view.
constexpr eng::Vec2 kScreenCentre{400, 240};
// The pause panel's resume button.
constexpr eng::Vec2 kResumeButton{400, 340};

// Null both without a running battlefield and while the field has no HUD, so callers test one
// pointer.
Hud* hud() {
    Battlefield* field = runningBattlefield();
    return field ? field->hud() : nullptr;
}

} // namespace

void registerBattleControls() {
    eng::setControlFinder("fire", [] {
        Battlefield* field = runningBattlefield();
        return eng::controlAtCentre(field ? field->fireButton.get() : nullptr);
    });
    eng::setControlFinder("breath", [] {
        Battlefield* field = runningBattlefield();
        return eng::controlAtCentre(field ? field->breathButton.get() : nullptr);
    });
    eng::setControlFinder("shield",
                          [] { return eng::controlAtCentre(hud() ? hud()->shieldToggle : nullptr); });
    eng::setControlFinder("medkit", [] { return eng::controlAtCentre(hud() ? hud()->medKitItem : nullptr); });
    eng::setControlFinder("pause", [] {
        Hud* layer = hud();
        if (!layer)
            return eng::controlAtCentre(nullptr);
        // The same action pauses and resumes: while the panel shows, the press goes to a fixed
        // point on it instead of to the pause button.
        if (layer->pausePanel && layer->pausePanel->isVisible())
            return std::optional<eng::ControlTarget>({layer->pausePanel, kResumeButton});
        return eng::controlAtCentre(layer->pauseItem);
    });
    eng::setControlFinder("scope", []() -> std::optional<eng::ControlTarget> {
        Battlefield* field = runningBattlefield();
        // With the scope already open, a press on the field would lower it, so no target is
        // offered.
        if (!field || field->isScopeOpen())
            return std::nullopt;
        return eng::ControlTarget{field, kScreenCentre};
    });
}
