/*
 * Builds the common parts of a result screen and runs its shake. landTitle shrinks the title to
 * normal size, and the end of that action calls startShake, which fills the shakeFrames counter
 * that update then runs down. landTitle and bottomButton only return what they make; adding it to
 * the screen is left to the caller.
 */
#include "game/battle/ResultScreen.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "game/battle/Battlefield.h"
#include "game/shell/FrontEndScene.h"
#include "game/shell/RandRange.h"
#include "game/shell/RunSettings.h"
#include "game/shell/Sound.h"
#include "game/shell/ThumbSize.h"
#include "game/shell/TouchBlocker.h"

#include <algorithm>
#include <cstdio>

namespace {
constexpr float kTitleStartScale = 3.0f;
constexpr float kTitleLandSeconds = 0.1f;
} // namespace

void ResultScreen::openScreen() {
    // Both ways out lead to the front end: what it shows first loads behind this screen.
    FrontEndScene::preloadReturnFromMission();
    addTouchBlocker(this);
    char picture[32];
    std::snprintf(picture, sizeof picture, "bg_%d.jpg", Battlefield::mapIndex(settings_.level));
    eng::Sprite* background = eng::Sprite::create(picture);
    background->setAnchorPoint({0, 0});
    background->setPosition({0, 0});
    background->setScale(Battlefield::kOverviewScale);
    addChild(background);
}

eng::Sprite* ResultScreen::landTitle(const char* frame, eng::Vec2 at, const char* soundPrefix) {
    eng::Sprite* title = eng::Sprite::createWithSpriteFrameName(frame);
    title->setPosition(at);
    title->setScale(kTitleStartScale);
    // The shake waits for the 0.1 second landing, while the sound below starts at once. The
    // callback holds this, so the action must not outlive the screen.
    title->runAction(eng::Sequence::create(
        {eng::ScaleTo::create(kTitleLandSeconds, 1.0f), eng::CallFunc::create([this] { startShake(); })}));
    playSound(progress_, soundPrefix, 0);
    return title;
}

eng::MenuItem* ResultScreen::bottomButton(const char* normal, const char* selected,
                                          std::function<void()> action, eng::Vec2 at) {
    eng::MenuItemImage* item = thumbSized(eng::MenuItemImage::createWithFrameNames(
        normal, selected, [action = std::move(action)](eng::MenuItem*) { action(); }));
    item->setAnchorPoint({0.5f, 0});
    item->setPosition(at);
    return item;
}

void ResultScreen::startShake() {
    shakeFrames = kShakeFrames;
}

void ResultScreen::update(float) {
    // Counting down comes first, so a start value of 20 gives 19 displaced frames and the
    // twentieth call puts the screen back at the origin. Each offset is set from the origin, so
    // the jolts never add up to a drift.
    shakeFrames = std::max(shakeFrames - 1, 0);
    if (shakeFrames > 0) {
        const float x = randRange(-5, 5);
        const float y = randRange(-5, 5);
        setPosition(x, y);
    } else {
        setPosition(0, 0);
    }
}
