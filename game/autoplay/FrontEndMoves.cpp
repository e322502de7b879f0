// The player's moves on the front-end screens and the dialog: the way to the highest open
// mission, with the rewards collected and the weapon kept up on the way.
#include "game/autoplay/GamePlayer.h"

#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "game/autoplay/SceneQuery.h"
#include "game/battle/BattleState.h"
#include "game/battle/Hud.h"
#include "game/frontend/CampaignMap.h"
#include "game/frontend/GearCheck.h"
#include "game/frontend/MainMenu.h"
#include "game/frontend/MissionHub.h"
#include "game/frontend/WeaponShop.h"
#include "game/rewards/DailyTaskPanel.h"
#include "game/rewards/LoginStreakPopup.h"
#include "game/rewards/PrizeWheel.h"
#include "game/rewards/SlotMachine.h"
#include "game/shell/Dialog.h"
#include "game/shell/GameIds.h"
#include "game/shell/GameTables.h"
#include "game/shell/Progress.h"
#include "game/shell/RunSettings.h"

#include <algorithm>
#include <cmath>

namespace autoplay {

namespace {

// Button places, as the screens' layouts give them in their menus.
constexpr eng::Vec2 kMenuPlay{437, 151};
constexpr eng::Vec2 kPopupClose{430, 422};
constexpr eng::Vec2 kAboutBack{30, 20};
constexpr eng::Vec2 kShopBack{10, 480};
constexpr eng::Vec2 kEquipShopBack{10, 475};
constexpr eng::Vec2 kHubBack{5, 430};
constexpr eng::Vec2 kHubRepairGun{410, 194};
constexpr eng::Vec2 kHubRepairEquip{410, 23};
constexpr eng::Vec2 kHubBuyRounds{743, 284};
constexpr eng::Vec2 kHubWeaponShop{410, 242};
constexpr eng::Vec2 kHubBuyMedKit{743, 330};
constexpr eng::Vec2 kHubStart{575, 20};
constexpr eng::Vec2 kGearCheckEnter{400, 80};
constexpr eng::Vec2 kHelpNext{700, 0};

// The weapon shop's list: buttons are touched near this height, and dragged there from a place
// on the list where no button is.
constexpr float kShopButtonY = 200;
constexpr float kShopButtonBand = 120;
constexpr eng::Vec2 kShopDragStart{150, 200};
constexpr float kShopDragMin = -190, kShopDragMax = 270;
constexpr int kShopSnapFrames = 40;

constexpr int kMapPageWidth = 800;
constexpr int kSlotsPerPage = 6;
// The page scroll takes 0.5 s.
constexpr int kPageScrollFrames = 40;
// Med kits kept in stock (each one is a full health bar in a mission), and a bound on what one
// visit of the hub spends.
constexpr int kMedKitsWanted = 3;
constexpr int kMaxPurchasesPerVisit = 40;

int slotOfLevel(int level) {
    for (int s = 0; s < kMapSlots; ++s)
        if (kMissionOfSlot[s] == level)
            return s;
    return 0;
}

// Bullets for the coming mission: head shots for every soldier, half again for misses.
int roundsWanted(const SavedProgress& progress, int level) {
    const int perSoldier =
        (levelEnemyHitPoints(progress, level) + g_GunTable[progress.carriedGun][GUN_HEAD_DAMAGE] - 1) /
        g_GunTable[progress.carriedGun][GUN_HEAD_DAMAGE];
    return levelEnemyTotal(progress, level) * std::max(perSoldier, 1) * 3 / 2 + 5;
}

// A weapon that takes more from a head than the carried one.
bool isBetterGun(const SavedProgress& progress, int gun) {
    return g_GunTable[gun][GUN_HEAD_DAMAGE] > g_GunTable[progress.carriedGun][GUN_HEAD_DAMAGE];
}

// A piece that lets less of a hit through than the worn one (or than none).
bool isBetterEquipment(const SavedProgress& progress, int piece) {
    const int worn =
        progress.wornEquipment >= 0 ? g_EquipTable[progress.wornEquipment][EQUIP_PASS_PERCENT] : 100;
    return g_EquipTable[piece][EQUIP_PASS_PERCENT] < worn;
}

// A weapon the player can still shoot with: condition left, or its repair in hand.
bool isUsable(const SavedProgress& progress, int gun) {
    constexpr float kWornOut = 0.05f;
    return progress.gunCondition[gun] >= kWornOut ||
           progress.money >= MissionHub::gunRepairCost(progress, gun);
}

// The weapon worth going to the shop for, or -1 for none. With the carried one usable: one that
// takes more from a head, owned and usable or affordable with a revive's price left (the cheaper
// of two alike). With the carried one worn out beyond repair: the best owned one still usable.
int gunToCarry(const SavedProgress& progress) {
    const bool carriedUsable = isUsable(progress, progress.carriedGun);
    int best = -1;
    for (int gun = 0; gun < kGunCount; ++gun) {
        const bool owned = progress.gunOwnership[gun] != OWN_NONE;
        const int price = g_GunTable[gun][GUN_PRICE];
        const bool affordable = price > 0 && progress.money >= price + Hud::kRevivePrice;
        const bool wanted = carriedUsable ? isBetterGun(progress, gun) &&
                                                ((owned && isUsable(progress, gun)) || (!owned && affordable))
                                          : gun != progress.carriedGun && owned && isUsable(progress, gun);
        if (!wanted)
            continue;
        const int head = g_GunTable[gun][GUN_HEAD_DAMAGE];
        if (best < 0 || head > g_GunTable[best][GUN_HEAD_DAMAGE] ||
            (head == g_GunTable[best][GUN_HEAD_DAMAGE] && price < g_GunTable[best][GUN_PRICE]))
            best = gun;
    }
    return best;
}

// Money put by for the next better rifle while one is within reach: a rifle ends fights sooner,
// which saves more health than armour does.
int savingForGun(const SavedProgress& progress) {
    constexpr int kWithinReach = 50000;
    int cheapest = 0;
    for (int gun = 0; gun < kGunCount; ++gun) {
        const int price = g_GunTable[gun][GUN_PRICE];
        if (isBetterGun(progress, gun) && progress.gunOwnership[gun] == OWN_NONE && price > 0 &&
            price <= kWithinReach && (cheapest == 0 || price < cheapest))
            cheapest = price;
    }
    return cheapest;
}

// Whether buying at `price` leaves a revive's price in hand, or the stock is too low to play on.
bool canSpare(const SavedProgress& progress, int price, bool badlyNeeded) {
    return progress.money >= price && (badlyNeeded || progress.money - price >= Hud::kRevivePrice);
}

bool isNotice(int dialogId) {
    return dialogId > 100 && dialogId < 300;
}

} // namespace

void GamePlayer::onMenu() {
    auto* menu = static_cast<MainMenu*>(screen_.layer);
    // The opening's last tick brings the login reward while it is uncollected; wait for it.
    if (menu->introTicks > 0)
        return;
    tapItemAt(menu, kMenuPlay);
}

void GamePlayer::leaveSideScreen(ScreenKind kind, eng::Node& screen) {
    switch (kind) {
    case ScreenKind::LoginReward:
        tapItem(static_cast<LoginStreakPopup&>(screen).collectButton);
        return;
    case ScreenKind::Record:
        tapItemAt(&screen, kPopupClose);
        return;
    case ScreenKind::About:
        tapItemAt(&screen, kAboutBack);
        return;
    case ScreenKind::EquipShop:
        tapItemAt(&screen, kEquipShopBack);
        return;
    case ScreenKind::Lottery:
        if (static_cast<PrizeWheel&>(screen).spinning)
            return; // the wheel must stop before the way back opens
        tapItemAt(&screen, kShopBack);
        return;
    case ScreenKind::SlotMachine:
        tapItemAt(&screen, kShopBack);
        return;
    default:
        return;
    }
}

void GamePlayer::onMap(CampaignMap& map) {
    const int slot = slotOfLevel(targetLevel());
    const int page = slot / kSlotsPerPage;
    if (map.currentPage != page) {
        tapItem(map.pageButtons[page], kPageScrollFrames);
        return;
    }
    // Icons are tapped only once the page has come to rest.
    if (!map.scrollNode || map.scrollNode->positionX() != static_cast<float>(-kMapPageWidth * page))
        return;
    if (eng::Sprite* icon = map.levelIcons[slot]) {
        fingers_.tap(screenCentre(icon));
        fingers_.wait(10);
    }
}

void GamePlayer::onHub(MissionHub& hub) {
    if (hub.helpMenu && isShown(hub.helpMenu) && !hub.helpMenu->children().empty()) {
        tapItem(dynamic_cast<eng::MenuItem*>(hub.helpMenu->children().front()));
        return;
    }
    const int level = targetLevel();
    if (run_.level != level) {
        tapItemAt(&hub, kHubBack);
        return;
    }
    const int gun = progress_.carriedGun;
    if (purchases_ < kMaxPurchasesPerVisit) {
        const int repair = MissionHub::gunRepairCost(progress_, gun);
        const int roundsPrice = g_GunTable[gun][GUN_AMMO_PRICE];
        // The starter rifle mends for nothing: worn at all, it is mended.
        if (progress_.gunCondition[gun] < 1 && progress_.money >= repair) {
            ++purchases_;
            tapItemAt(&hub, kHubRepairGun, 5);
            return;
        }
        if (progress_.wornEquipment >= 0) {
            const int equipRepair = MissionHub::equipRepairCost(progress_, progress_.wornEquipment);
            if (progress_.equipmentCondition[progress_.wornEquipment] < 1 && equipRepair > 0 &&
                canSpare(progress_, equipRepair, false)) {
                ++purchases_;
                tapItemAt(&hub, kHubRepairEquip, 5);
                return;
            }
        }
        if (gunToCarry(progress_) >= 0 && !shopTried_) {
            shopTried_ = true;
            tapItemAt(&hub, kHubWeaponShop);
            return;
        }
        if (progress_.bullets[gun] < roundsWanted(progress_, level) &&
            canSpare(progress_, roundsPrice, progress_.bullets[gun] < levelEnemyTotal(progress_, level))) {
            ++purchases_;
            tapItemAt(&hub, kHubBuyRounds, 5);
            return;
        }
        if (progress_.medkits < kMedKitsWanted && canSpare(progress_, MissionHub::kMedKitPrice, false)) {
            ++purchases_;
            tapItemAt(&hub, kHubBuyMedKit, 5);
            return;
        }
    }
    shopTried_ = false;
    tapItemAt(&hub, kHubStart);
}

void GamePlayer::onWeaponShop(WeaponShop& shop) {
    const int gun = gunToCarry(progress_);
    if (gun < 0 || !shop.listNode || !shop.gunButtons[gun] || shop.listNode->numberOfRunningActions() > 0) {
        if (gun < 0)
            tapItemAt(&shop, kShopBack);
        return; // the list snaps back after a drag; wait for it to rest
    }
    eng::MenuItem* button = shop.gunButtons[gun];
    // The list scrolls up and down; the weapon's button is touched once it is well on the screen.
    const float buttonY = screenCentre(button).y;
    const float listY = shop.listNode->positionY();
    const float wantedListY = std::clamp(listY + kShopButtonY - buttonY, 0.0f, WeaponShop::kTopLimit);
    if (std::abs(buttonY - kShopButtonY) > kShopButtonBand && std::abs(wantedListY - listY) >= 1) {
        const float move = std::clamp(wantedListY - listY, kShopDragMin, kShopDragMax);
        fingers_.drag(kShopDragStart, {kShopDragStart.x, kShopDragStart.y + move});
        fingers_.wait(kShopSnapFrames);
        return;
    }
    if (progress_.gunOwnership[gun] == OWN_NONE)
        purchaseAsked_ = DialogId::kBuyGunFirst + gun;
    tapItem(button); // buys it (a dialog asks first), or carries an owned one back to the hub
}

void GamePlayer::onDailyTasks(DailyTaskPanel& tasks) {
    for (int task = kFirstDailyTask; task <= kLastDailyTask; ++task) {
        eng::MenuItem* button = tasks.taskButtons[task];
        if (progress_.dailyTasks[task][1] == 1 && button && button->opacity() != 0) {
            tapItem(button);
            return;
        }
    }
    tapItemAt(&tasks, kPopupClose);
}

void GamePlayer::onDialog(Dialog& dialog) {
    const int id = dialog.dialogId();
    // Notices close by themselves; a box is answered once it has popped in.
    if (isNotice(id) || !dialog.boxSprite || dialog.boxSprite->scale() != 1)
        return;
    bool yes = false;
    if (id == DialogId::kRepairGun)
        yes = progress_.money >= MissionHub::gunRepairCost(progress_, progress_.carriedGun);
    else if (id == purchaseAsked_ && id >= DialogId::kBuyGunFirst && id <= DialogId::kBuyGunLast)
        yes = progress_.money >= g_GunTable[id][GUN_PRICE];
    else if (id == purchaseAsked_ && id >= DialogId::kBuyEquipFirst && id <= DialogId::kBuyEquipLast)
        yes = progress_.money >= g_EquipTable[id - DialogId::kBuyEquipFirst][EQUIP_PRICE];
    purchaseAsked_ = -1;
    tapItem(yes ? dialog.yesButton : dialog.noButton);
}

void GamePlayer::onGearCheck(eng::Node& layer) {
    auto& check = static_cast<GearCheck&>(layer);
    if (&check != gearCheck_) {
        gearCheck_ = &check;
        offersTaken_ = 0;
    }
    // Armour (from what is not put by for the next rifle), then a better weapon, each only with
    // the price of a revive still in hand afterwards.
    const int reserve = Hud::kRevivePrice;
    const int equip = check.suggestedEquip;
    const int gun = check.suggestedGun;
    if (!(offersTaken_ & kEquipOffer) && check.equipBuyButton && isShown(check.equipBuyButton) &&
        isBetterEquipment(progress_, equip) &&
        progress_.money >= g_EquipTable[equip][EQUIP_PRICE] + reserve + savingForGun(progress_)) {
        offersTaken_ |= kEquipOffer;
        purchaseAsked_ = DialogId::kBuyEquipFirst + equip;
        tapItem(check.equipBuyButton);
        return;
    }
    if (!(offersTaken_ & kGunOffer) && check.gunBuyButton && isShown(check.gunBuyButton) &&
        isBetterGun(progress_, gun) && progress_.money >= g_GunTable[gun][GUN_PRICE] + reserve) {
        offersTaken_ |= kGunOffer;
        purchaseAsked_ = DialogId::kBuyGunFirst + gun;
        tapItem(check.gunBuyButton);
        return;
    }
    tapItemAt(&check, kGearCheckEnter);
}

void GamePlayer::onHelpPages(eng::Node& help) {
    tapItemAt(&help, kHelpNext);
}

} // namespace autoplay
