/*
 * Plays through a short scene with graphics on, saving a picture of the battlefield, the open
 * scope and the shot, and printing each enemy's state and hit boxes. It asserts nothing; the
 * output is there to be looked at.
 */
#include "BattleFixture.h"
#include <cstdio>
namespace {
class ZzScratch : public BattleFixture {
protected:
    // The flag is set before the base SetUp runs, so it is in force while the fixture is built.
    void SetUp() override { withGraphics = true; BattleFixture::SetUp(); }
};
TEST_F(ZzScratch, Shots) {
    startMission(4, 1, 0);
    step(30);
    screenshot("/tmp/battle_overview.png");
    for (Enemy* e : enemies()) {
        std::printf("enemy kind %d posture %d pos %.1f %.1f scale %.2f actions %d boxes %d z %d\n", e->kind, e->posture,
                    e->sprite->positionX(), e->sprite->positionY(), e->scale, e->sprite->GetActionCount(),
                    e->sprite->GetFrameCollideCount(), e->zOrder());
        for (int b = 0; b < e->sprite->GetFrameCollideCount(); ++b) {
            eng::Rect r = e->sprite->GetFrameCollideFromIndex(b);
            std::printf("   box %d: %.1f %.1f %.1f %.1f\n", b, r.origin.x, r.origin.y, r.size.width, r.size.height);
        }
    }
    Enemy* e = enemies().front();
    aimAt(boxCentre(e, 0));
    step(2);
    screenshot("/tmp/battle_scope.png");
    scope()->bt_FireDown();
    step(3);
    screenshot("/tmp/battle_fire.png");
    std::printf("hp %d\n", e->hitPoints);
}
} // namespace
