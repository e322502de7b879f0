// The mission HUD: health and equipment bars, the clock, enemies left (or the endless score),
// bullets and med kits, and the shield, pause, ammunition and med-kit buttons. It shows the
// player's health (the mission's) and every frame runs what changes it (the shield's
// regeneration and the med kits, as PlayerRules decide them), the heartbeat, the one-time shield
// hint and the endless score, and it runs the mission's flow: the one-second clock, the first
// mission's help sequence, pausing, the revive offer and the ends that lead to the result screens.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "game/battle/Mission.h"
#include "game/battle/PlayerRules.h"

#include <vector>

namespace eng {
class LabelAtlas;
class Menu;
class MenuItem;
class MenuItemToggle;
class Sprite;
class SpriteBatchNode;
} // namespace eng

class EffectSprite;

struct RunSettings;
struct SavedProgress;

class MissionScene;
class Scope;
class Battlefield;
class Hud : public eng::Layer {
    // The progress and the run's settings the screen reads and changes; they outlive every screen.
    SavedProgress& progress_;
    RunSettings& settings_;

public:
    // `host`: the mission's host, which owns this layer and outlives it.
    static Hud* create(MissionScene& host, Mission& mission, SavedProgress& progress, RunSettings& settings);
    // The mission this layer shows and plays.
    Mission& mission() const { return *mission_; }
    // The mission's other layers, as its host wires them; each link is cleared when the layer
    // at its end goes, so a null link means that layer is gone (the HUD leaves first).
    void connect(Battlefield* battlefield, Scope* scope) {
        battlefield_ = battlefield;
        scope_ = scope;
    }
    void forget(const Battlefield* battlefield) {
        if (battlefield_ == battlefield)
            battlefield_ = nullptr;
    }
    void forget(const Scope* scope) {
        if (scope_ == scope)
            scope_ = nullptr;
    }
    ~Hud() override;
    bool init() override;

    void update(float dt) override;

    // Raises or lowers the shield (closing the scope first).
    virtual void onShield();
    // The revive offer's "revive for 5000" button.
    virtual void onBuyRevive();
    // The revive, once bought: the mission runs again.
    virtual void revive();
    // Buys 20 bullets for the carried weapon at the mission price.
    virtual void onBuyBullets();
    // The revive offer's "give up" button: the result screen.
    virtual void onGiveUp();
    // The one-second clock, which also drives the first mission's help sequence.
    virtual void gameTime(float dt);
    // Uses one med kit (only below full health).
    virtual void onMedKit();
    virtual void onPause();
    virtual void onPlay();
    virtual void onAimingMode();
    virtual void onHelp();
    // Leaves the mission for the mission hub, with no result.
    virtual void onBack();
    virtual void onDeclineGunOffer();
    virtual void onAcceptGunOffer();
    void keyBackClicked() override;

    // The steps of the help sequence, by the clock's count and the aiming mode.
    void runHelpStep(int step);
    // The player has run out of health with no med kit left.
    void endOutOfHealth();
    // Freezes the mission and offers the revive.
    void offerRevive();
    // True while the first mission's demonstration still runs (touches and tilt are ignored).
    bool isHelpRunning() const { return helpStep <= kLastHelpStep; }

    static constexpr int kLastHelpStep = 22;
    // Number-display tags.
    static constexpr int kClockTag = 20;
    static constexpr int kBulletsTag = 65;
    static constexpr int kMedKitsTag = 66;
    static constexpr int kEnemiesTag = 67;
    static constexpr float kBarWidth = 57;
    static constexpr float kBarHeight = 12;
    static constexpr int kRevivePrice = ::kRevivePrice;

    eng::Sprite* shieldSprite = nullptr;
    int shieldTicks = 0;
    int heartbeatTicks = 0;
    eng::SpriteBatchNode* barBatch = nullptr;
    eng::Sprite* healthBar = nullptr;
    eng::Sprite* equipBar = nullptr;
    eng::Menu* hudMenu = nullptr;
    eng::MenuItemToggle* shieldToggle = nullptr;
    // The buttons the desktop's keys press (with shieldToggle).
    eng::MenuItem* pauseItem = nullptr;
    eng::MenuItem* medKitItem = nullptr;
    eng::Node* pausePanel = nullptr;
    eng::Node* revivePanel = nullptr;
    eng::Node* gunOffer = nullptr;
    eng::RefPtr<EffectSprite> helpArrow;
    eng::LabelAtlas* scoreLabel = nullptr;
    int helpStep = 0;

protected:
    Hud(MissionScene& host, Mission& mission, SavedProgress& progress, RunSettings& settings);

private:
    void buildHud();
    void buildBars();
    void buildNumbers();
    void buildPausePanel();
    void buildRevivePanel();
    void buildScorePanel();
    void updateEndlessScore();
    void regenerateBehindShield();
    void showHealth();
    void checkClock();
    void showEquipment();
    void tickClock();
    void showArrow(eng::Vec2 at);
    void hideArrow();
    void removeArrow();
    void toast(int message);
    void moveBattlefieldBy(eng::Vec2 delta, float seconds);
    // The first mission's help, step by step (HudFlow.cpp), and what its steps do.
    struct HelpAction;
    static const std::vector<HelpAction>& slideHelp();
    static const std::vector<HelpAction>& tiltHelp();
    void showFirstHelpArrow();
    void openScopeAt(eng::Vec2 at);
    void openScopeWithoutArrow(eng::Vec2 at);
    void pointAtTarget(eng::Vec2 at);
    void pointAt(eng::Vec2 at, int message);
    void fireDemonstrationShot();
    // Freezes the mission, puts up a result screen and removes the HUD.
    void finishWithResult(bool success);
    MissionScene* host_;
    Battlefield* battlefield_ = nullptr;
    Scope* scope_ = nullptr;
    eng::RefPtr<Mission> mission_;
};
