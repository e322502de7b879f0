// A file of any size can lie where the game looks for an asset. Each kind is read only up to a
// size that fits it: a larger file is an unusable asset, told once, and loading goes on.
#include "TempAssets.h"

#include "engine/assets/SpriteFrameCache.h"
#include "engine/files/MissingAssets.h"
#include "engine/render/TextureCache.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true; // its shadow memory is already far beyond any limit set here
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// A sparse file: it takes no disk, and reads as `size` zero bytes.
void writeSparse(const std::filesystem::path& path, uint64_t size) {
    std::ofstream(path, std::ios::binary).put('\x89');
    std::filesystem::resize_file(path, size);
}

TEST(AssetSizeBound, AFileLargerThanItsKindIsAnUnusableAssetToldOnceAndLoadingGoesOn) {
    struct Case {
        const char* name;
        uint64_t size;
        std::function<bool(const std::string&)> load; // true when the asset came in
    };
    const std::vector<Case> cases = {
        // Under a phone's address space, reading 8 GB whole ended the game.
        {"atlas.png", 8ull << 30,
         [](const std::string& name) { return eng::TextureCache::instance().addImage(name); }},
        {"atlas.plist", 6u << 20,
         [](const std::string& name) {
             return eng::SpriteFrameCache::instance().addSpriteFramesWithFile(name);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            TempAssets assets;
            writeSparse(assets.dir() / c.name, c.size);
            if (!kSanitized) {
                rlimit limit{};
                limit.rlim_cur = limit.rlim_max = 2ull << 30;
                if (setrlimit(RLIMIT_AS, &limit) != 0)
                    _exit(2);
            }
            try {
                if (c.load(c.name) || c.load(c.name))
                    _exit(3);
            } catch (...) {
                _exit(5); // what ended the game: an allocation that failed while loading
            }
            const auto& unusable = eng::MissingAssets::instance().unusable();
            if (unusable.size() != 1 || unusable[0].name != c.name ||
                unusable[0].reason.find("larger than any asset of its kind") == std::string::npos)
                _exit(4);
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status)) << "the child ended with signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
}

TEST(AssetSizeBound, EachKindHasABoundFarAboveThePacksFilesAndFarBelowAPhonesMemory) {
    for (const char* name :
         {"game_ui.png", "a/b.JPG", "atlas.plist", "font.fnt", "enemy.sprite", "shot.mp3"}) {
        SCOPED_TRACE(name);
        EXPECT_GE(eng::FileUtils::sizeBoundFor(name), 4u << 20);
        EXPECT_LE(eng::FileUtils::sizeBoundFor(name), 64u << 20);
    }
    EXPECT_LT(eng::FileUtils::sizeBoundFor("atlas.plist"), eng::FileUtils::sizeBoundFor("atlas.png"));
}

} // namespace
