// The battlefield: the map picture with the enemies standing on it, shown at 0.8 so that its
// 1000 x 600 points fill the screen. It spawns and depth-sorts the enemies, flashes red when the
// player is hit and white after a head-shot kill, and declares the mission won once every
// soldier has been spawned and killed. It is also the picture the scope shows: a touch zooms it
// to 3.4 around the touched point and opens the scope view, after which tilt or the slide
// control moves it under the fixed cross-hair.
//
// The layer scales about its origin, so battlefield point p shows at position + p x scale.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "game/battle/Mission.h"
#include "game/battle/SpawnPointTable.h"

#include <array>
#include <vector>

namespace eng {
class LayerColor;
class Sprite;
class SpriteFrameCache;
} // namespace eng

class Enemy;
class BreathButton;
class SlideControl;
class FireButton;

struct RunSettings;
struct SavedProgress;

class MissionScene;
class Hud;
class Scope;
class Battlefield : public eng::Layer {
    // The progress and the run's settings the screen reads and changes; they outlive every screen.
    SavedProgress& progress_;
    RunSettings& settings_;

public:
    // `host`: the mission's host, which owns this layer and outlives it.
    static Battlefield* create(MissionScene& host, Mission& mission, SavedProgress& progress,
                               RunSettings& settings);
    // The mission this layer shows and plays.
    Mission& mission() const { return *mission_; }
    // The progress the mission's enemies wear and count into.
    SavedProgress& progress() const { return progress_; }
    RunSettings& settings() const { return settings_; }
    // The mission's other layers, as its host wires them; each link is cleared when the layer
    // at its end goes, so a null link means that layer is gone (the HUD leaves first).
    Scope* scope() const { return scope_; }
    Hud* hud() const { return hud_; }
    void connect(Scope* scope, Hud* hud) {
        scope_ = scope;
        hud_ = hud;
    }
    void forget(const Scope* scope) {
        if (scope_ == scope)
            scope_ = nullptr;
    }
    void forget(const Hud* hud) {
        if (hud_ == hud)
            hud_ = nullptr;
    }
    ~Battlefield() override;
    // The set-up: picture, flashes, the first enemies, input and the per-frame step.
    bool init() override;

    // Spawns at most one soldier (and sometimes a hostage beside it), then re-sorts the depth.
    virtual void spawnNext();
    // Gives each enemy the z-order 480 - its y, so nearer (lower) figures draw over farther ones.
    virtual void sortByDepth();
    // Sorts the enemy list by the figures' y, lowest first.
    virtual void sortEnemies();
    // Keeps the zoomed picture over the screen.
    virtual void onScreen();
    // Back to the overview: controls removed, scale 0.8 at (0, 0), scope view hidden.
    virtual void lowerScope();
    // The radio voice lines, one every 50 s, four in all.
    virtual void playRadioVoice();
    virtual bool isGenerated(int slot);
    // A touch at a screen point: opens the scope centred there, or closes an open one.
    virtual void raiseScope(eng::Vec2 point);

    std::vector<eng::RefPtr<Enemy>>& enemyList() { return enemies; }
    const std::vector<eng::RefPtr<Enemy>>& enemyList() const { return enemies; }
    // Takes an enemy off the list and the battlefield, with clean-up.
    void removeEnemy(Enemy* enemy);
    bool isScopeOpen() const;
    // The map of the mission in progress (picture and spawn points).
    static int mapIndex(int level);

    void update(float dt) override;
    void touchesBegan(const std::vector<eng::Touch*>& touches) override;
    void didAccelerate(const eng::Acceleration& reading) override;

    static constexpr float kOverviewScale = 0.8f;
    static constexpr float kScopeScale = 3.4f;
    static constexpr float kFieldWidth = 1000;
    static constexpr float kFieldHeight = 600;

    eng::SpriteFrameCache* frameCache = nullptr;
    std::vector<eng::RefPtr<Enemy>> enemies;
    eng::LayerColor* hitFlash = nullptr;
    eng::LayerColor* killFlash = nullptr;
    std::array<int, kSpawnSlots> slotOwner{};
    int spawnTimer = 0;
    bool successLoadedAhead = false; // the success screen's pictures asked for as the last soldier fell
    int voiceCount = 0;
    eng::Sprite* background = nullptr;
    float tiltX = 0, tiltY = 0;
    float tiltBaseY = 0;
    eng::RefPtr<FireButton> fireButton;
    eng::RefPtr<BreathButton> breathButton;
    eng::RefPtr<SlideControl> slideControl;
    // The slide control's hint, on the mission host while it fades; it goes with the control.
    eng::RefPtr<eng::Node> slideHint;

protected:
    Battlefield(MissionScene& host, Mission& mission, SavedProgress& progress, RunSettings& settings);

private:
    // Makes one enemy, puts it on the battlefield and the list; false when it could not be made.
    bool spawnEnemy(int kind, eng::Vec2 at, float scale, int slot, int zOrder);
    void spawnFirstMissionPair();
    void checkWin();
    void moveWithTilt();
    bool helpSequenceOver() const;
    MissionScene* host_;
    Scope* scope_ = nullptr;
    Hud* hud_ = nullptr;
    eng::RefPtr<Mission> mission_;
};
