/*
 * Sets up the front-end host, from its slot in the registry to its atlases, music and money panel.
 * Two repeating timers then do the ongoing work: one looks for store trouble to report, the other
 * copies the balance into the label.
 */
#include "game/shell/OutScene.h"

#include "engine/assets/SpriteFrameCache.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Sprite.h"
#include "game/shell/Global.h"
#include "game/shell/Progress.h"
#include "game/shell/RunState.h"
#include "game/shell/Sound.h"
#include "game/shell/StoreNotices.h"

#include <string>

namespace {
// The balance is redrawn on this beat, so a change shows within it without any call.
constexpr float kMoneyRefreshSeconds = 0.3f;
constexpr int kMenuTrack = 2;
} // namespace

OutScene::OutScene() {
    // Set in the constructor, so the slot is already filled while init runs.
    g_global()->m_pOutScene = this;
}

OutScene::~OutScene() {
    // Children go while this object's own members still exist, before the base destructor runs.
    removeAllChildren(true);
}

OutScene* OutScene::create() {
    return eng::adoptCreated(new OutScene, [](OutScene* s) { return s->init(); });
}

bool OutScene::init() {
    if (!Scene::init())
        return false;
    frameCache = &eng::SpriteFrameCache::instance();
    // Loaded before the money panel is built, because the panel looks its picture up by frame
    // name.
    frameCache->addSpriteFramesWithFile("outFram.plist");
    frameCache->addSpriteFramesWithFile("outTwo.plist");
    if (MOUNT_MUSIC != 1)
        creatMusic(kMenuTrack);
    buildMoneyPanel();
    schedule(
        "store", [this](float) { tellStoreTrouble(this); }, kStoreTroubleBeatSeconds);
    return true;
}

void OutScene::buildMoneyPanel() {
    if (eng::Sprite* panel = eng::Sprite::createWithSpriteFrameName("ui_money_bg.png")) {
        panel->setPosition({680, 455});
        addChild(panel, 1);
    }
    moneyLabel = eng::LabelAtlas::create("0", "fps_images.png", 23, 32, '0');
    // Leaving here also skips the timer below, whose callback uses the label without a null check.
    if (!moneyLabel)
        return;
    moneyLabel->setScale(0.65f);
    moneyLabel->setAnchorPoint({0, 0});
    moneyLabel->setPosition({630, 440});
    addChild(moneyLabel, 1);
    schedule(
        "money", [this](float) { moneyLabel->setString(std::to_string(GameMoney)); }, kMoneyRefreshSeconds);
}
