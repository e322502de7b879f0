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
    std::optional<std::vector<uint8_t>> bytes;
    if (!path.empty())
        bytes = FileUtils::instance().readAll(path);
    std::optional<Image> image = bytes ? decodeImage(*bytes) : std::nullopt;
    if (!image) {
        if (bytes)
            MissingAssets::instance().recordUnusable(
                std::string(nameOrPath), "not a whole PNG or JPEG picture of a size the game takes");
        else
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
