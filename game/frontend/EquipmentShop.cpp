/*
 * Lays out four equipment pieces in a two-by-two grid and lets the player buy one or put on one
 * already owned. init has buildRow make each piece's picture and button, and the button picture
 * follows equipmentOwnership: 0 not owned, 1 owned, 2 worn. A tap reaches onPiece, which finds the
 * piece by its button pointer and branches on that same value. Buying only opens a dialog here,
 * while wearing changes the progress and goes back to MissionHub.
 */
#include "game/frontend/EquipmentShop.h"

#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "game/frontend/MissionHub.h"
#include "game/shell/Dialog.h"
#include "game/shell/FrontEndScene.h"
#include "game/shell/FrontEndUi.h"
#include "game/shell/GameIds.h"
#include "game/shell/GameMessages.h"
#include "game/shell/GameTables.h"
#include "game/shell/Progress.h"
#include "game/shell/RunSettings.h"

#include <vector>

namespace {
constexpr float kDigitScale = 0.56f;
// Index in g_sMessage of the text for piece 0; the others follow in piece order, so piece 3 uses
// entry 25.
constexpr int kFirstBuyText = 22;
} // namespace

EquipmentShop::EquipmentShop(SavedProgress& progress, RunSettings& settings)
    : progress_(progress), settings_(settings) {
    // GearCheck sets this field to 1 in its constructor, so the screen constructed last decides
    // how a confirmed purchase is followed up.
    settings_.shopOpener = 0;
}

EquipmentShop::~EquipmentShop() {}

EquipmentShop* EquipmentShop::create(SavedProgress& progress, RunSettings& settings) {
    return eng::adoptCreated(new EquipmentShop(progress, settings),
                             [](EquipmentShop* l) { return l->init(); });
}

// Integer division picks the row and the remainder the column: piece 0 is at (10, 190), piece 1 at
// (410, 190), piece 2 at (10, 5) and piece 3 at (410, 5).
eng::Vec2 EquipmentShop::piecePosition(int piece) {
    return {static_cast<float>(piece % 2 * 400 + 10), static_cast<float>(190 - piece / 2 * 185)};
}

bool EquipmentShop::init() {
    if (!Layer::init())
        return false;
    addChild(placed(pictureFile("equl_bg_down.jpg"), {0, 0}, {0, 0}));
    listNode = eng::Node::create();
    addChild(listNode);
    for (int i = 0; i < kPieces; ++i)
        buildRow(i);
    // The menu is made after the loop because buildRow fills equipButtons; before it the entries
    // are still null.
    std::vector<eng::MenuItem*> buttons(equipButtons, equipButtons + kPieces);
    listNode->addChild(eng::Menu::createWithItems(buttons));

    addChild(placed(pictureFile("fly_bg_top.jpg"), {0, 480}, {0, 1}));
    auto* back =
        placed(frameButton("shop_back.png", "shop_back.png", [this](eng::MenuItem* s) { onBack(s); }),
               {10, 475}, {0, 1});
    addChild(eng::Menu::create({back}));
    return true;
}

void EquipmentShop::buildRow(int i) {
    const eng::Vec2 at = piecePosition(i);
    equipPictures[i] = placed(frontEndFrame(indexedName("fly_%d.png", i)), at, {0, 0});
    listNode->addChild(equipPictures[i]);
    listNode->addChild(placed(frontEndFrame("lin.png"), at));

    // Only the worn piece is in the worn state.
    if (i != progress_.wornEquipment && progress_.equipmentOwnership[i] == 2)
        progress_.equipmentOwnership[i] = 1;
    const std::string picture = indexedName("buy_bt_%d.png", progress_.equipmentOwnership[i]);
    auto* button = placed(frameButton(picture, picture, [this](eng::MenuItem* s) { onPiece(s); }),
                          {at.x + 265, at.y + 7}, {0, 0});
    // The icon and the price are children of the button, so their negative offsets put them to its
    // left and they move with it.
    button->addChild(placed(frontEndFrame("ui_ico_money.png"), {-235, 5}));
    button->addChild(
        placed(moneyDigits(g_EquipTable[i][EQUIP_PRICE], kDigitScale), {-220, 0}, kDigitsAfterSign));
    equipButtons[i] = button;
}

void EquipmentShop::onPiece(eng::MenuItem* sender) {
    // Carrying replaces this screen, which takes its member with it.
    SavedProgress& progress = progress_;
    int piece = -1;
    for (int i = 0; i < kPieces; ++i)
        if (equipButtons[i] == sender)
            piece = i;
    if (piece < 0)
        return;
    playButtonSound(progress_);
    switch (progress.equipmentOwnership[piece]) {
    case 0:
        showDialog(hostOf(this), progress_, settings_, g_sMessage[kFirstBuyText + piece],
                   DialogId::kBuyEquipFirst + piece);
        break;
    case 1:
        // The piece worn before keeps the value 2 here. buildRow puts it back to 1 when the shop
        // is next built, since its index no longer equals wornEquipment.
        progress.wornEquipment = piece;
        progress.equipmentOwnership[piece] = 2;
        replaceScreen(this, MissionHub::create(progress, settings_), 0);
        break;
    default:
        break;
    }
    saveData(progress);
}

void EquipmentShop::onBack(eng::MenuItem*) {
    playButtonSound(progress_);
    replaceScreen(this, MissionHub::create(progress_, settings_), 0);
}
