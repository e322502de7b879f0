// The process-wide cache of loaded sprite files. Each file is read once, by its full path, and
// its data (with its textures) is shared by every sprite made from it. The cache holds one
// reference to each file's data and each sprite another, so data stays while either needs it.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "game/spx/SPX_Data.h"

#include <map>
#include <string>

class SPX_Sprite;

class SPX_Manager : public eng::Ref {
public:
    // The instance, made (and initialised) on first use.
    static SPX_Manager* sharedSpriteManager();
    // Drops the instance, and with it the cache's references; sprites keep their own.
    static void purgeSharedSpriteManager();

    bool init();

    // The cached data for the file, loading it first when it is not cached; null when it
    // cannot be loaded (a later call tries again). The one-argument form names the images
    // after the file: "npc3.sprite" gives "npc3.png".
    SPX_Data* addSpriteData(char const* name);
    SPX_Data* addSpriteData(char const* name, char const* imageName);

    // A new autoreleased sprite showing the file's data; null when there is no data.
    SPX_Sprite* CreateSprite(char const* name);
    SPX_Sprite* CreateSprite(char const* name, char const* imageName);
    static SPX_Sprite* AddcreateSprite(char const* name);
    static SPX_Sprite* AddcreateSprite(char const* name, char const* imageName);

    // Forgets the file's cached data, so that the next use reads it again; sprites already
    // made keep showing their data.
    void ReleaseSprite(char const* name);
    void DeleteAll();

    // How many files are cached (for tests and dumps).
    size_t CachedCount() const { return spriteTable.size(); }
    // The image name the one-argument forms use for a sprite file name.
    static std::string ImageNameFor(char const* name);

private:
    SPX_Manager() = default;
    ~SPX_Manager() override = default;

    // The cache key of a file name: its full path, spelled one way; empty when it does not resolve.
    static std::string KeyFor(char const* name);

    std::map<std::string, eng::RefPtr<SPX_Data>> spriteTable;
};
