/*
 * Loads sprite files on demand and keeps their data in a table keyed by normalised full path. The
 * sprite makers go through addSpriteData, which returns the cached entry or reads the file, loads
 * its images and stores it. Files that cannot be found or used are recorded with MissingAssets,
 * and failed loads are not cached.
 */
#include "game/spx/SPX_Manager.h"

#include "engine/files/FileUtils.h"
#include "engine/files/MissingAssets.h"
#include "game/spx/SPX_Sprite.h"

#include <filesystem>

namespace {

SPX_Manager* g_sharedManager = nullptr;

// Why a sprite file that is there could not be loaded, from ReadData's result.
std::string whyUnusable(int result) {
    switch (result) {
    case SPX_ERROR_NO_BITMAP:
        return "a tile set names a bitmap the file does not have";
    case SPX_ERROR_BAD_RECORD:
        return "a tile set or frame element of an unknown kind";
    case SPX_ERROR_READ:
        return "unreadable, or its data ends inside a record";
    case SPX_ERROR_BAD_HEADER:
        return "not a sprite file (wrong magic or version)";
    // A file that did not resolve has no text of its own and ends up here with its number.
    default:
        return "cannot be read (result " + std::to_string(result) + ")";
    }
}

} // namespace

SPX_Manager* SPX_Manager::sharedSpriteManager() {
    if (!g_sharedManager) {
        g_sharedManager = new SPX_Manager();
        g_sharedManager->init();
    }
    return g_sharedManager;
}

void SPX_Manager::purgeSharedSpriteManager() {
    if (SPX_Manager* manager = g_sharedManager) {
        // The pointer is cleared before the release, so code run by the destruction does not find
        // the dying instance.
        g_sharedManager = nullptr;
        manager->release();
    }
}

bool SPX_Manager::init() {
    spriteTable.clear();
    return true;
}

std::string SPX_Manager::ImageNameFor(char const* name) {
    std::string image = name ? name : "";
    // Everything from the first ".sprite" on is cut, and a null name gives just ".png".
    if (const size_t at = image.find(".sprite"); at != std::string::npos)
        image.erase(at);
    return image + ".png";
}

std::string SPX_Manager::KeyFor(char const* name) {
    if (name == nullptr)
        return {};
    const std::string path = eng::FileUtils::instance().fullPathForName(name);
    // "npc1.sprite" and "./npc1.sprite" name one file and must share one entry.
    return path.empty() ? path : std::filesystem::path(path).lexically_normal().string();
}

SPX_Data* SPX_Manager::addSpriteData(char const* name) {
    return addSpriteData(name, ImageNameFor(name).c_str());
}

SPX_Data* SPX_Manager::addSpriteData(char const* name, char const* imageName) {
    const std::string key = KeyFor(name);
    if (key.empty()) {
        if (name)
            eng::MissingAssets::instance().record(name);
        return nullptr;
    }
    // A hit ignores the image name: the first load's images stay until the entry is released.
    if (auto it = spriteTable.find(key); it != spriteTable.end())
        return it->second.get();
    // A file that does not load leaves its figures invisible and unhittable, so it is told.
    int result = SPX_OK;
    SPX_Data* data = SPX_Data::createFromFile(name, &result);
    if (!data) {
        eng::MissingAssets::instance().recordUnusable(name,
                                                      "not a usable sprite file: " + whyUnusable(result));
        return nullptr;
    }
    // Such data is only reported; it is still cached and returned, so the report comes once per
    // load.
    if (data->bitmaps.empty() || data->actions.empty())
        eng::MissingAssets::instance().recordUnusable(
            name, "not a usable sprite file: it has no bitmap or no action");
    data->LoadBitmap(imageName);
    // The data arrives autoreleased; the table's counted pointer is what keeps it after this call.
    spriteTable.emplace(key, data);
    return data;
}

SPX_Sprite* SPX_Manager::CreateSprite(char const* name) {
    return SPX_Sprite::createWithData(addSpriteData(name));
}

SPX_Sprite* SPX_Manager::CreateSprite(char const* name, char const* imageName) {
    return SPX_Sprite::createWithData(addSpriteData(name, imageName));
}

SPX_Sprite* SPX_Manager::AddcreateSprite(char const* name) {
    return sharedSpriteManager()->CreateSprite(name);
}

SPX_Sprite* SPX_Manager::AddcreateSprite(char const* name, char const* imageName) {
    return sharedSpriteManager()->CreateSprite(name, imageName);
}

void SPX_Manager::ReleaseSprite(char const* name) {
    // The name goes through the same key as loading did, so another spelling of the path drops the
    // same entry.
    const std::string key = KeyFor(name);
    if (!key.empty())
        spriteTable.erase(key);
}

void SPX_Manager::DeleteAll() {
    spriteTable.clear();
}
