/*
 * Builds the modal dialog, runs what its confirm button stands for and takes it down again.
 * creatToast puts the id and text into globals and creates the layer, whose init copies both and
 * picks a look by id range. Boxes and the full picture wait for a button, while a notice runs on a
 * timed action sequence. ExitYes turns the id into a purchase, a repair or a jump to the shop,
 * reaching other screens through g_global() and the dialog's own parent, so those actions must run
 * before onRemove detaches it.
 */
#include "game/shell/CToastLayer.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/core/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "game/battle/GameLayer.h"
#include "game/frontend/CMapLayer.h"
#include "game/frontend/LevelCgLayer.h"
#include "game/frontend/LevelFlyLayer.h"
#include "game/frontend/LevelShopLayer.h"
#include "game/shell/DrawHelpers.h"
#include "game/shell/EffectSprite.h"
#include "game/shell/GameTables.h"
#include "game/shell/Global.h"
#include "game/shell/InScene.h"
#include "game/shell/Money.h"
#include "game/shell/OutScene.h"
#include "game/shell/Progress.h"
#include "game/shell/RunState.h"
#include "game/shell/Sound.h"
#include "game/shell/TouchBlocker.h"

using namespace eng;

namespace {

constexpr int kDialogZ = 100;
constexpr Color4B kDimColor{0, 0, 0, 160};
constexpr Vec2 kCentre{400, 240};
constexpr float kPopSeconds = 0.2f;

constexpr Vec2 kBoxTextAt{400, 280};
constexpr int kBoxFontSize = 20;
constexpr int kBoxTextWidth = 320;

// Counted from the end of the 0.2 s pop, so a notice stays about 2 seconds in all and a side
// notice about 3.
constexpr float kNoticeHoldSeconds = 1.8f;
constexpr float kSideNoticeHoldSeconds = 2.8f;
constexpr Vec2 kSideNoticeAt{550, 240};

// The weapon shop's list offset that shows weapon 9.
constexpr int kShopOffsetOfEndlessGun = 560;
constexpr int kEndlessGun = 9;
// Below kDialogZ, so a shop rebuilt under an open dialog stays behind it until the dialog goes.
constexpr int kShopZ = 0;

// The four ranges join without gaps from 0 to 399. Openers must stay inside them: another id
// matches no branch of init and gets no picture, no button and no timer.
bool isBox(int id) {
    return id >= 0 && id <= 100;
}
bool isNotice(int id) {
    return id >= 101 && id <= 199;
}
bool isSideNotice(int id) {
    return id >= 200 && id <= 299;
}
bool isFullPicture(int id) {
    return id >= 300 && id <= 399;
}

// Registry slots are never cleared, so a slot may name a screen that is gone; it is only acted on
// while it is still a child of the host the dialog lies on (compared by identity, never touched).
bool hostHolds(const Node* host, const void* screen) {
    if (!host || !screen)
        return false;
    for (const Node* child : host->children())
        if (child == screen)
            return true;
    return false;
}

OutScene* outScene() {
    return g_global()->m_pOutScene;
}

// The not-enough-money reaction on a host, with that host's frames. The front-end slot outlives
// its host, so a host is only used while it is the scene on show.
template <class Host> void showNoMoney(Host* host) {
    // A host that is null or not on show gets no reaction; the purchase is refused all the same.
    if (host && static_cast<Scene*>(host) == Director::instance().runningScene())
        creatNoMoneyEffect(host, host->frameCache);
}

} // namespace

// The flag follows the object's lifetime, not its place on screen: it drops back to 0 only in the
// destructor. A creatToast call made while a confirm action still runs is therefore dropped.
CToastLayer::CToastLayer() {
    g_creatTostData = 1;
}

CToastLayer::~CToastLayer() {
    g_creatTostData = 0;
}

CToastLayer* CToastLayer::CreateToastLayer() {
    return adoptCreated(new CToastLayer, [](CToastLayer* layer) { return layer->init(); });
}

bool CToastLayer::init() {
    if (!Layer::init())
        return false;
    // Copied so that the look, the text and the confirm action all go by the same values for the
    // dialog's whole life.
    toastId_ = g_nTostID;
    toastText_ = g_sTostStr;
    gSoundCreat("get_sm_", 0);
    addTouchBlocker(this);
    if (LayerColor* dim = LayerColor::create(kDimColor))
        addChild(dim);
    if (isBox(toastId_))
        buildBox();
    else if (isNotice(toastId_))
        buildNotice(kCentre, kNoticeHoldSeconds);
    else if (isSideNotice(toastId_))
        buildNotice(kSideNoticeAt, kSideNoticeHoldSeconds);
    else if (isFullPicture(toastId_))
        buildFullPicture();
    // Progress is saved on opening too, whatever the player then answers.
    saveData();
    return true;
}

// --- Building -------------------------------------------------------------------------------

void CToastLayer::buildBox() {
    boxSprite = Sprite::create("to_bg.png");
    boxSprite->setPosition(kCentre);
    addChild(boxSprite);
    // The buttons are placed in the box's own coordinates, so they are worked out from its size:
    // confirm at half the width, close 25 points in from the far corner.
    const Size size = boxSprite->contentSize();
    buttonMenu = addButtons(boxSprite, "to_yes.png", "to_yes_1.png", {size.width / 2, 50}, "t_exit.png",
                            {size.width - 25, size.height - 25});
    popIn(boxSprite);
}

void CToastLayer::buildFullPicture() {
    boxSprite = Sprite::createWithSpriteFrameName("ct_full.png");
    boxSprite->setPosition(kCentre);
    addChild(boxSprite);
    // For a picture 600 wide, confirm lands at x = 600 / 5 + 15 = 135 and close at 4 * 600 / 5 -
    // 130 = 350.
    const float w = boxSprite->contentSize().width;
    buttonMenu = addButtons(boxSprite, "to_yes.png", "to_yes_1.png", {w / 5 + 15, 75}, "p_exit.png",
                            {4 * w / 5 - 130, 75});
    popIn(boxSprite);
}

// A notice has no buttons: it pops in, shows its text, holds and goes, swallowing touches
// meanwhile. Its text sits 65 points left of the picture's centre and 10 below.
void CToastLayer::buildNotice(Vec2 picture, float holdSeconds) {
    const bool side = isSideNotice(toastId_);
    noticeTextAt_ = picture + Vec2{-65, -10};
    noticeFontSize_ = side ? 18 : 20;
    noticeWidth_ = side ? 260 : 240;
    noticeSprite = Sprite::create("tostr_bg.png");
    noticeSprite->setPosition(picture);
    noticeSprite->setScale(0);
    addChild(noticeSprite);
    // The second ScaleTo goes from 1 to 1 and so changes nothing on screen; it serves as the wait
    // between drawing the text and removing the notice.
    noticeSprite->runAction(
        Sequence::create({ScaleTo::create(kPopSeconds, 1), CallFunc::create([this] { onStrOver(); }),
                          ScaleTo::create(holdSeconds, 1), CallFunc::create([this] { onRemove(); })}));
}

// The menu becomes a child of the box, so the buttons scale with it during the pop-in. The close
// button passes one picture for both states and looks the same when pressed.
Menu* CToastLayer::addButtons(Sprite* box, const char* yesFile, const char* yesPressedFile, Vec2 yesAt,
                              const char* noFile, Vec2 noAt) {
    MenuItemImage* yes = MenuItemImage::create(yesFile, yesPressedFile, [this](MenuItem*) { ExitYes(); });
    MenuItemImage* no = MenuItemImage::create(noFile, noFile, [this](MenuItem*) { ExitNo(); });
    yes->setPosition(yesAt);
    no->setPosition(noAt);
    yesButton = yes;
    noButton = no;
    Menu* menu = Menu::create({yes, no});
    box->addChild(menu);
    return menu;
}

// The text waits for the end of the growth because it is drawn on the layer at full size, not on
// the scaled picture.
void CToastLayer::popIn(Sprite* picture) {
    picture->setScale(0);
    picture->runAction(
        Sequence::create({ScaleTo::create(kPopSeconds, 1), CallFunc::create([this] { toastOver(); })}));
}

void CToastLayer::toastOver() {
    drawString(this, toastText_, kBoxTextAt, kBoxFontSize, kBoxTextWidth);
}

void CToastLayer::onStrOver() {
    drawString(this, toastText_, noticeTextAt_, noticeFontSize_, noticeWidth_);
}

// --- Buttons ----------------------------------------------------------------------------------

void CToastLayer::ExitNo() {
    const RefPtr<CToastLayer> keep(this); // removal may release the dialog during this call
    gSoundCreat("button_", 0);
    onRemove();
}

// The action runs first, while parent() still names the host. The locals are destroyed in reverse
// order, so the save scope ends before the reference that keeps the dialog alive is let go.
void CToastLayer::ExitYes() {
    const RefPtr<CToastLayer> keep(this);
    // Whatever the confirmation buys is saved with its price in one commit.
    const SaveScope scope;
    gSoundCreat("button_", 0);
    // Weapon ids are used as table indices directly, while equipment ids are shifted: 12 buys
    // piece 2. An id that matches no branch just closes the dialog and saves.
    if (toastId_ >= kBuyGunFirst && toastId_ <= kBuyGunLast)
        buyGun(toastId_);
    else if (toastId_ >= kBuyEquipFirst && toastId_ <= kBuyEquipLast)
        buyEquip(toastId_ - kBuyEquipFirst);
    else if (toastId_ == kMissionGunOffer)
        buyMissionGun();
    else if (toastId_ == kRepairGun)
        repairGun();
    else if (toastId_ == kEndlessLocked)
        openShopAtEndlessGun();
    onRemove();
    saveData();
}

// The common end of confirm, close and the notice's timer. Whatever needs parent() has to come
// before it.
void CToastLayer::onRemove() {
    removeFromParent(true);
}

// --- Confirm actions ----------------------------------------------------------------------------

void CToastLayer::buyGun(int gun) {
    const int price = g_GunTable[gun][GUN_PRICE];
    if (!g_getAnyMoney(price)) {
        showNoMoney(outScene());
        return;
    }
    gun_openData[gun] = OWN_HAVE;
    // Ownership is written first, so the new shop is created with the weapon already marked.
    if (g_LevelShopCanvas == 0) {
        rebuildShop();
    } else if (g_LevelShopCanvas == 1) {
        gun_openData[gun] = OWN_CARRIED;
        GameGun_Index = gun;
        hideGearCheckButton(true);
    }
    // Weapon 9 also sets the endless level's entry to 0, here and in buyMissionGun. The
    // kEndlessLocked dialog leads to this same weapon.
    if (gun == kEndlessGun)
        GameLevelSuf[kEndlessLevel] = 0;
    g_subMoney(price);
}

// Follows the same steps as buyGun with the equipment tables; piece runs from 0 to 3, the id less
// kBuyEquipFirst.
void CToastLayer::buyEquip(int piece) {
    const int price = g_EquipTable[piece][EQUIP_PRICE];
    if (!g_getAnyMoney(price)) {
        showNoMoney(outScene());
        return;
    }
    fly_openData[piece] = OWN_HAVE;
    if (g_LevelShopCanvas == 0) {
        rebuildEquipShop();
    } else if (g_LevelShopCanvas == 1) {
        fly_openData[piece] = OWN_CARRIED;
        GameEqul_Index = piece;
        hideGearCheckButton(false);
    }
    g_subMoney(price);
}

void CToastLayer::buyMissionGun() {
    // The cast drops the fraction, so a full price of 999 gives 799.2 and costs 799.
    const int price = static_cast<int>(g_GunTable[kEndlessGun][GUN_PRICE] * 0.8);
    if (!g_getAnyMoney(price)) {
        showNoMoney(g_global()->m_pInScene);
        return;
    }
    gun_openData[kEndlessGun] = OWN_CARRIED;
    GameGun_Index = kEndlessGun;
    GameLevelSuf[kEndlessLevel] = 0;
    // Full condition, so repairGun has nothing to charge for until the weapon wears.
    gun_mosunData[kEndlessGun] = 1.0f;
    hideMissionGunOffer();
    g_subMoney(price);
}

void CToastLayer::repairGun() {
    // The index picks entries in two tables below, so one outside 0 to kGunCount - 1 ends here
    // without a charge.
    if (GameGun_Index < 0 || GameGun_Index >= kGunCount)
        return;
    const float condition = gun_mosunData[GameGun_Index];
    if (condition >= 1.0f)
        return;
    // The player pays for the missing share of the condition: at 0.75 with a repair cost of 400
    // the price is 0.25 * 400 = 100. Fractions are dropped.
    const int price = static_cast<int>((1.0 - condition) * g_GunTable[GameGun_Index][GUN_REPAIR_COST]);
    if (g_getAnyMoney(price)) {
        g_subMoney(price);
        gun_mosunData[GameGun_Index] = 1.0f;
        saveData();
    } else {
        showNoMoney(g_global()->m_pInScene);
    }
}

// The campaign map is the screen under the dialog; the registry has no slot for it, so it is
// found among the host's children.
void CToastLayer::openShopAtEndlessGun() {
    Node* host = parent();
    if (host) {
        for (Node* child : host->children())
            if (dynamic_cast<CMapLayer*>(child)) {
                // The loop must stop right after the removal, since that changes the list of
                // children being walked.
                host->removeChild(child, true);
                break;
            }
    }
    // Set before the shop is created, so the offset is already in place when it builds itself.
    g_LevelShopMlong = kShopOffsetOfEndlessGun;
    addNewShop();
}

// The shop under the dialog is rebuilt so that it shows the new state.
void CToastLayer::rebuildShop() {
    // Only a shop that is still on the dialog's host is removed; a new one is added either way.
    LevelShopLayer* shop = g_global()->m_pLevelShopLayer;
    if (hostHolds(parent(), shop))
        parent()->removeChild(shop, true);
    addNewShop();
}

// Without a front-end host, or when the shop cannot be created, nothing is added.
void CToastLayer::addNewShop() {
    if (OutScene* host = outScene())
        if (LevelShopLayer* shop = LevelShopLayer::create())
            host->addChild(shop, kShopZ);
}

void CToastLayer::rebuildEquipShop() {
    LevelFlyLayer* shop = g_global()->m_pLevelFlyLayer;
    if (hostHolds(parent(), shop))
        parent()->removeChild(shop, true);
    if (OutScene* host = outScene())
        if (LevelFlyLayer* fresh = LevelFlyLayer::create())
            host->addChild(fresh, kShopZ);
}

// The gear check equips what it sold at once, so its offer goes away.
void CToastLayer::hideGearCheckButton(bool gunButton) {
    // The host check comes before the first read through the slot, because the screen it names may
    // be gone.
    LevelCgLayer* check = g_global()->m_pLevelCgLayer;
    if (!hostHolds(parent(), check))
        return;
    if (MenuItem* button = gunButton ? check->gunBuyButton : check->equipBuyButton)
        button->setVisible(false);
}

void CToastLayer::hideMissionGunOffer() {
    GameLayer* hud = g_global()->m_pGameLayer;
    if (hostHolds(parent(), hud) && hud->gunOffer)
        hud->gunOffer->setVisible(false);
}

void creatToast(Node* scene, const std::string& text, int dialogId) {
    if (g_creatTostData == 1 || !scene)
        return;
    // Written before the layer is created, because init reads them. A dropped request returns
    // above and leaves the open dialog's values alone.
    g_nTostID = dialogId;
    g_sTostStr = text;
    if (CToastLayer* dialog = CToastLayer::CreateToastLayer())
        scene->addChild(dialog, kDialogZ);
}
