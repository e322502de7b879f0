/*
 * Turns a picture's name into one shared texture per full path. The loading calls differ mainly in
 * the When they pass to add, which answers from the map if it can and otherwise reads the file,
 * then uploads it at once or hands its bytes to TextureLoader. A name that gives no texture is not
 * remembered, so asking again tries the file and records the failure again.
 */
#include "engine/render/TextureCache.h"

#include "engine/files/FileUtils.h"
#include "engine/files/MissingAssets.h"
#include "engine/render/GlContext.h"
#include "engine/render/TextureLoader.h"

#include <filesystem>

namespace eng {

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

std::string TextureCache::resolve(std::string_view nameOrPath) const {
    if (std::filesystem::path(std::string(nameOrPath)).is_absolute())
        return std::string(nameOrPath);
    return FileUtils::instance().fullPathForName(nameOrPath);
}

Texture2D* TextureCache::add(std::string_view nameOrPath, When when) {
    const std::string path = resolve(nameOrPath);
    // An empty path means the name was not found: it skips the map and the reading, and ends as a
    // missing asset below.
    if (auto it = textures_.find(path); !path.empty() && it != textures_.end()) {
        // A cached texture is returned even while its pixels are pending, whatever `when` is; only
        // Soon moves it forward in the loader.
        if (!it->second->hasFailed()) {
            if (when == When::Soon && !it->second->isReady())
                TextureLoader::instance().start(it->second.get());
            return it->second.get();
        }
        textures_.erase(it); // a broken file is tried again, and counted again
    }
    Texture2D* texture = nullptr;
    bool read = false;
    if (!path.empty()) {
        if (auto bytes = FileUtils::instance().readAll(path)) {
            read = true;
            // Without GL there is nothing to bring in later: the header is read now either way.
            if (when == When::Now || !GlContext::isAvailable()) {
                texture = Texture2D::createFromFile(*bytes, path);
            } else if ((texture = Texture2D::createPending(*bytes, path))) {
                TextureLoader::instance().load(texture, std::move(*bytes), std::string(nameOrPath),
                                               when == When::Soon);
            }
        }
    }
    if (!texture) {
        if (read)
            MissingAssets::instance().recordUnusable(std::string(nameOrPath), kNotAPicture);
        else
            MissingAssets::instance().record(std::string(nameOrPath));
        return nullptr;
    }
    textures_.emplace(path, texture);
    return texture;
}

Texture2D* TextureCache::addImage(std::string_view nameOrPath) {
    return add(nameOrPath, When::Now);
}

Texture2D* TextureCache::addImageWhenNeeded(std::string_view nameOrPath) {
    return add(nameOrPath, When::WhenNeeded);
}

Texture2D* TextureCache::preloadImage(std::string_view nameOrPath) {
    Texture2D* texture = add(nameOrPath, When::Soon);
    // The path noted here must equal the texture's key in the map, because removeUnusedTextures
    // looks the keys up in this set.
    if (texture)
        preloads_.insert(texture->path());
    return texture;
}

Texture2D* TextureCache::textureForName(std::string_view nameOrPath) const {
    auto it = textures_.find(resolve(nameOrPath));
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of 1 is the map's own reference. A job still in the loader's list holds another,
        // so a texture on its way in stays.
        if (it->second->referenceCount() == 1 && !preloads_.contains(it->first))
            it = textures_.erase(it);
        else
            ++it;
    }
}

void TextureCache::reloadAllTextures() {
    Texture2D::reloadAll();
}

} // namespace eng
