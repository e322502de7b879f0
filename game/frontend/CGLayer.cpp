#include "game/frontend/CGLayer.h"

#include "engine/actions/IntervalActions.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "game/frontend/MenuLayer.h"
#include "game/shell/EffectSprite.h"
#include "game/shell/FrontEndUi.h"
#include "game/shell/Global.h"
#include "game/shell/OutScene.h"
#include "game/shell/RandRange.h"
#include "game/shell/Sound.h"
#include "game/shell/TouchBlocker.h"

namespace {
constexpr float kScriptBeat = 0.5f;
constexpr int kRunningFigure = 2;
constexpr int kShot = 0;
constexpr int kBlood = 1;
constexpr const char* kAtlases[] = {"cgLayer.plist", "cgRoleLayer.plist"};
// The menu's pictures start loading here, 2.5 s before the menu: the intro keeps to its own
// pictures until then, and the menu has its own once it shows (the rest of the front end
// follows behind the menu).
constexpr int kMenuPreloadTick = 10;
} // namespace

CGLayer::CGLayer() {
    g_global()->m_pCGLayer = this;
    frameCache = &eng::SpriteFrameCache::instance();
    // Held while the intro lasts; their decoding starts now, on the loader's worker.
    for (const char* atlas : kAtlases) {
        atlasUses_.emplace_back(atlas);
        frameCache->decodeAhead(atlas);
    }
}

CGLayer::~CGLayer() {
    if (g_global()->m_pCGLayer == this)
        g_global()->m_pCGLayer = nullptr;
}

CGLayer* CGLayer::create() {
    return eng::adoptCreated(new CGLayer, [](CGLayer* l) { return l->init(); });
}

bool CGLayer::init() {
    if (!Layer::init())
        return false;
    // The intro cannot be skipped: every touch ends in the blocker.
    addTouchBlocker(this);
    if (eng::LayerColor* grey = eng::LayerColor::create({136, 136, 136, 255}))
        addChild(grey);
    roleSprite = EffectSprite::creatEffectSprite(frameCache, kRunningFigure, {-130, 150}, 1);
    if (roleSprite)
        addChild(roleSprite);
    logoSprite = placed(pictureFile("opallogo.jpg"), {0, 0}, {0, 0});
    addChild(logoSprite);
    schedule(
        "script", [this](float) { onCreatTx(); }, kScriptBeat);
    return true;
}

void CGLayer::onCreatTx() {
    ++scriptTick;
    // The menu takes them into use in the same frame the intro leaves.
    if (scriptTick == kMenuPreloadTick)
        MenuLayer::decodeOpeningAhead();
    if (scriptTick == 1) {
        logoSprite->setVisible(false);
        if (roleSprite)
            roleSprite->runAction(eng::MoveTo::create(2.0f, {400, 150}));
    } else if (scriptTick >= 2 && scriptTick <= 6) {
        const float x = randRange(300, 700);
        const float y = randRange(10, 100);
        if (EffectSprite* shot = EffectSprite::creatEffectSprite(frameCache, kShot, {x, y}, 1))
            addChild(shot);
    } else if (scriptTick == 7) {
        if (roleSprite)
            roleSprite->runAction(eng::MoveTo::create(1.5f, {980, 150}));
    } else if (scriptTick >= 11 && scriptTick <= 13) {
        const float y = randRange(100, 200);
        if (EffectSprite* blood = EffectSprite::creatEffectSprite(frameCache, kBlood, {800, y}, 1))
            addChild(blood);
    } else if (scriptTick == 14) {
        gSoundCreat("cg_dao_", 1);
    } else if (scriptTick == 15) {
        replaceScreen(this, MenuLayer::create(), 1);
    }
}
