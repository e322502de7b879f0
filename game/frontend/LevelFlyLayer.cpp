/*
 * Shows the equipment pieces with one button each, working on global state instead of references
 * passed in. fly_openData holds 0 for not owned, 1 for owned and 2 for worn, and GameEqul_Index
 * names the worn piece; buildRow brings the two into line before choosing a button picture.
 * onFlyBeat opens a purchase prompt or puts the piece on, and both wearing and onBack replace this
 * layer with a new LevelLayer. While it lives, the layer can be reached through a pointer in
 * g_global().
 */
#include "game/frontend/LevelFlyLayer.h"

#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "game/frontend/LevelLayer.h"
#include "game/shell/CToastLayer.h"
#include "game/shell/FrontEndUi.h"
#include "game/shell/GameIds.h"
#include "game/shell/GameMessages.h"
#include "game/shell/GameTables.h"
#include "game/shell/Global.h"
#include "game/shell/OutScene.h"
#include "game/shell/Progress.h"
#include "game/shell/RunState.h"

#include <vector>

namespace {
constexpr float kDigitScale = 0.56f;
// Message entries 22 to 25 belong to pieces 0 to 3, in order.
constexpr int kFirstBuyText = 22;
} // namespace

LevelFlyLayer::LevelFlyLayer() {
    // Registered before init runs, so the global pointer is already set while the rows are being
    // built.
    g_global()->m_pLevelFlyLayer = this;
    g_LevelShopCanvas = 0;
}

LevelFlyLayer::~LevelFlyLayer() {
    // A newer instance may have registered itself before this one is destroyed. The comparison
    // keeps this destructor from wiping the newer one's pointer.
    if (g_global()->m_pLevelFlyLayer == this)
        g_global()->m_pLevelFlyLayer = nullptr;
}

LevelFlyLayer* LevelFlyLayer::create() {
    return eng::adoptCreated(new LevelFlyLayer, [](LevelFlyLayer* l) { return l->init(); });
}

// Columns are 400 apart and rows 185 apart, counted downward from y 190, so piece 3 lands at (410,
// 5).
eng::Vec2 LevelFlyLayer::piecePosition(int piece) {
    return {static_cast<float>(piece % 2 * 400 + 10), static_cast<float>(190 - piece / 2 * 185)};
}

bool LevelFlyLayer::init() {
    if (!Layer::init())
        return false;
    addChild(placed(pictureFile("equl_bg_down.jpg"), {0, 0}, {0, 0}));
    listNode = eng::Node::create();
    addChild(listNode);
    for (int i = 0; i < kPieces; ++i)
        buildRow(i);
    // Copies the pointers buildRow has just stored, so it has to follow the loop. onFlyBeat later
    // compares its sender with the same array.
    std::vector<eng::MenuItem*> buttons(equipButtons, equipButtons + kPieces);
    listNode->addChild(eng::Menu::createWithItems(buttons));

    addChild(placed(pictureFile("fly_bg_top.jpg"), {0, 480}, {0, 1}));
    auto* back =
        placed(frameButton("shop_back.png", "shop_back.png", [this](eng::MenuItem* s) { onBack(s); }),
               {10, 475}, {0, 1});
    addChild(eng::Menu::create({back}));
    return true;
}

void LevelFlyLayer::buildRow(int i) {
    const eng::Vec2 at = piecePosition(i);
    equipPictures[i] = placed(outFrame(indexedName("fly_%d.png", i)), at, {0, 0});
    listNode->addChild(equipPictures[i]);
    listNode->addChild(placed(outFrame("lin.png"), at));

    // Only the worn piece is in the worn state.
    if (i != GameEqul_Index && fly_openData[i] == 2)
        fly_openData[i] = 1;
    const std::string picture = indexedName("buy_bt_%d.png", fly_openData[i]);
    auto* button = placed(frameButton(picture, picture, [this](eng::MenuItem* s) { onFlyBeat(s); }),
                          {at.x + 265, at.y + 7}, {0, 0});
    button->addChild(placed(outFrame("ui_ico_money.png"), {-235, 5}));
    button->addChild(
        placed(moneyDigits(g_EquipTable[i][EQUIP_PRICE], kDigitScale), {-220, 0}, kDigitsAfterSign));
    equipButtons[i] = button;
}

void LevelFlyLayer::onFlyBeat(eng::MenuItem* sender) {
    int piece = -1;
    for (int i = 0; i < kPieces; ++i)
        if (equipButtons[i] == sender)
            piece = i;
    // A sender that matches no button leaves piece at -1, which must not reach the array accesses
    // below.
    if (piece < 0)
        return;
    playButtonSound();
    switch (fly_openData[piece]) {
    case 0:
        creatToast(outScene(), g_sMessage[kFirstBuyText + piece], DialogId::kBuyEquipFirst + piece);
        break;
    case 1:
        // Only the new piece is marked as worn; the former one drops from 2 to 1 in buildRow the
        // next time this screen is built.
        GameEqul_Index = piece;
        fly_openData[piece] = 2;
        replaceScreen(this, LevelLayer::create(), 0);
        break;
    default:
        break;
    }
    // Runs after this layer may already have been replaced, so nothing from the switch onward may
    // read a member once replaceScreen has been called.
    saveData();
}

void LevelFlyLayer::onBack(eng::MenuItem*) {
    playButtonSound();
    replaceScreen(this, LevelLayer::create(), 0);
}
