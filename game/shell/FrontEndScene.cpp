#include "game/shell/FrontEndScene.h"

#include "engine/assets/SpriteFrameCache.h"
#include "engine/core/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "game/shell/Navigation.h"
#include "game/shell/Progress.h"
#include "game/shell/Sound.h"
#include "game/shell/StoreNotices.h"

#include <string>

namespace {
// The balance is redrawn on this beat, so a change shows within it without any call.
constexpr float kMoneyRefreshSeconds = 0.3f;
constexpr int kMenuTrack = 2;
constexpr const char* kAtlases[] = {"outFram.plist", "outTwo.plist"};

bool isIdentity(const eng::Node* node) {
    return node->position() == eng::Vec2{0, 0} && node->scaleX() == 1 && node->scaleY() == 1 &&
           node->rotation() == 0;
}

// A screen that paints the whole design area with an opaque colour (the intro's grey) hides
// everything drawn before it.
bool coversScreen(const eng::Node* screen) {
    if (!screen->isVisible() || !isIdentity(screen))
        return false;
    const eng::Size design = eng::Director::instance().designSize();
    for (const eng::Node* child : screen->children()) {
        const auto* colour = dynamic_cast<const eng::LayerColor*>(child);
        if (colour && colour->isVisible() && isIdentity(colour) && colour->opacity() == 255 &&
            colour->blendFunc() == eng::BlendFunc::premultiplied() &&
            colour->contentSize().width >= design.width && colour->contentSize().height >= design.height)
            return true;
    }
    return false;
}
} // namespace

FrontEndScene::FrontEndScene(SavedProgress& progress, RunSettings& settings)
    : progress_(progress), settings_(settings) {}

FrontEndScene::~FrontEndScene() {
    removeAllChildren(true);
}

FrontEndScene* FrontEndScene::create(SavedProgress& progress, RunSettings& settings) {
    return eng::adoptCreated(new FrontEndScene(progress, settings),
                             [](FrontEndScene* s) { return s->init(); });
}

bool FrontEndScene::init() {
    if (!Scene::init())
        return false;
    frameCache = &eng::SpriteFrameCache::instance();
    // Held while this host lives. Their pictures come in when first drawn, or before, when
    // decoded ahead: the menu's own during the intro, the rest once the menu shows.
    for (const char* atlas : kAtlases)
        atlasUses_.emplace_back(atlas);
    if (progress_.musicMuted != 1)
        playMusic(kMenuTrack);
    buildMoneyPanel();
    schedule(
        "store", [this](float) { tellStoreTrouble(this, progress_, settings_); }, kStoreTroubleBeatSeconds);
    return true;
}

void FrontEndScene::onEnter() {
    Scene::onEnter();
    // Back from a mission: the map or the hub draws its own page of the atlases first, and
    // the rest of the front end comes in behind it, ready before a button leads there. At
    // launch the menu does this when the intro gives way to it.
    if (const Navigation* screens = navigation(); !screens || !screens->introOn(this))
        decodeAtlasesAhead();
}

void FrontEndScene::decodeAtlasesAhead() {
    for (const char* atlas : kAtlases)
        eng::SpriteFrameCache::instance().decodeAhead(atlas);
}

namespace {
// "outFram.plist" and "menu" -> "outFram_menu.png", as the pack names an atlas's pages.
std::string pagePicture(std::string_view atlas, const char* page) {
    return std::string(atlas.substr(0, atlas.rfind('.'))) + "_" + page + ".png";
}
} // namespace

void FrontEndScene::decodePageAhead(const char* page) {
    for (const char* atlas : kAtlases)
        eng::SpriteFrameCache::instance().decodeAhead(atlas, pagePicture(atlas, page));
}

void FrontEndScene::preloadReturnFromMission() {
    // Both from the main atlas: its hub page, and its menu page for the money panel (the rest of
    // that page is small). The other atlas shows nothing on either screen.
    eng::SpriteFrameCache& frames = eng::SpriteFrameCache::instance();
    for (const char* page : {kHubPage, kMenuPage})
        frames.preloadSpriteFrames(kAtlases[0], pagePicture(kAtlases[0], page));
    for (const char* picture : {"map_bg.jpg", "select_bg.jpg", "fps_images.png"})
        eng::TextureCache::instance().preloadImage(picture);
}

void FrontEndScene::releaseAtlases() {
    atlasUses_.clear();
    for (const char* atlas : kAtlases)
        frameCache->releasePreload(atlas);
}

void FrontEndScene::visit(eng::Renderer& renderer, const eng::AffineTransform& parentToWorld) {
    // What a covering screen hides is not drawn, so the intro does not need the money panel's
    // atlas before the menu does.
    const auto& screens = children();
    size_t first = 0;
    for (size_t i = screens.size(); i-- > 0;)
        if (coversScreen(screens[i])) {
            first = i;
            break;
        }
    if (first == 0 || !isVisible()) {
        Scene::visit(renderer, parentToWorld);
        return;
    }
    const eng::AffineTransform toWorld = parentToWorld * nodeToParentTransform();
    for (size_t i = first; i < screens.size(); ++i)
        screens[i]->visit(renderer, toWorld);
}

void FrontEndScene::buildMoneyPanel() {
    if (eng::Sprite* panel = eng::Sprite::createWithSpriteFrameName("ui_money_bg.png")) {
        panel->setPosition({680, 455});
        addChild(panel, 1);
    }
    moneyLabel = eng::LabelAtlas::create("0", "fps_images.png", 23, 32, '0');
    if (!moneyLabel)
        return;
    moneyLabel->setScale(0.65f);
    moneyLabel->setAnchorPoint({0, 0});
    moneyLabel->setPosition({630, 440});
    addChild(moneyLabel, 1);
    schedule(
        "money", [this](float) { moneyLabel->setString(std::to_string(progress_.money)); },
        kMoneyRefreshSeconds);
}
