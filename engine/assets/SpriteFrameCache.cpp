#include "engine/assets/SpriteFrameCache.h"

#include "engine/assets/AtlasPlist.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/MissingAssets.h"
#include "engine/render/TextureCache.h"

namespace eng {

namespace {

std::string folderOf(std::string_view name) {
    const size_t slash = name.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(name.substr(0, slash + 1));
}

// "ui/menu.plist" -> "ui/menu.png", when the plist names no picture.
std::string pictureBeside(std::string_view plistName) {
    std::string name(plistName);
    const size_t dot = name.rfind('.');
    const size_t slash = name.rfind('/');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
        name.erase(dot);
    return name + ".png";
}

} // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
    static SpriteFrameCache cache;
    return cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(std::string_view plistName) {
    return load(plistName, std::nullopt);
}

bool SpriteFrameCache::addSpriteFramesWithFile(std::string_view plistName, std::string_view textureName) {
    return load(plistName, textureName);
}

bool SpriteFrameCache::load(std::string_view plistName, std::optional<std::string_view> textureName) {
    if (loadedFiles_.contains(plistName))
        return true;
    auto text = FileUtils::instance().readText(plistName);
    if (!text) {
        MissingAssets::instance().record(std::string(plistName));
        return false;
    }
    std::string problem;
    auto atlas = parseAtlasPlist(*text, &problem);
    if (!atlas) {
        MissingAssets::instance().recordUnusable(std::string(plistName), "not an atlas: " + problem);
        return false;
    }
    std::string picture;
    if (textureName)
        picture = std::string(*textureName);
    else if (!atlas->textureFileName.empty())
        picture = folderOf(plistName) + atlas->textureFileName;
    else
        picture = pictureBeside(plistName);
    Texture2D* texture = TextureCache::instance().addImage(picture);
    if (!texture)
        return false; // the picture is recorded as missing by the texture cache
    const Size pixels = texture->contentSize();
    for (const AtlasFrame& f : atlas->frames) {
        const float across = f.rotated ? f.rect.size.height : f.rect.size.width;
        const float down = f.rotated ? f.rect.size.width : f.rect.size.height;
        // A frame outside the real picture would sample clamped edge texels.
        if (f.rect.origin.x + across > pixels.width || f.rect.origin.y + down > pixels.height)
            continue;
        if (!frames_.contains(f.name))
            frames_.emplace(f.name, SpriteFrame::create(texture, f.rect, f.rotated, f.offset, f.sourceSize));
    }
    loadedFiles_.emplace(plistName);
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, std::string_view name) {
    if (frame && !frames_.contains(name))
        frames_.emplace(std::string(name), frame);
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(std::string_view name) const {
    auto it = frames_.find(name);
    if (it == frames_.end()) {
        MissingAssets::instance().record(std::string(name));
        return nullptr;
    }
    return it->second.get();
}

void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
    loadedFiles_.clear();
}

} // namespace eng
