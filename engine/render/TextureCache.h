// Every picture file's texture by its full path, kept while something uses it. A name that
// cannot be found, read or decoded gives no texture and is recorded as a missing asset; with
// drawing off only the picture's header is read, for its size, so a file whose pixel data is
// damaged counts as missing only when drawing is on.
//
// Textures are loaded now (`addImage`) or brought in by the texture loader over the next frames
// (`addImageWhenNeeded`, `preloadImage`); either way the texture is there at once with its size, and
// a draw waits for pixels not yet in. `removeUnusedTextures` lets go of the textures no one else
// holds; a preloaded texture is kept until `releasePreloads`, however few hold it.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace eng {

class TextureCache {
public:
    static TextureCache& instance();

    // By asset name (looked up in the search folders) or by full path.
    Texture2D* addImage(std::string_view nameOrPath);
    // The texture at once; its pixels are decoded when it is first drawn, or earlier on the
    // loader's worker once preloaded.
    Texture2D* addImageWhenNeeded(std::string_view nameOrPath);
    // Decoded on the loader's worker from now on, and kept through every clean-up until
    // releasePreloads.
    Texture2D* preloadImage(std::string_view nameOrPath);
    // Decoded on the loader's worker from now on, kept only while something holds it (it must
    // be taken into use before the next clean-up).
    Texture2D* decodeAhead(std::string_view nameOrPath) { return add(nameOrPath, When::Soon); }
    // The cached texture, without loading; null when not loaded.
    Texture2D* textureForName(std::string_view nameOrPath) const;
    size_t size() const { return textures_.size(); }

    // Forgets the textures that nothing outside the cache holds and that are not preloaded.
    void removeUnusedTextures();
    void releasePreloads() { preloads_.clear(); }

    // Uploads every texture again into a new GL context, labels' textures included.
    void reloadAllTextures();
    // Forgets every texture (between tests); textures still used elsewhere live on.
    void removeAllTextures() {
        textures_.clear();
        preloads_.clear();
    }

private:
    std::string resolve(std::string_view nameOrPath) const;
    enum class When { Now, Soon, WhenNeeded };
    Texture2D* add(std::string_view nameOrPath, When when);

    std::map<std::string, RefPtr<Texture2D>, std::less<>> textures_; // by full path
    std::set<std::string, std::less<>> preloads_;
};

} // namespace eng
