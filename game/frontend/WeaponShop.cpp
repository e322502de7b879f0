/*
 * Builds a two-column scrolling list of weapons and turns taps and drags into changes of the saved
 * progress and the list's offset. A button's picture follows the ownership state: 0 not owned, 1
 * owned, 2 carried. A tap takes a star weapon from 0 to 1 or an owned one from 1 to 2, while a
 * priced one goes to a dialog. Buttons are not updated in place: after either change the whole
 * screen is replaced. The offset lives in the run's settings, so a newly built shop can take it up
 * again.
 */
#include "game/frontend/WeaponShop.h"

#include "engine/actions/IntervalActions.h"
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
#include "game/shell/TextConvert.h"

#include <vector>

#include <algorithm>

namespace {
constexpr float kSnapSeconds = 0.5f;
constexpr float kDigitScale = 0.56f;

eng::LabelAtlas* digitsAt(int value, eng::Vec2 at) {
    return placed(moneyDigits(value, kDigitScale), at, kDigitsAfterSign);
}
} // namespace

WeaponShop::WeaponShop(SavedProgress& progress, RunSettings& settings)
    : progress_(progress), settings_(settings) {
    settings_.shopOpener = 0;
}

WeaponShop::~WeaponShop() {}

WeaponShop* WeaponShop::create(SavedProgress& progress, RunSettings& settings) {
    return eng::adoptCreated(new WeaponShop(progress, settings), [](WeaponShop* l) { return l->init(); });
}

// Weapon 5 is at x 400, y 170 - 2 * 160 = -150. Weapons 8 and 9 are at y -470, so the list has to
// rise by kTopLimit (480) to bring them to y 10.
eng::Vec2 WeaponShop::gunPosition(int gun) {
    return {static_cast<float>(gun % 2 * 400), static_cast<float>(170 - gun / 2 * 160)};
}

bool WeaponShop::init() {
    if (!Layer::init())
        return false;
    addChild(placed(pictureFile("equl_bg_down.jpg"), {0, 0}, {0, 0}));
    listNode = eng::Node::create();
    addChild(listNode);
    for (int i = 0; i < kGuns; ++i)
        buildRow(i);
    // The rows must be built first, since buildRow fills gunButtons. The menu hangs on the list
    // node so that the buttons move with their pictures.
    std::vector<eng::MenuItem*> buttons(gunButtons, gunButtons + kGuns);
    listNode->addChild(eng::Menu::createWithItems(buttons), 0, kMenuTag);

    // Added after the list, so that rows dragged upwards pass beneath the bar.
    addChild(placed(pictureFile("equl_bg_top.jpg"), {0, 480}, {0, 1}));
    auto* back =
        placed(frameButton("shop_back.png", "shop_back.png", [this](eng::MenuItem* s) { onBack(s); }),
               {10, 480}, {0, 1});
    addChild(eng::Menu::create({back}));

    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(0);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    // An offset past either end would open with a row half under the top bar or the screen
    // half empty; the list opens where a drag to that offset would come to rest.
    if (settings_.shopScroll != 0)
        listNode->setPosition({0, std::clamp(static_cast<float>(settings_.shopScroll), 0.0f, kTopLimit)});
    return true;
}

void WeaponShop::buildRow(int i) {
    const eng::Vec2 at = gunPosition(i);
    gunPictures[i] = placed(frontEndFrame(indexedName("u_gun_%d.png", i)), at, {0, 0});
    listNode->addChild(gunPictures[i]);
    listNode->addChild(placed(frontEndFrame("lin.png"), {at.x + 300, at.y + 25}));

    // Only the carried weapon is in the carried state.
    if (i != progress_.carriedGun && progress_.gunOwnership[i] == 2)
        progress_.gunOwnership[i] = 1;
    // Without a positive price a weapon is unlocked by stars: it gets the other set of button
    // pictures, and its row shows the player's stars beside the number needed.
    const int price = g_GunTable[i][GUN_PRICE];
    const std::string picture =
        indexedName(price > 0 ? "buy_bt_%d.png" : "buy_js_%d.png", progress_.gunOwnership[i]);
    auto* button = placed(frameButton(picture, picture, [this](eng::MenuItem* s) { onGun(s); }),
                          {at.x + 260, at.y + 30}, {0, 0});
    if (price > 0) {
        button->addChild(placed(frontEndFrame("ui_ico_money.png"), {-235, 15}));
        button->addChild(digitsAt(price, {-215, 10}));
    } else {
        button->addChild(placed(frontEndFrame("u_star_1.png"), {-235, 20}));
        button->addChild(digitsAt(starTotal(progress_), {-215, 10}));
        button->addChild(placed(frontEndFrame("xing_gang.png"), {-185, 19}));
        button->addChild(digitsAt(g_GunTable[i][GUN_STARS_FREE], {-175, 10}));
    }
    gunButtons[i] = button;
}

bool WeaponShop::touchBegan(eng::Touch& touch) {
    touchStartY = static_cast<int>(touch.location.y);
    listStartY = static_cast<int>(listNode->positionY());
    return true;
}

void WeaponShop::touchMoved(eng::Touch& touch) {
    // The list follows the finger's distance since touchBegan: from 100 to 150 with the list at
    // 160 gives 210. No limit applies during the drag; touchEnded slides a list left at 530 back
    // to 480.
    listNode->setPositionY(touch.location.y - static_cast<float>(touchStartY) +
                           static_cast<float>(listStartY));
    settings_.shopScroll = static_cast<int>(listNode->positionY());
}

void WeaponShop::touchEnded(eng::Touch&) {
    const float y = listNode->positionY();
    const float snapped = std::clamp(y, 0.0f, kTopLimit);
    if (snapped != y)
        listNode->runAction(eng::MoveTo::create(kSnapSeconds, {listNode->positionX(), snapped}));
    // The list reopens (after a purchase, or on the next visit) where it comes to rest.
    settings_.shopScroll = static_cast<int>(snapped);
}

bool WeaponShop::scrollRow(eng::ScrollWay way) {
    if (way != eng::ScrollWay::Up && way != eng::ScrollWay::Down)
        return false;
    // From where the list comes to rest, should a drag's snap still be under way.
    const float rest = std::clamp(listNode->positionY(), 0.0f, kTopLimit);
    // Down raises the list to show lower rows. The step is cut at the ends: from 400 it reaches
    // only 480, and from 480 it goes nowhere.
    const float to =
        std::clamp(rest + (way == eng::ScrollWay::Down ? kRowHeight : -kRowHeight), 0.0f, kTopLimit);
    if (to == rest)
        return false;
    // A snap still running would go on pulling the list away from its new position.
    listNode->stopAllActions();
    listNode->setPositionY(to);
    settings_.shopScroll = static_cast<int>(to);
    return true;
}

void WeaponShop::onGun(eng::MenuItem* sender) {
    // Carrying replaces this screen, which takes its member with it.
    SavedProgress& progress = progress_;
    int gun = -1;
    for (int i = 0; i < kGuns; ++i)
        if (gunButtons[i] == sender)
            gun = i;
    if (gun < 0)
        return;
    playButtonSound(progress_);
    const int price = g_GunTable[gun][GUN_PRICE];
    switch (progress.gunOwnership[gun]) {
    case 0:
        if (price > 0) {
            // Nothing is bought yet: the state stays 0, and the dialog receives the weapon's index
            // where a notice passes its id.
            showDialog(hostOf(this), progress_, settings_, g_sMessage[45] + toText(price), gun);
        } else if (starTotal(progress) < g_GunTable[gun][GUN_STARS_FREE]) {
            showDialog(hostOf(this), progress_, settings_, g_sMessage[29], DialogId::kNotice);
        } else {
            // The stars are compared, not spent. The rebuilt shop shows the button for state 1.
            progress.gunOwnership[gun] = 1;
            replaceScreen(this, WeaponShop::create(progress, settings_), 0);
        }
        break;
    case 1:
        // The weapon carried before keeps its 2 until buildRow next runs and sets it back to 1.
        progress.gunOwnership[gun] = 2;
        progress.carriedGun = gun;
        replaceScreen(this, MissionHub::create(progress, settings_), 0);
        break;
    default:
        break;
    }
    saveData(progress);
}

void WeaponShop::onBack(eng::MenuItem*) {
    playButtonSound(progress_);
    replaceScreen(this, MissionHub::create(progress_, settings_), 0);
}
