#include "game/frontend/StoryIntro.h"

#include "engine/actions/IntervalActions.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "game/frontend/MainMenu.h"
#include "game/shell/DrawHelpers.h"
#include "game/shell/EffectSprite.h"
#include "game/shell/FrontEndScene.h"
#include "game/shell/FrontEndUi.h"
#include "game/shell/GameIds.h"
#include "game/shell/Progress.h"
#include "game/shell/RandRange.h"
#include "game/shell/Sound.h"
#include "game/shell/TouchBlocker.h"

namespace {
constexpr float kScriptBeat = 0.5f;
constexpr const char* kAtlases[] = {"cgLayer.plist", "cgRoleLayer.plist"};
// The menu's pictures start loading here, 2.5 s before the menu: the intro keeps to its own
// pictures until then, and the menu has its own once it shows (the rest of the front end
// follows behind the menu).
constexpr int kMenuPreloadTick = 10;
constexpr int kBackingZ = -2;
constexpr int kStageZ = -1;
constexpr const char* kSkipHint = "点击屏幕跳过";
constexpr eng::Vec2 kSkipHintAt{720, 24};
constexpr int kSkipHintSize = 18;
constexpr int kSkipHintWidth = 140;
} // namespace

StoryIntro::StoryIntro(SavedProgress& progress, RunSettings& settings)
    : progress_(progress), settings_(settings), skippable(progress_.introSeen == 1) {
    frameCache = &eng::SpriteFrameCache::instance();
    // Held while the intro lasts; their decoding starts now, on the loader's worker.
    for (const char* atlas : kAtlases) {
        atlasUses_.emplace_back(atlas);
        frameCache->decodeAhead(atlas);
    }
}

StoryIntro::~StoryIntro() {}

StoryIntro* StoryIntro::create(SavedProgress& progress, RunSettings& settings) {
    return eng::adoptCreated(new StoryIntro(progress, settings), [](StoryIntro* l) { return l->init(); });
}

bool StoryIntro::init() {
    if (!Layer::init())
        return false;
    // Nothing beneath the intro is ever touched; on the first launch it cannot be skipped.
    addTouchBlocker(this);
    if (skippable) {
        // Before the blocker and every menu, so that any touch reaches the skip.
        setTouchMode(TouchMode::OneByOne);
        setTouchPriority(eng::kMenuTouchPriority - 1);
        setSwallowsTouches(true);
        setTouchEnabled(true);
    }
    if (eng::LayerColor* grey = eng::LayerColor::create({136, 136, 136, 255}))
        addChild(grey, kBackingZ);
    // The stage: under the figure and its effects, which are added later at the same z. The logo
    // covers it for the first seconds, so it is decoded behind the first frame, not before it.
    addChild(placed(eng::Sprite::createWithTexture(eng::TextureCache::instance().decodeAhead("cg_bg.jpg")),
                    {0, 0}, {0, 0}),
             kStageZ);
    roleSprite = EffectSprite::create(progress_, frameCache, SpriteEffectId::kRunningFigure, {-130, 150}, 1);
    if (roleSprite)
        addChild(roleSprite);
    logoSprite = placed(pictureFile("opallogo.jpg"), {0, 0}, {0, 0});
    addChild(logoSprite);
    if (skippable)
        drawString(this, kSkipHint, kSkipHintAt, kSkipHintSize, kSkipHintWidth);
    schedule(
        "script", [this](float) { runScriptStep(); }, kScriptBeat);
    return true;
}

void StoryIntro::runScriptStep() {
    ++scriptTick;
    // The menu takes them into use in the same frame the intro leaves.
    if (scriptTick == kMenuPreloadTick)
        MainMenu::decodeOpeningAhead();
    if (scriptTick == 1) {
        logoSprite->setVisible(false);
        if (roleSprite)
            roleSprite->runAction(eng::MoveTo::create(2.0f, {400, 150}));
    } else if (scriptTick >= 2 && scriptTick <= 6) {
        const float x = randRange(300, 700);
        const float y = randRange(10, 100);
        if (EffectSprite* shot =
                EffectSprite::create(progress_, frameCache, SpriteEffectId::kShot, {x, y}, 1))
            addChild(shot);
    } else if (scriptTick == 7) {
        if (roleSprite)
            roleSprite->runAction(eng::MoveTo::create(1.5f, {980, 150}));
    } else if (scriptTick >= 11 && scriptTick <= 13) {
        const float y = randRange(100, 200);
        if (EffectSprite* blood =
                EffectSprite::create(progress_, frameCache, SpriteEffectId::kBlood, {800, y}, 1))
            addChild(blood);
    } else if (scriptTick == 14) {
        playSound(progress_, "cg_dao_", 1);
    } else if (scriptTick == 15) {
        handOver();
    }
}

bool StoryIntro::touchBegan(eng::Touch&) {
    return skippable;
}

void StoryIntro::touchEnded(eng::Touch&) {
    if (skippable)
        handOver();
}

void StoryIntro::handOver() {
    if (!parent())
        return;
    // Seen to its end or skipped, it has been seen: the next launches may skip it.
    progress_.introSeen = 1;
    saveData(progress_);
    replaceScreen(this, MainMenu::create(progress_, settings_), 1);
}
