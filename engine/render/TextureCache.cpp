#include "engine/render/TextureCache.h"

#include "engine/assets/FileUtils.h"
#include "engine/assets/MissingAssets.h"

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

Texture2D* TextureCache::addImage(std::string_view nameOrPath) {
    const std::string path = resolve(nameOrPath);
    if (auto it = textures_.find(path); !path.empty() && it != textures_.end())
        return it->second.get();
    std::optional<Image> image;
    if (!path.empty())
        if (auto bytes = FileUtils::instance().readAll(path))
            image = decodeImage(*bytes);
    if (!image) {
        MissingAssets::instance().record(std::string(nameOrPath));
        return nullptr;
    }
    Texture2D* texture = Texture2D::createFromFile(std::move(*image), path);
    textures_.emplace(path, texture);
    return texture;
}

Texture2D* TextureCache::textureForName(std::string_view nameOrPath) const {
    auto it = textures_.find(resolve(nameOrPath));
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::reloadAllTextures() {
    Texture2D::reloadAll();
}

} // namespace eng
