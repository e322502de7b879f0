/*
 * Fills the wait before a mission with two purchase offers while the mission's pictures are
 * preloaded. init fixes suggestedGun and suggestedEquip once, and the pictures, prices, buy
 * buttons and dialogs all read those two fields, so they agree with each other. update counts
 * frames and swaps the spinner for the enter button at kLoaderFrames. onGo then leaves for the
 * mission, or for HelpPages when level 0 has no stars yet.
 */
#include "game/frontend/GearCheck.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/core/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/frontend/HelpPages.h"
#include "game/shell/Dialog.h"
#include "game/shell/FrontEndScene.h"
#include "game/shell/FrontEndUi.h"
#include "game/shell/GameIds.h"
#include "game/shell/GameMessages.h"
#include "game/shell/GameTables.h"
#include "game/shell/MissionName.h"
#include "game/shell/MissionScene.h"
#include "game/shell/Progress.h"
#include "game/shell/RunSettings.h"
#include "game/shell/Sound.h"
#include "game/shell/TextConvert.h"
#include "game/shell/TouchBlocker.h"

#include <algorithm>
#include <cstdio>

namespace {
// Highest gun and equipment indices, both inclusive. The suggest functions also return them when
// nothing else qualifies, even if that item is already owned.
constexpr int kBestGun = 9;
constexpr int kBestEquip = 3;
constexpr float kOfferScale = 0.7f;
constexpr float kPriceScale = 0.45f;
constexpr int kFirstEquipText = 22;

// The buy buttons pulse between 0.65 and 0.75 of their size.
void pulse(eng::Node* button) {
    // ScaleTo goes to an absolute scale, so the scale set on the button beforehand is only where
    // the first half-second step starts. One full pulse takes a second.
    button->runAction(eng::RepeatForever::create(
        eng::Sequence::create({eng::ScaleTo::create(0.5f, 0.65f), eng::ScaleTo::create(0.5f, 0.75f)})));
}

// What the mission draws from its first frame, decoded on the loader's worker while the spinner
// turns, so that entering the mission waits for no picture.
void preloadMission(int carriedGun, int level) {
    eng::SpriteFrameCache& frames = eng::SpriteFrameCache::instance();
    frames.preloadSpriteFrames("inFram.plist");
    // The battlefield's atlas without the scopes of the other guns' tiers, which have pages of
    // their own.
    char scope[32];
    // The carried gun's tier picks the scope page: tier 2 gives game_ui_scope_2.png. snprintf cuts
    // the name to the buffer and always ends it with a null.
    std::snprintf(scope, sizeof scope, "game_ui_scope_%d.png", g_GunTable[carriedGun][GUN_TIER]);
    // The casts give the braced list a single element type; a string literal and a char array
    // would otherwise deduce const char* and char*, which does not compile.
    for (const char* page : {"game_ui.png", static_cast<const char*>(scope)})
        frames.preloadSpriteFrames("game_ui.plist", page);
    char battlefield[32];
    std::snprintf(battlefield, sizeof battlefield, "bg_%d.jpg", g_LevelTable[level][LEVEL_MAP]);
    for (const char* picture :
         {static_cast<const char*>(battlefield), "futura-48.png", "arial-unicode-26.png"})
        eng::TextureCache::instance().preloadImage(picture);
}

eng::Sprite* offerPicture(const std::string& frame, eng::Vec2 at) {
    eng::Sprite* picture = placed(frontEndFrame(frame), at);
    picture->setScale(kOfferScale);
    return picture;
}
} // namespace

GearCheck::GearCheck(SavedProgress& progress, RunSettings& settings)
    : progress_(progress), settings_(settings) {
    // A buy confirmed from here equips the item instead of rebuilding a shop.
    settings_.shopOpener = 1;
}

GearCheck::~GearCheck() {}

GearCheck* GearCheck::create(SavedProgress& progress, RunSettings& settings) {
    return eng::adoptCreated(new GearCheck(progress, settings), [](GearCheck* l) { return l->init(); });
}

// Looks upward from the carried gun for the first one that has a price and is not owned. Later
// levels raise the starting point, so weak guns are passed over: gun 1 at level 7 starts from 3,
// which makes gun 4 the first candidate, and at level 9 the first candidate is 6. From level 12 on
// the answer is kBestGun whatever is carried.
int GearCheck::suggestGun(const SavedProgress& progress, int gun, int level) {
    if (gun >= kBestGun || level >= 12)
        return kBestGun;
    int start = gun;
    if (level >= 9)
        start = std::max(gun, 5);
    else if (level >= 6)
        start = std::max(gun, 3);
    for (int j = start; j < kBestGun; ++j) {
        const int next = j + 1;
        if (next == kBestGun && progress.gunOwnership[kBestGun] != 0)
            return kBestGun;
        // A price of zero or less keeps a gun from being offered, even when it is not owned.
        if (g_GunTable[next][GUN_PRICE] > 0 && progress.gunOwnership[next] == 0)
            return next;
    }
    return kBestGun;
}

// Same search as suggestGun without the level. With nothing worn, equip is -1 and the first
// candidate is piece 0; with piece 0 worn and piece 1 owned, a priced and unowned piece 2 is the
// answer.
int GearCheck::suggestEquip(const SavedProgress& progress, int equip) {
    if (equip >= kBestEquip)
        return kBestEquip;
    for (int n = equip; n < kBestEquip; ++n) {
        const int next = n + 1;
        if (next == kBestEquip && progress.equipmentOwnership[kBestEquip] != 0)
            return kBestEquip;
        if (g_EquipTable[next][EQUIP_PRICE] > 0 && progress.equipmentOwnership[next] == 0)
            return next;
    }
    return kBestEquip;
}

bool GearCheck::init() {
    if (!Layer::init())
        return false;
    // Must come before buildOffers, which uses both results as table indices.
    suggestedGun = suggestGun(progress_, progress_.carriedGun, settings_.level);
    suggestedEquip = suggestEquip(progress_, progress_.wornEquipment);

    // Nothing beneath the loader can be touched: the way out is the mission.
    addTouchBlocker(this);
    addChild(placed(pictureFile("shop_bg_0.jpg"), {0, 0}, {0, 0}));
    addChild(eng::LayerColor::create({0, 0, 0, 160}));
    eng::Sprite* top = placed(frontEndFrame("load_top_bg.png"), {400, 300});
    top->setScale(0.8f);
    addChild(top);
    addChild(placed(frontEndFrame("loading_str.png"), {400, 400}));
    addMissionName(this, settings_.level, {400, 452}, 22);
    buildOffers();

    spinner = placed(frontEndFrame("loading.png"), {400, 70});
    addChild(spinner);
    // 5000 degrees in 10 seconds is 500 degrees a second. The action outlasts the 170-frame wait
    // at ordinary frame rates, so the spinner is still turning when update hides it.
    spinner->runAction(eng::RotateBy::create(10.0f, 5000.0f));
    // Starts the calls to update, and with them the frame count that brings up the enter button.
    scheduleUpdate();
    preloadMission(progress_.carriedGun, settings_.level);
    return true;
}

void GearCheck::onEnter() {
    Layer::onEnter();
    // The way out is the mission: what this screen does not show of the front end's atlases
    // makes room for the mission's.
    if (FrontEndScene* host = hostOf(this))
        host->releaseAtlases();
}

void GearCheck::buildOffers() {
    addChild(offerPicture(indexedName("u_gun_%d.png", suggestedGun), {200, 300}));
    addChild(offerPicture("ui_ico_money.png", {86, 245}));
    addChild(
        placed(moneyDigits(g_GunTable[suggestedGun][GUN_PRICE], kPriceScale), {115, 240}, kDigitsAfterSign));
    gunBuyButton = placed(
        frameButton("buy_bt_1.png", "buy_bt_1.png", [this](eng::MenuItem* s) { onBuyGun(s); }), {300, 250});
    gunBuyButton->setScale(kOfferScale);
    pulse(gunBuyButton);
    // An owned gun keeps its picture and price on screen but loses its buy button. This happens
    // when suggestGun falls back to an owned kBestGun.
    gunBuyButton->setVisible(progress_.gunOwnership[suggestedGun] == 0);

    addChild(offerPicture(indexedName("fly_%d.png", suggestedEquip), {580, 300}));
    addChild(offerPicture("ui_ico_money.png", {460, 245}));
    addChild(placed(moneyDigits(g_EquipTable[suggestedEquip][EQUIP_PRICE], kPriceScale), {490, 240},
                    kDigitsAfterSign));
    equipBuyButton = placed(
        frameButton("buy_bt_1.png", "buy_bt_1.png", [this](eng::MenuItem* s) { onBuyEquip(s); }), {680, 250});
    equipBuyButton->setScale(kOfferScale);
    pulse(equipBuyButton);
    // Any non-zero ownership hides the button, so a piece that is owned but not worn cannot be
    // bought twice from here.
    equipBuyButton->setVisible(progress_.equipmentOwnership[suggestedEquip] == 0);

    addChild(eng::Menu::create({gunBuyButton, equipBuyButton}));
}

void GearCheck::update(float) {
    ++frameCount;
    // The test is for equality because the counter keeps rising afterwards; a "greater or equal"
    // test would add another enter menu every frame. The wait is counted in frames, about 2.8
    // seconds at 60 frames a second, and does not ask whether the preloading has finished.
    if (frameCount != kLoaderFrames)
        return;
    spinner->setVisible(false);
    auto* enter =
        placed(frameButton("m_entr.png", "m_entr_1.png", [this](eng::MenuItem* s) { onGo(s); }), {400, 80});
    addChild(eng::Menu::create({enter}));
}

// Nothing is paid here. The dialog id carries the gun, as kBuyGunFirst plus its index, so the
// answer to the dialog can tell which gun was meant.
void GearCheck::onBuyGun(eng::MenuItem*) {
    playButtonSound(progress_);
    showDialog(hostOf(this), progress_, settings_,
               g_sMessage[45] + toText(g_GunTable[suggestedGun][GUN_PRICE]),
               DialogId::kBuyGunFirst + suggestedGun);
}

void GearCheck::onBuyEquip(eng::MenuItem*) {
    playButtonSound(progress_);
    showDialog(hostOf(this), progress_, settings_, g_sMessage[kFirstEquipText + suggestedEquip],
               DialogId::kBuyEquipFirst + suggestedEquip);
}

void GearCheck::onGo(eng::MenuItem*) {
    playSound(progress_, "gogogo_", 0);
    // Level 0 without a star is the only case that goes through the help pages; any other level,
    // or level 0 once it has a star, starts directly.
    if (settings_.level != 0 || progress_.levelStars[0] > 0) {
        eng::Director::instance().replaceScene(MissionScene::create(progress_, settings_));
        removeFromParent(true);
        return;
    }
    // Before the very first mission the help pages come first; they start the mission.
    settings_.helpBeforeFirstMission = 1;
    // showScreen is given this layer, so it has to run before the layer leaves its parent.
    showScreen(this, HelpPages::create(progress_, settings_), 1);
    removeFromParent(true);
}
