// The one shared cache of atlas frames, by frame name. Loading an atlas (its .plist and the
// pictures it names: one, or a page per group of frames) adds its frames at once; a picture's
// pixels are decoded when a frame on it is first drawn, or ahead of need on the texture loader's
// worker once the atlas or that page is decoded ahead. Loading the same
// atlas again does nothing, and a frame name already in the cache keeps its first frame. A name
// that is not in any atlas gives null and is recorded as a missing asset, as is an atlas whose
// plist or picture cannot be loaded; a plist that is there but is no atlas is recorded as
// unusable, with the reason.
//
// Atlases are kept while something uses them: an AtlasUse (a screen's hold on its atlas), a
// preload not yet released, or a frame that a node shows. `removeUnusedSpriteFrames` lets go of
// the rest; a frame asked for later from an atlas that was let go loads that atlas again, so it
// is back before it is drawn.
#pragma once

#include "engine/assets/SpriteFrame.h"
#include "engine/base/RefPtr.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    // By asset name; the picture is looked up beside the plist. False when nothing was loaded.
    bool addSpriteFramesWithFile(std::string_view plistName);
    // With the picture given (by asset name) instead of the plist's own.
    bool addSpriteFramesWithFile(std::string_view plistName, std::string_view textureName);
    // Loads the atlas, has the loader's worker decode its pictures from now on, and keeps it
    // through every clean-up until releasePreloads. With a page given (one of its pictures, named
    // as the plist names it) only that page is decoded ahead.
    bool preloadSpriteFrames(std::string_view plistName, std::optional<std::string_view> page = std::nullopt);
    // Has the loader's worker decode a loaded atlas's pictures (or the one page) from now on,
    // without keeping them.
    void decodeAhead(std::string_view plistName, std::optional<std::string_view> page = std::nullopt);
    void addSpriteFrame(SpriteFrame* frame, std::string_view name);

    SpriteFrame* spriteFrameByName(std::string_view name);
    // Whether the cache has the frame, without recording a missing asset.
    bool hasSpriteFrame(std::string_view name) const { return frames_.contains(name); }
    size_t size() const { return frames_.size(); }
    bool isLoaded(std::string_view plistName) const;
    // Atlases loaded again because a frame of theirs was asked for after they were let go.
    unsigned reloads() const { return reloads_; }

    // AtlasUse's side: holds (loading it if needed) and lets go of an atlas.
    void retainAtlas(std::string_view plistName);
    void releaseAtlas(std::string_view plistName);

    // Lets go of the atlases that nothing uses (their frames and their hold on the picture).
    void removeUnusedSpriteFrames();
    void releasePreloads() { preloads_.clear(); }
    void releasePreload(std::string_view plistName) {
        if (auto it = preloads_.find(plistName); it != preloads_.end())
            preloads_.erase(it);
    }
    void removeSpriteFrames();

private:
    struct Atlas {
        std::optional<std::string> textureName; // as given; none: from the plist
        std::vector<std::string> pictures;      // the names its pictures were loaded by
        std::vector<std::string> frames;        // the names this atlas put in the cache
        int uses = 0;
        bool loaded = false;
    };
    bool load(std::string_view plistName, std::optional<std::string_view> textureName);
    bool inUse(const std::string& plistName, const Atlas& atlas) const;

    std::map<std::string, RefPtr<SpriteFrame>, std::less<>> frames_;
    std::map<std::string, Atlas, std::less<>> atlases_;
    std::map<std::string, std::string, std::less<>> atlasOfFrame_; // every frame ever loaded
    std::set<std::string, std::less<>> preloads_;
    unsigned reloads_ = 0;
};

// A screen's hold on an atlas: loads it, and keeps it in the cache while the hold lives.
class AtlasUse {
public:
    explicit AtlasUse(std::string plistName);
    ~AtlasUse();
    AtlasUse(AtlasUse&& other) noexcept : plistName_(std::move(other.plistName_)) {
        other.plistName_.clear();
    }
    AtlasUse(const AtlasUse&) = delete;
    AtlasUse& operator=(const AtlasUse&) = delete;
    AtlasUse& operator=(AtlasUse&&) = delete;

private:
    std::string plistName_;
};

} // namespace eng
