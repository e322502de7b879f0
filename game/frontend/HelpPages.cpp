/*
 * Pages through the help pictures by changing the texture of one sprite. Each tap on the single
 * button calls gameTime, which advances pageIndex and, after the last page, either closes the
 * layer or starts the mission. settings_.helpBeforeFirstMission, set by the opener, decides
 * between the two.
 */
#include "game/frontend/HelpPages.h"

#include "engine/core/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/shell/FrontEndUi.h"
#include "game/shell/MissionScene.h"
#include "game/shell/RunSettings.h"
#include "game/shell/TouchBlocker.h"

HelpPages::HelpPages(SavedProgress& progress, RunSettings& settings)
    : progress_(progress), settings_(settings) {}

HelpPages::~HelpPages() {}

HelpPages* HelpPages::create(SavedProgress& progress, RunSettings& settings) {
    return eng::adoptCreated(new HelpPages(progress, settings), [](HelpPages* l) { return l->init(); });
}

bool HelpPages::init() {
    if (!Layer::init())
        return false;
    addTouchBlocker(this);
    pageSprite = placed(pictureFile(indexedName("menu_help_%d.jpg", 0)), {0, 0}, {0, 0});
    addChild(pageSprite);
    auto* next =
        placed(fileButton("help_back.png", "help_back2.png", [this](eng::MenuItem* s) { gameTime(s); }),
               {700, 0}, {0, 0});
    addChild(eng::Menu::create({next}));
    return true;
}

void HelpPages::gameTime(eng::MenuItem*) {
    // pageIndex is the page on screen, 0 to 3. Taps at 0, 1 and 2 load the next picture; the tap
    // at 3 loads nothing, raises the index to 4 and falls through to the ending.
    if (pageIndex <= kPageCount - 2)
        pageSprite->setTexture(
            eng::TextureCache::instance().addImage(indexedName("menu_help_%d.jpg", pageIndex + 1)));
    ++pageIndex;
    if (pageIndex <= kPageCount - 1)
        return;
    if (!settings_.helpBeforeFirstMission) {
        onBack(nullptr);
        return;
    }
    // Opened on the way into the first mission: the mission starts now.
    settings_.helpBeforeFirstMission = 0;
    // Cleared just above so that help opened later closes normally. The scene is created before
    // removeFromParent because it needs this layer's members.
    eng::Director::instance().replaceScene(MissionScene::create(progress_, settings_));
    removeFromParent(true);
}

void HelpPages::onBack(eng::MenuItem*) {
    playButtonSound(progress_);
    removeFromParent(true);
}
