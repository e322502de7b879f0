/*
 * Builds the loose parts of the front-end screens and puts finished screens on their host. The
 * makers return nodes that no parent holds yet, so the caller places and adds them. Showing or
 * swapping a screen finds the host by climbing from a node the caller passes in, so that node must
 * already hang below the host.
 */
#include "game/shell/FrontEndUi.h"

#include "engine/assets/SpriteFrameCache.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "game/shell/FrontEndScene.h"
#include "game/shell/Sound.h"
#include "game/shell/ThumbSize.h"

#include <cstdio>

FrontEndScene* hostOf(eng::Node* node) {
    // The climb starts at the node itself. A null node skips the loop and gives null, so the
    // callers here pass their argument on unchecked.
    for (eng::Node* at = node; at; at = at->parent())
        if (auto* host = dynamic_cast<FrontEndScene*>(at))
            return host;
    return nullptr;
}

std::string indexedName(const char* format, int value) {
    char name[64];
    // snprintf cuts the result at 63 characters plus the terminator, so an overlong name is
    // shortened rather than written past the buffer.
    std::snprintf(name, sizeof name, format, value);
    return name;
}

eng::Sprite* frontEndFrame(std::string_view frameName) {
    // Every front-end host looks its frames up in the shared cache, so a screen needs no host to
    // be built.
    return eng::Sprite::createWithSpriteFrame(eng::SpriteFrameCache::instance().spriteFrameByName(frameName));
}

eng::Sprite* pictureFile(std::string_view fileName) {
    return eng::Sprite::create(fileName);
}

eng::MenuItemSprite* frameButton(std::string_view normal, std::string_view pressed,
                                 eng::MenuItem::Callback onPress) {
    return thumbSized(
        eng::MenuItemSprite::create(frontEndFrame(normal), frontEndFrame(pressed), std::move(onPress)));
}

eng::MenuItemSprite* fileButton(std::string_view normal, std::string_view pressed,
                                eng::MenuItem::Callback onPress) {
    return thumbSized(
        eng::MenuItemSprite::create(pictureFile(normal), pictureFile(pressed), std::move(onPress)));
}

eng::LabelAtlas* moneyDigits(int value, float scale) {
    eng::LabelAtlas* label = eng::LabelAtlas::create(std::to_string(value), "fps_images.png", 23, 32, '0');
    if (label)
        label->setScale(scale);
    return label;
}

void playButtonSound(const SavedProgress& progress) {
    playSound(progress, "button_", 0);
}

void showScreen(eng::Node* from, eng::Node* screen, int z) {
    if (FrontEndScene* host = hostOf(from); host && screen)
        host->addChild(screen, z);
}

void replaceScreen(eng::Node* current, eng::Node* next, int z) {
    // Without a next screen the current one stays: a blank host would strand the player.
    FrontEndScene* host = hostOf(current);
    if (!next || !host)
        return;
    // The host was looked up before this point because the climb goes through `current`'s parents,
    // and once `current` is removed that path is gone.
    host->addChild(next, z);
    current->removeFromParent(true);
}
