/*
 * Loads atlases and hands out their frames by name. load does the work for the add, preload and
 * retain calls and for reloads: it reads and parses the plist, gets a texture for each picture,
 * then fills frames_, atlasOfFrame_ and the Atlas record. Holds, preloads and outside references
 * to frames decide what removeUnusedSpriteFrames drops. Since it leaves atlasOfFrame_ and the
 * record in place, spriteFrameByName can load a dropped atlas again from just a frame name.
 */
#include "engine/assets/SpriteFrameCache.h"

#include "engine/assets/AtlasPlist.h"
#include "engine/files/FileUtils.h"
#include "engine/files/MissingAssets.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TextureLoader.h"

#include <algorithm>

namespace eng {

namespace {

// Keeps the final slash so a file name can be appended directly: ui/menu.plist gives ui/, and a
// name with no slash gives an empty string.
std::string folderOf(std::string_view name) {
    const size_t slash = name.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(name.substr(0, slash + 1));
}

// "ui/menu.plist" -> "ui/menu.png", when the plist names no picture.
std::string pictureBeside(std::string_view plistName) {
    std::string name(plistName);
    const size_t dot = name.rfind('.');
    const size_t slash = name.rfind('/');
    // A dot counts as an extension only after the last slash, so v1.2/menu becomes v1.2/menu.png.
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

bool SpriteFrameCache::preloadSpriteFrames(std::string_view plistName, std::optional<std::string_view> page) {
    if (!load(plistName, std::nullopt))
        return false;
    preloads_.emplace(plistName);
    // The atlas's frames keep its pictures: the pictures themselves are not kept apart from them.
    decodeAhead(plistName, page);
    return true;
}

void SpriteFrameCache::decodeAhead(std::string_view plistName, std::optional<std::string_view> page) {
    auto it = atlases_.find(plistName);
    if (it == atlases_.end() || !it->second.loaded)
        return;
    // Pictures from the plist are stored with their folder, so page a.png of ui/menu.plist has to
    // be compared as ui/a.png.
    const std::string pagePath = page ? folderOf(plistName) + std::string(*page) : std::string();
    for (const std::string& picture : it->second.pictures) {
        if (page && picture != pagePath)
            continue;
        if (Texture2D* texture = TextureCache::instance().textureForName(picture);
            texture && !texture->isReady())
            TextureLoader::instance().start(texture);
    }
}

bool SpriteFrameCache::isLoaded(std::string_view plistName) const {
    auto it = atlases_.find(plistName);
    return it != atlases_.end() && it->second.loaded;
}

bool SpriteFrameCache::load(std::string_view plistName, std::optional<std::string_view> textureName) {
    // A loaded atlas returns here before textureName is looked at, so asking again with another
    // picture changes nothing.
    if (isLoaded(plistName))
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
    // The frames are usable at once; the pixels follow, and a draw waits for them. A page that
    // no frame in use is on is never decoded.
    std::map<std::string, Texture2D*, std::less<>> pages;
    auto pageTexture = [&](const std::string& name) -> Texture2D* {
        // Null results are remembered too, so a picture that failed is asked for once per load
        // however many frames name it.
        auto [page, added] = pages.try_emplace(name, nullptr);
        if (added) // a missing picture is recorded by the texture cache
            page->second = TextureCache::instance().addImageWhenNeeded(name);
        return page->second;
    };
    // The main picture must be available even when frames name pages of their own; failing here
    // leaves the cache's maps as they were.
    if (!pageTexture(picture))
        return false;
    auto entry = atlases_.try_emplace(std::string(plistName)).first;
    Atlas& record = entry->second;
    if (textureName)
        record.textureName = std::string(*textureName);
    record.frames.clear();
    for (const AtlasFrame& f : atlas->frames) {
        Texture2D* texture =
            pageTexture(f.textureFileName.empty() ? picture : folderOf(plistName) + f.textureFileName);
        if (!texture)
            continue;
        const Size pixels = texture->contentSize();
        // A rotated frame takes its height across and its width down: 40 x 20 fills 20 x 40, so at
        // x = 236 it just fits a picture 256 wide.
        const float across = f.rotated ? f.rect.size.height : f.rect.size.width;
        const float down = f.rotated ? f.rect.size.width : f.rect.size.height;
        // A frame outside the real picture would sample clamped edge texels.
        if (f.rect.origin.x + across > pixels.width || f.rect.origin.y + down > pixels.height)
            continue;
        // The first atlas to bring a name stays its owner, and this entry outlives the frame so a
        // later lookup knows what to load.
        atlasOfFrame_.try_emplace(f.name, entry->first);
        if (frames_.contains(f.name))
            continue;
        frames_.emplace(f.name, SpriteFrame::create(texture, f.rect, f.rotated, f.offset, f.sourceSize));
        // Only names this load put into frames_ are listed, so letting the atlas go cannot erase a
        // frame that came from elsewhere.
        record.frames.push_back(f.name);
    }
    record.pictures.clear();
    for (const auto& [name, texture] : pages)
        if (texture)
            record.pictures.push_back(name);
    record.loaded = true;
    return true;
}

// Such a frame belongs to no Atlas record, so removeUnusedSpriteFrames leaves it and only
// removeSpriteFrames drops it.
void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, std::string_view name) {
    if (frame && !frames_.contains(name))
        frames_.emplace(std::string(name), frame);
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(std::string_view name) {
    auto it = frames_.find(name);
    if (it == frames_.end()) {
        // A frame of an atlas that was let go: that atlas comes back.
        if (auto owner = atlasOfFrame_.find(name); owner != atlasOfFrame_.end() && !isLoaded(owner->second)) {
            // The lookup cannot fail: load makes the record before the owner entry, and only
            // removeSpriteFrames erases either, both together.
            const Atlas& atlas = atlases_.at(owner->second);
            const std::optional<std::string> textureName = atlas.textureName;
            ++reloads_;
            if (textureName ? load(owner->second, *textureName) : load(owner->second, std::nullopt))
                it = frames_.find(name);
        }
        if (it == frames_.end()) {
            MissingAssets::instance().record(std::string(name));
            return nullptr;
        }
    }
    return it->second.get();
}

void SpriteFrameCache::retainAtlas(std::string_view plistName) {
    load(plistName, std::nullopt);
    if (auto it = atlases_.find(plistName); it != atlases_.end())
        ++it->second.uses;
}

void SpriteFrameCache::releaseAtlas(std::string_view plistName) {
    // Unknown atlases are ignored and uses stops at 0.
    if (auto it = atlases_.find(plistName); it != atlases_.end() && it->second.uses > 0)
        --it->second.uses;
}

bool SpriteFrameCache::inUse(const std::string& plistName, const Atlas& atlas) const {
    if (atlas.uses > 0 || preloads_.contains(plistName))
        return true;
    return std::any_of(atlas.frames.begin(), atlas.frames.end(), [&](const std::string& name) {
        auto it = frames_.find(name);
        // The RefPtr in frames_ accounts for one reference; a second means something else still
        // holds the frame.
        return it != frames_.end() && it->second->referenceCount() > 1;
    });
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (auto& [plistName, atlas] : atlases_) {
        if (!atlas.loaded || inUse(plistName, atlas))
            continue;
        for (const std::string& name : atlas.frames)
            frames_.erase(name);
        // The record itself stays, with its textureName, ready for a reload.
        atlas.frames.clear();
        atlas.loaded = false;
    }
}

void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
    atlases_.clear();
    // With the owners gone too, an old frame name no longer brings its atlas back; it is recorded
    // as missing until the atlas is loaded anew.
    atlasOfFrame_.clear();
    preloads_.clear();
    reloads_ = 0;
}

AtlasUse::AtlasUse(std::string plistName) : plistName_(std::move(plistName)) {
    SpriteFrameCache::instance().retainAtlas(plistName_);
}

AtlasUse::~AtlasUse() {
    // A moved-from hold has an empty name, so a hold passed along is released once, by its last
    // owner.
    if (!plistName_.empty())
        SpriteFrameCache::instance().releaseAtlas(plistName_);
}

} // namespace eng
