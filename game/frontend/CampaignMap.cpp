/*
 * Lays the missions out on pages side by side under one scrollNode and lets the player drag, tap a
 * tab or tap an icon. init builds the slots, then the cover, tabs and marker. A touch is followed
 * from touchBegan through touchMoved to touchEnded, which settles the page and, for a tap, opens
 * the slot. currentPage, the scroll position and the marker belong together and are changed
 * together. Slots and missions are numbered differently, so kMissionOfSlot translates before
 * progress is read.
 */
#include "game/frontend/CampaignMap.h"

#include "engine/actions/IntervalActions.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "game/frontend/MainMenu.h"
#include "game/frontend/MissionHub.h"
#include "game/shell/Dialog.h"
#include "game/shell/DrawHelpers.h"
#include "game/shell/FrontEndScene.h"
#include "game/shell/FrontEndUi.h"
#include "game/shell/GameIds.h"
#include "game/shell/GameMessages.h"
#include "game/shell/GameTables.h"
#include "game/shell/MissionName.h"
#include "game/shell/Progress.h"
#include "game/shell/RunSettings.h"
#include "game/shell/TextConvert.h"

#include <cmath>

namespace {
constexpr float kPageWidth = 800;
constexpr float kSnapSeconds = 0.5f;
constexpr int kTurnDistance = 50;
// A touch that travels further than this sideways is a drag, not a tap.
constexpr int kTapTravel = 9;
// Each icon carries its mission's name just above the circle.
constexpr float kNameAboveIcon = 68;
constexpr float kNameSize = 16;

// The tabs stand a few points lower than the stripe's top so that the back button above them keeps
// a box a thumb can hit all to itself.
eng::Vec2 markerPosition(int page) {
    return {298.0f * page, 371};
}
} // namespace

// The unlock happens here because init picks the icon and the cover of the endless mission from
// the same flag.
CampaignMap::CampaignMap(SavedProgress& progress, RunSettings& settings)
    : progress_(progress), settings_(settings) {
    // Owning the best weapon or reaching the late missions opens the endless mission.
    if (progress_.gunOwnership[9] > 0 || progress_.levelLocked[14] == 0)
        progress_.levelLocked[kEndlessLevel] = 0;
}

CampaignMap* CampaignMap::create(SavedProgress& progress, RunSettings& settings) {
    return eng::adoptCreated(new CampaignMap(progress, settings), [](CampaignMap* l) { return l->init(); });
}

eng::Vec2 CampaignMap::slotPosition(int slot) {
    // Six slots to a page, in two rows of three. Slot 10 is the fifth on the second page: x = 1 *
    // 250 + 1 * 800 + 150 = 1200 and y = 290 - 180 = 110.
    const int inPage = slot % 6;
    return {static_cast<float>(inPage % 3 * 250 + slot / 6 * 800 + 150),
            static_cast<float>(290 - inPage / 3 * 180)};
}

bool CampaignMap::init() {
    if (!Layer::init())
        return false;
    addChild(placed(pictureFile("map_bg.jpg"), {0, 0}, {0, 0}));
    scrollNode = eng::Node::create();
    addChild(scrollNode);
    for (int s = 0; s < kMapSlots; ++s)
        buildSlot(s);
    // Added after the slots, so it lies over the endless icon. Taps are still tested against the
    // icon, not the cover.
    endlessCover = placed(
        frontEndFrame(progress_.levelLocked[kEndlessLevel] != 0 ? "level_full.png" : "level_full_1.png"),
        slotPosition(kEndlessSlot));
    scrollNode->addChild(endlessCover);
    // This is the place slotPosition would give slot 17, the last of the third page.
    scrollNode->addChild(placed(frontEndFrame("u_level_luck.png"), {2250, 110}));

    std::vector<eng::MenuItem*> items;
    for (int i = 0; i < kMapPages; ++i) {
        const std::string picture = indexedName("lev_z_%d.png", i);
        pageButtons[i] = placed(frameButton(picture, picture, [this](eng::MenuItem* s) { onPageButton(s); }),
                                markerPosition(i), {0, 0});
    }
    auto* back =
        placed(frameButton("shop_back.png", "shop_back.png", [this](eng::MenuItem* s) { onBack(s); }),
               {10, 480}, {0, 1});
    addChild(eng::Menu::create({back, pageButtons[0], pageButtons[1], pageButtons[2]}));
    pageMarker = placed(frontEndFrame("lev_z_xz.png"), markerPosition(currentPage), {0, 0});
    addChild(pageMarker);

    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(0);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

void CampaignMap::buildSlot(int s) {
    const bool endless = s == kEndlessSlot;
    const int level = kMissionOfSlot[s];
    const eng::Vec2 at = slotPosition(s);
    // The lock value itself is part of the frame name, so a new value in levelLocked would need a
    // picture of its own.
    levelIcons[s] = placed(frontEndFrame(indexedName("u_level_%d.png", progress_.levelLocked[level])), at);
    scrollNode->addChild(levelIcons[s]);
    addMissionName(scrollNode, level, {at.x, at.y + kNameAboveIcon}, kNameSize);
    if (endless) {
        eng::Node* score = eng::Node::create();
        score->setPosition({at.x + 65, at.y - 90});
        scrollNode->addChild(score);
        drawString(score, std::string(g_sMessage[42]) + toText(progress_.endlessBestScore), {0, 0}, 18, 300);
        // The endless mission shows its best score where the others have stars.
        return;
    }
    for (int j = 0; j < 3; ++j) {
        const char* star = j < progress_.levelStars[level] ? "u_star_1.png" : "u_star_0.png";
        scrollNode->addChild(placed(frontEndFrame(star), {at.x - 25 + 25.0f * j, at.y - 90}));
    }
}

void CampaignMap::onPageButton(eng::MenuItem* sender) {
    playButtonSound(progress_);
    for (int i = 0; i < kMapPages; ++i) {
        if (pageButtons[i] != sender)
            continue;
        currentPage = i;
        scrollTo(i);
        pageMarker->setPosition(markerPosition(i));
        return;
    }
}

void CampaignMap::scrollTo(int page) {
    // A slide still running would pull against the new one, so it is stopped first. Page 2 ends at
    // x = -1600.
    scrollNode->stopAllActions();
    scrollNode->runAction(eng::MoveTo::create(kSnapSeconds, {-kPageWidth * page, 0}));
}

bool CampaignMap::touchBegan(eng::Touch& touch) {
    // Both starts are kept because touchMoved works from them and not from the last step, so
    // rounding can't add up. A touch at 500 with the node at -800, moved to 430, puts the node at
    // -870.
    touchStartX = static_cast<int>(touch.location.x);
    scrollStartX = static_cast<int>(scrollNode->positionX());
    return true;
}

void CampaignMap::touchMoved(eng::Touch& touch) {
    scrollNode->setPositionX(touch.location.x - static_cast<float>(touchStartX) +
                             static_cast<float>(scrollStartX));
}

void CampaignMap::touchEnded(eng::Touch& touch) {
    const float endX = touch.location.x;
    // From 400 to 340 gives -60 and turns to the next page; from 400 to 360 gives -40 and slides
    // back. On the first and last page a drag outwards also slides back.
    dragDistance = static_cast<int>(endX - static_cast<float>(touchStartX));
    // A drag of 50 points or more turns the page it points to; anything shorter snaps back.
    if (dragDistance >= kTurnDistance && currentPage > 0)
        --currentPage;
    else if (dragDistance <= -kTurnDistance && currentPage < kMapPages - 1)
        ++currentPage;
    scrollTo(currentPage);
    pageMarker->setPosition(markerPosition(currentPage));

    // A tap moves 9 points at most, well under the turning distance, so the page can't have
    // changed when a slot opens.
    const int travel = static_cast<int>(std::fabs(static_cast<float>(touchStartX) - endX));
    if (travel > kTapTravel)
        return;
    for (int s = 0; s < kMapSlots; ++s) {
        // Icons move with scrollNode and the test converts the touch into the icon's own space, so
        // the scroll is already accounted for. The first match wins.
        if (touchesPicture(levelIcons[s], touch)) {
            openSlot(s);
            return;
        }
    }
}

void CampaignMap::openSlot(int s) {
    playButtonSound(progress_);
    const int level = kMissionOfSlot[s];
    // A locked mission leaves settings_.level as it was. The endless one gets its own dialog,
    // whose confirm button leads to the weapon shop; the others get a plain notice.
    if (progress_.levelLocked[level] != 0) {
        if (s == kEndlessSlot)
            showDialog(hostOf(this), progress_, settings_, " ", DialogId::kEndlessLocked);
        else
            showDialog(hostOf(this), progress_, settings_, g_sMessage[27], DialogId::kNotice);
        return;
    }
    // Has to come before MissionHub::create, which is handed these settings to show the chosen
    // mission.
    settings_.level = level;
    replaceScreen(this, MissionHub::create(progress_, settings_), 0);
}

bool CampaignMap::touchesPicture(eng::Sprite* sprite, const eng::Touch& touch) {
    if (!sprite)
        return false;
    const eng::Vec2 local = sprite->convertToNodeSpace(touch.location);
    const eng::Vec2 anchor = sprite->anchorPointInPoints();
    const eng::Size size = sprite->textureRect().size;
    // Measured from the anchor, with half the size allowed on either side, so it fits a picture
    // anchored at its middle. For one of 100 by 80, the local point (95, 10) becomes (45, -30) and
    // is inside; the edges count as inside too.
    const float x = local.x - anchor.x, y = local.y - anchor.y;
    return x >= -size.width / 2 && x <= size.width / 2 && y >= -size.height / 2 && y <= size.height / 2;
}

void CampaignMap::onBack(eng::MenuItem*) {
    playButtonSound(progress_);
    replaceScreen(this, MainMenu::create(progress_, settings_), 1);
}
