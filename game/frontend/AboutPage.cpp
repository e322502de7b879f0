/*
 * Builds a page from a background and two panels that start outside the picture and slide into
 * place together, and returns to the main menu from its back button. The touch blocker is added
 * first, ahead of the page's own contents.
 */
#include "game/frontend/AboutPage.h"
#include "game/shell/Progress.h"

#include "engine/actions/IntervalActions.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "game/frontend/MainMenu.h"
#include "game/shell/FrontEndUi.h"
#include "game/shell/TouchBlocker.h"

namespace {
constexpr float kSlideSeconds = 0.5f;
}

AboutPage* AboutPage::create(SavedProgress& progress, RunSettings& settings) {
    return eng::adoptCreated(new AboutPage(progress, settings), [](AboutPage* l) { return l->init(); });
}

bool AboutPage::init() {
    if (!Layer::init())
        return false;
    addTouchBlocker(this);
    addChild(placed(pictureFile("shop_bg_0.jpg"), {0, 0}, {0, 0}));

    // Anchored by its top edge, the panel starts at 540, 60 points above the 480-point design
    // height, and comes down to 480. The lower one rises from -430 to 0 in the same half second.
    eng::Sprite* top = placed(frontEndFrame("about_top.png"), {0, 540}, {0, 1});
    addChild(top);
    top->runAction(eng::MoveTo::create(kSlideSeconds, {0, 480}));
    eng::Sprite* bottom = placed(frontEndFrame("about_down.png"), {0, -430}, {0, 0});
    addChild(bottom);
    bottom->runAction(eng::MoveTo::create(kSlideSeconds, {0, 0}));

    // The back button rides on the top panel.
    auto* back =
        placed(frameButton("shop_back.png", "shop_back.png", [this](eng::MenuItem* s) { onBack(s); }),
               {30, 20}, {0, 0});
    top->addChild(eng::Menu::create({back}));
    return true;
}

void AboutPage::onBack(eng::MenuItem*) {
    playButtonSound(progress_);
    replaceScreen(this, MainMenu::create(progress_, settings_), 1);
}
