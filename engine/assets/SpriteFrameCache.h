// The one shared cache of atlas frames, by frame name. Loading an atlas (its .plist and the
// picture it names) adds its frames; loading the same atlas again does nothing, and a frame name
// already in the cache keeps its first frame. A name that is not in the cache gives null and is
// recorded as a missing asset, as is an atlas whose plist or picture cannot be loaded; a plist
// that is there but is no atlas is recorded as unusable, with the reason.
#pragma once

#include "engine/assets/SpriteFrame.h"
#include "engine/base/RefPtr.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace eng {

class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    // By asset name; the picture is looked up beside the plist. False when nothing was loaded.
    bool addSpriteFramesWithFile(std::string_view plistName);
    // With the picture given (by asset name) instead of the plist's own.
    bool addSpriteFramesWithFile(std::string_view plistName, std::string_view textureName);
    void addSpriteFrame(SpriteFrame* frame, std::string_view name);

    SpriteFrame* spriteFrameByName(std::string_view name) const;
    // Whether the cache has the frame, without recording a missing asset.
    bool hasSpriteFrame(std::string_view name) const { return frames_.contains(name); }
    size_t size() const { return frames_.size(); }
    bool isLoaded(std::string_view plistName) const { return loadedFiles_.contains(plistName); }

    void removeSpriteFrames();

private:
    bool load(std::string_view plistName, std::optional<std::string_view> textureName);

    std::map<std::string, RefPtr<SpriteFrame>, std::less<>> frames_;
    std::set<std::string, std::less<>> loadedFiles_;
};

} // namespace eng
