// One figure on the battlefield: a soldier in one of three looks, or a hostage. It plays its
// sprite file's actions, runs a frame-counted behaviour (stand, fire, walk, die), shoots at the
// player once the battlefield is alerted, answers the scope's hit test against the boxes of the
// frame it shows, and leaves the battlefield when its death animation has played.
//
// The node itself stays at the battlefield's origin with scale 1; only the sprite is placed,
// scaled and moved, so the sprite's collision boxes are in battlefield coordinates.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "game/battle/Mission.h"

class EnemyHealthBar;
class SPX_Sprite;

struct RunSettings;
struct SavedProgress;
class Battlefield;
class Enemy : public eng::Node {
    // What the enemy's hits wear and its death counts, and the run it fights in.
    SavedProgress& progress_;
    RunSettings& settings_;

public:
    // Kinds 1, 2, 3 are soldiers; 111, 222, 333 the same soldiers in their second posture; 4 the
    // hostage. Null when the figure's sprite file cannot be loaded.
    // It stands on `battlefield`, which holds it while it lives, and plays in its mission.
    static Enemy* createEnemy(Battlefield& battlefield, int kind, eng::Vec2 position, float scale, int slot);
    bool initEnemy(int kind, eng::Vec2 position, float scale, int slot);

    // Whether the scope's aim point lies in collision box `box` (0 the head, 1 to 3 the body)
    // of the frame the sprite shows now.
    virtual bool isHit(int box);
    // One attempt to shoot the player; made every frame of the fire action.
    virtual void tryFire();
    // Whether p lies in the rectangle with corner (x, y) and the given size, edges included.
    static bool rectContains(int x, int y, int width, int height, eng::Vec2 p);

    // The per-frame behaviour.
    void update(float dt) override;
    // After a hit it stood through: the bar over its head shows the hit points left.
    void showRemainingHealth();

    int actionBase() const { return 4 * posture; }
    bool isHostage() const { return kind == kHostageKind; }
    bool isDying() const { return action == actionBase() + kDie; }

    static constexpr int kHostageKind = 4;
    // Actions of a posture, from its actionBase.
    static constexpr int kStand = 0;
    static constexpr int kFire = 1;
    static constexpr int kDie = 2;
    static constexpr int kMove = 3;

    SPX_Sprite* sprite = nullptr;
    int idleFrames = 0;
    int action = 0;
    int hitPoints = 0;
    int kind = 0;
    int timer = 0;
    int posture = 0;
    float scale = 0;
    int walkCount = 0;
    int slot = 0;
    int fullHitPoints = 0;               // as it was made
    EnemyHealthBar* healthBar = nullptr; // a child, made by the first hit it stands through

protected:
    explicit Enemy(Battlefield& battlefield);

private:
    void decide();
    void setSpriteAction(int newAction);
    void walk();
    void onDeathAnimationEnd();
    void freeHostagesOfSlot();
    void takeHit();
    void placeHealthBar();
    Battlefield* battlefield_;
    eng::RefPtr<Mission> mission_;
};
