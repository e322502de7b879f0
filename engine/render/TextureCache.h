// Every picture file's texture, loaded once by its full path and kept for the run. A name that
// cannot be found, read or decoded gives no texture and is recorded as a missing asset; with
// drawing off the file is still found, read and decoded, so the same names count as missing.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"

#include <map>
#include <string>
#include <string_view>

namespace eng {

class TextureCache {
public:
    static TextureCache& instance();

    // By asset name (looked up in the search folders) or by full path.
    Texture2D* addImage(std::string_view nameOrPath);
    // The cached texture, without loading; null when not loaded.
    Texture2D* textureForName(std::string_view nameOrPath) const;
    size_t size() const { return textures_.size(); }

    // Uploads every texture again into a new GL context, labels' textures included.
    void reloadAllTextures();
    // Forgets every texture (between tests); textures still used elsewhere live on.
    void removeAllTextures() { textures_.clear(); }

private:
    std::string resolve(std::string_view nameOrPath) const;

    std::map<std::string, RefPtr<Texture2D>, std::less<>> textures_; // by full path
};

} // namespace eng
