/*
 * Builds the combat record pop-up once, in init, from the saved progress, then waits for its close
 * button. The kill count, the bars and the medals hang from the sliding panel, so that panel must
 * exist before addBar or the other additions to it run. The values are read while building, so a
 * later change of the progress does not show in a pop-up that is already open.
 */
#include "game/rewards/CombatRecord.h"

#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"
#include "game/rewards/PopupParts.h"
#include "game/shell/FrontEndUi.h"
#include "game/shell/Progress.h"
#include "game/shell/Sound.h"

#include <algorithm>
#include <cstdio>

namespace {
constexpr eng::Vec2 kCorner{0, 0};
constexpr eng::Vec2 kHeadShotBarAt{105, 388};
constexpr eng::Vec2 kHitRateBarAt{105, 338};
constexpr eng::Vec2 kKillsAt{110, 292};
constexpr float kKillsScale = 0.56f;
constexpr eng::Vec2 kMedalAt[CombatRecord::kMedals] = {
    {350, 350}, {120, 212}, {350, 212}, {120, 74}, {350, 74}};
constexpr eng::Vec2 kClosePosition{430, 422};
} // namespace

CombatRecord* CombatRecord::create(SavedProgress& progress) {
    return eng::adoptCreated(new CombatRecord(progress), [](CombatRecord* layer) { return layer->init(); });
}

// The division runs in double: 30 of 120 gives 0.25 and a width of 33.75, where an integer
// division would give 0.
float CombatRecord::barWidth(int part, int whole) {
    if (whole == 0)
        return 0;
    // A ratio past 1 (more kills than shots, say) fills the bar and stops: the figure beside it
    // still tells the whole of it, and a longer bar would run across the medals.
    return static_cast<float>(std::min(static_cast<double>(part) / whole, 1.0) * kBarFullWidth);
}

bool CombatRecord::init() {
    if (!Layer::init())
        return false;
    addPopupBackdrop(this);
    panel = addSlidingPanel(this, "sm_bg.png");

    // Only its texture is used: the bars are cut from it.
    eng::SpriteBatchNode* barPicture = eng::SpriteBatchNode::create("right_down.png");
    addChild(barPicture);
    headShotBar =
        addBar(barPicture->texture(), kHeadShotBarAt, barWidth(progress_.headShots, progress_.kills));
    // The hit rate sets kills, not hits, against shots fired.
    hitRateBar =
        addBar(barPicture->texture(), kHitRateBarAt, barWidth(progress_.kills, progress_.shotsFired));

    killLabel = placed(moneyDigits(progress_.kills, kKillsScale), kKillsAt);
    panel->addChild(killLabel);

    for (int i = 0; i < kMedals; ++i) {
        char name[32];
        // Medals are earned in order, so one number tells them all: with progress_.medal at 2, i =
        // 0 and 1 load xz_0_1.png and xz_1_1.png, and the rest load names ending in _0.
        std::snprintf(name, sizeof name, "xz_%d_%d.png", i, i < progress_.medal ? 1 : 0);
        medals[i] = placed(frontEndFrame(name), kMedalAt[i]);
        panel->addChild(medals[i]);
    }

    auto* close =
        placed(frameButton("every_exit.png", "every_exit.png", [this](eng::MenuItem* s) { onClose(s); }),
               kClosePosition, kCorner);
    eng::Menu* menu = eng::Menu::create({close});
    menu->setAnchorPoint({0, 0});
    menu->setPosition({0, 0});
    panel->addChild(menu);
    return true;
}

eng::Sprite* CombatRecord::addBar(eng::Texture2D* texture, eng::Vec2 at, float width) {
    eng::Sprite* trough = placed(frontEndFrame("right_down_1.png"), at, kCorner);
    panel->addChild(trough);
    // The rectangle cuts the left `width` points out of the picture instead of squeezing the whole
    // picture into them. Without a texture an empty sprite takes the bar's place, so the calls
    // below still have a node to work on.
    eng::Sprite* bar =
        texture ? eng::Sprite::createWithTexture(texture, {0, 0, width, kBarHeight}) : eng::Sprite::create();
    placed(bar, {0, 0}, kCorner);
    trough->addChild(bar);
    return bar;
}

void CombatRecord::onClose(eng::MenuItem*) {
    playSound(progress_, "button_", 0);
    // Comes last because removal can destroy this layer, and the sound call still needs progress_.
    removeFromParent(true);
}
