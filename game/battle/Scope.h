// The sniper scope: an overlay over the zoomed battlefield with the cross-hair at the screen
// centre, the breath bar and the five-round magazine, carrying the touch controls while it is
// shown. It fires the carried weapon (a bullet and some condition per shot, the alert, recoil,
// a cartridge case, the hit test of every enemy, blood, markers and medal badges, as the shot
// rules decide them) and runs the breath model and the combo timeout in both states.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "game/battle/Mission.h"
#include "game/shell/ShellCatcher.h"

namespace eng {
class Sprite;
} // namespace eng

struct RunSettings;
struct SavedProgress;
struct ShotFired;

class MissionScene;
class Hud;
class Battlefield;
class Scope : public eng::Layer, public ShellCatcher {
    // The progress and the run's settings the screen reads and changes; they outlive every screen.
    SavedProgress& progress_;
    RunSettings& settings_;

public:
    // `host`: the mission's host, which owns this layer and outlives it.
    static Scope* create(MissionScene& host, Mission& mission, SavedProgress& progress,
                         RunSettings& settings);
    // The mission this layer shows and plays.
    Mission& mission() const { return *mission_; }
    // The mission's other layers, as its host wires them; each link is cleared when the layer
    // at its end goes, so a null link means that layer is gone (the HUD leaves first).
    Hud* hud() const { return hud_; }
    void connect(Battlefield* battlefield, Hud* hud) {
        battlefield_ = battlefield;
        hud_ = hud;
    }
    void forget(const Battlefield* battlefield) {
        if (battlefield_ == battlefield)
            battlefield_ = nullptr;
    }
    void forget(const Hud* hud) {
        if (hud_ == hud)
            hud_ = nullptr;
    }
    ~Scope() override;
    bool init() override;

    void update(float dt) override;

    // Hold breath (tilt aiming only, while shown).
    virtual void holdBreath();
    // One shot.
    virtual void pressFire();
    // Let breath go (tilt aiming only, while shown).
    virtual void releaseBreath();
    // The badges of the medals a hit raised (bit i for milestone i, as awardMedals gives them),
    // then a save of what the hit changed.
    virtual void showMedals(unsigned raised);

    void shellFlying() override { shellState = kShellFlying; }
    void shellLanded() override { shellState = kShellLanded; }

    // The battlefield point under the cross-hair for a battlefield layer at `fieldPosition`
    // (scale 3.4).
    static eng::Vec2 aimPointOn(eng::Vec2 fieldPosition);
    // The weapon's tier: which cross-hair pictures and firing sound it uses.
    int gunTier() const;

    static constexpr float kBreathLimit = 150;
    static constexpr int kRecoilFrames = 15;
    static constexpr int kMagazineSize = 5;
    static constexpr int kFirstRoundTag = 50;
    static constexpr int kHitMarkTag = 70; // the mark a hit flashes round the cross-hair
    // Shell states.
    static constexpr int kShellReady = 0;
    static constexpr int kShellFlying = 1;
    static constexpr int kShellLanded = 2;

    eng::Sprite* crosshair = nullptr;
    int recoilFrames = 0;
    eng::Sprite* breathBar = nullptr;
    float breathUsed = 0;
    bool breathHeld = false;
    int magazine = 0;
    int shellState = 0;
    bool shotHit = false;

protected:
    Scope(MissionScene& host, Mission& mission, SavedProgress& progress, RunSettings& settings);

private:
    void showCrosshair(bool breathHeldPicture);
    void stepRecoil();
    void stepBreath();
    void refillMagazine();
    void showShot(int gun, const ShotFired& shot);
    void testEnemies(eng::Vec2 aim);
    void showHitMark();
    void openRepairDialog(int gun);
    MissionScene* host_;
    Battlefield* battlefield_ = nullptr;
    Hud* hud_ = nullptr;
    eng::RefPtr<Mission> mission_;
};
