/*
 * Checks how sprite files are loaded, cached, released and matched with their images, using real
 * files in a temporary folder. The fixture makes that folder the only search path, and each test
 * writes encoded sprite files and plain PNGs there before asking the shared manager for sprites or
 * data. Overwriting a file between two requests shows whether the second was served from the cache
 * or read again. The manager, autorelease pool, texture cache and search paths are process-wide,
 * so the teardown resets them after each test.
 */
#include "game/spx/SPX_Manager.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/files/FileUtils.h"
#include "engine/files/MissingAssets.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "game/spx/SPX_Sprite.h"
#include "tests/game/spx/SpxFileBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace spxtest;

namespace {

class SPX_ManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // ctest runs each case in its own process, side by side: each gets its own folder.
        folder = std::filesystem::path(testing::TempDir()) /
                 ("spx_manager_test-" + std::to_string(::getpid()) + "-" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        // The subfolder has to exist so that the "sub/../" name in OneEntryPerFullPath is refused
        // for its form and not because the path leads nowhere.
        std::filesystem::create_directories(folder / "sub");
        savedPaths = eng::FileUtils::instance().searchPaths();
        // With this folder as the only search path, a file counts as absent unless the test wrote
        // it.
        eng::FileUtils::instance().setSearchPaths({folder});
    }
    // The manager goes first to give up its cached data, then the pool drops the references still
    // pending from loading, and the texture cache is emptied last. The search paths are restored
    // before the folder they pointed to is deleted.
    void TearDown() override {
        SPX_Manager::purgeSharedSpriteManager();
        eng::AutoreleasePool::current().drain();
        eng::TextureCache::instance().removeAllTextures();
        eng::FileUtils::instance().setSearchPaths(savedPaths);
        std::filesystem::remove_all(folder);
    }
    // Writing an existing name replaces the whole file. The stream is a temporary, so it is
    // flushed and closed when the statement ends and the next line can already load the file.
    void Write(const std::string& name, const SpriteFile& file) {
        const auto bytes = file.Encode();
        std::ofstream(folder / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    // The width serves as the image's identity: tests give their images different widths and read
    // them back from the loaded texture. The buffer holds width x 4 rows x 4 bytes per pixel.
    void WriteImage(const std::string& name, int width) {
        eng::Image image;
        image.width = width;
        image.height = 4;
        image.pixels.assign(size_t(width) * 4 * 4, 200);
        ASSERT_TRUE(eng::writePng(image, (folder / name).string()));
    }

    std::filesystem::path folder;
    std::vector<std::filesystem::path> savedPaths;
};

TEST_F(SPX_ManagerTest, LoadsEachFileOnceAndSharesItsData) {
    Write("npc1.sprite", SampleFigure());
    WriteImage("npc1.png", 16);
    SPX_Sprite* a = SPX_Manager::AddcreateSprite("npc1.sprite");
    ASSERT_NE(a, nullptr);
    // Spoilt in storage: a second sprite can only come from the cache.
    SpriteFile spoilt = SampleFigure();
    spoilt.magic = 0;
    Write("npc1.sprite", spoilt);
    SPX_Sprite* b = SPX_Manager::AddcreateSprite("npc1.sprite");
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->GetData(), b->GetData());
    // The cache's reference, the two sprites' and the one the pool still holds from loading.
    EXPECT_EQ(a->GetData()->referenceCount(), 4u);
    EXPECT_EQ(SPX_Manager::sharedSpriteManager()->CachedCount(), 1u);
    EXPECT_EQ(a->GetData()->name, "npc1.sprite");
    ASSERT_NE(a->GetData()->bitmaps[0].texture, nullptr) << "the one-bitmap file uses npc1.png";
    EXPECT_EQ(a->GetData()->bitmaps[0].texture->pixelsWide(), 16);
    EXPECT_EQ(a->GetData()->bitmaps[0].texture->filter(), eng::Texture2D::Filter::Linear);
}

TEST_F(SPX_ManagerTest, OneEntryPerFullPath) {
    Write("npc1.sprite", SampleFigure());
    SPX_Manager* manager = SPX_Manager::sharedSpriteManager();
    SPX_Data* data = manager->addSpriteData("npc1.sprite");
    ASSERT_NE(data, nullptr);
    // A leading "./" leads to the same entry, so the pointer is equal and the count below stays at
    // 1.
    EXPECT_EQ(manager->addSpriteData("./npc1.sprite"), data);
    EXPECT_EQ(manager->addSpriteData("sub/../npc1.sprite"), nullptr) << "names may not climb out";
    // The data is already cached, so the different image name does not create a second entry.
    EXPECT_EQ(manager->addSpriteData(".//npc1.sprite", "other.png"), data);
    EXPECT_EQ(manager->CachedCount(), 1u);
}

// Walks one name through absent, wrong version, no actions and finally valid. The first two
// failures leave nothing in the cache, so simply rewriting the file is enough for the next
// attempt.
TEST_F(SPX_ManagerTest, FailedLoadsAreRetried) {
    EXPECT_EQ(SPX_Manager::AddcreateSprite("npc2.sprite"), nullptr);
    SpriteFile broken = SampleFigure();
    broken.version = 9;
    Write("npc2.sprite", broken);
    EXPECT_EQ(SPX_Manager::AddcreateSprite("npc2.sprite"), nullptr);
    SpriteFile noActions = SampleFigure();
    noActions.actions.clear();
    Write("npc2.sprite", noActions);
    EXPECT_EQ(SPX_Manager::AddcreateSprite("npc2.sprite"), nullptr) << "loads, but no sprite can show it";
    // The file without actions was read successfully and its data stayed cached although no sprite
    // came of it. It must be released before the valid file below can be seen.
    EXPECT_EQ(SPX_Manager::sharedSpriteManager()->CachedCount(), 1u);
    SPX_Manager::sharedSpriteManager()->ReleaseSprite("npc2.sprite");
    Write("npc2.sprite", SampleFigure());
    EXPECT_NE(SPX_Manager::AddcreateSprite("npc2.sprite"), nullptr);
    EXPECT_EQ(SPX_Manager::sharedSpriteManager()->addSpriteData(nullptr), nullptr);
    // Releasing an unknown name or null has no result to compare; the test only requires that the
    // calls return.
    SPX_Manager::sharedSpriteManager()->ReleaseSprite("never.sprite");
    SPX_Manager::sharedSpriteManager()->ReleaseSprite(nullptr);
}

// A sprite file that is there but cannot be used leaves its figures invisible: it is told, with
// what is wrong, and an absent one is missing.
TEST_F(SPX_ManagerTest, DamagedFilesAreRecordedUnusableWithTheReason) {
    // The record is shared by the whole process, and the exact count checked below needs it to
    // start empty.
    eng::MissingAssets::instance().clear();
    const auto whole = SampleFigure().Encode();
    // Writes only the first `keep` bytes: half the size cuts the file short, 0 leaves an empty
    // file, and SIZE_MAX is clamped to the full length.
    auto writeBytes = [&](const std::string& name, const std::vector<uint8_t>& bytes, size_t keep) {
        std::ofstream(folder / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   std::streamsize(std::min(keep, bytes.size())));
    };
    SpriteFile badMagic = SampleFigure();
    badMagic.magic = 0;
    SpriteFile noActions = SampleFigure();
    noActions.actions.clear();
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        size_t keep;
        const char* reason;
    } cases[] = {
        {"cut.sprite", whole, whole.size() / 2, "ends inside a record"},
        {"empty.sprite", whole, 0, "unreadable"},
        {"magic.sprite", badMagic.Encode(), SIZE_MAX, "wrong magic"},
        {"still.sprite", noActions.Encode(), SIZE_MAX, "no action"},
    };
    for (const Case& c : cases) {
        writeBytes(c.name, c.bytes, c.keep);
        EXPECT_EQ(SPX_Manager::AddcreateSprite(c.name), nullptr) << c.name;
    }
    EXPECT_EQ(SPX_Manager::AddcreateSprite("absent.sprite"), nullptr);
    const auto& unusable = eng::MissingAssets::instance().unusable();
    // The absent file was requested too, so an equal count also shows that it was not recorded as
    // unusable.
    ASSERT_EQ(unusable.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Entries are compared by position, so this relies on the record keeping the order in
        // which the loads failed.
        EXPECT_EQ(unusable[i].name, cases[i].name);
        EXPECT_NE(unusable[i].reason.find(cases[i].reason), std::string::npos) << unusable[i].reason;
    }
    const auto& missing = eng::MissingAssets::instance().names();
    EXPECT_NE(std::find(missing.begin(), missing.end(), "absent.sprite"), missing.end());
    eng::MissingAssets::instance().clear();
}

TEST_F(SPX_ManagerTest, ReleaseMakesTheNextUseReadAgain) {
    Write("npc1.sprite", SampleFigure());
    // Held by RefPtr because this test drains the pool while the sprite is still in use.
    eng::RefPtr<SPX_Sprite> old = SPX_Manager::AddcreateSprite("npc1.sprite");
    ASSERT_NE(old, nullptr);
    SpriteFile changed = SampleFigure();
    // A third action makes the new file distinguishable: sprites from it count 3 actions, those
    // from the old data 2.
    changed.actions.push_back({"walk", 0, {}, {{1, 0}}});
    Write("npc1.sprite", changed);

    SPX_Manager::sharedSpriteManager()->ReleaseSprite("npc1.sprite");
    EXPECT_EQ(SPX_Manager::sharedSpriteManager()->CachedCount(), 0u);
    eng::RefPtr<SPX_Sprite> fresh = SPX_Manager::AddcreateSprite("npc1.sprite");
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh->GetData(), old->GetData());
    EXPECT_EQ(fresh->GetActionCount(), 3);
    EXPECT_EQ(old->GetActionCount(), 2) << "earlier sprites keep their own data";

    // Dropping the whole cache leaves live sprites working too.
    SPX_Manager::sharedSpriteManager()->DeleteAll();
    SPX_Manager::purgeSharedSpriteManager();
    eng::AutoreleasePool::current().drain();
    // With the cache purged and the pool drained, the old sprite's own reference is the only one
    // left.
    EXPECT_EQ(old->GetData()->referenceCount(), 1u);
    old->SetAction("fire");
    EXPECT_EQ(old->GetActionIndex(), 1);
}

// With two bitmaps, each image name is the file's base name plus a number, npc30.png and
// npc31.png, whereas a single bitmap uses the base name alone. The widths 8 and 12 show that they
// were not swapped.
TEST_F(SPX_ManagerTest, NamesImagesAfterTheFile) {
    SpriteFile two = SampleFigure();
    two.bitmaps = {{0, 0, 0}, {1, 0, 0}};
    Write("npc3.sprite", two);
    WriteImage("npc30.png", 8);
    WriteImage("npc31.png", 12);
    WriteImage("alt.png", 20);
    EXPECT_EQ(SPX_Manager::ImageNameFor("npc3.sprite"), "npc3.png");
    EXPECT_EQ(SPX_Manager::ImageNameFor("npc3"), "npc3.png");
    // Both suffixes are removed, not just the last one.
    EXPECT_EQ(SPX_Manager::ImageNameFor("a.sprite.sprite"), "a.png");

    SPX_Sprite* sprite = SPX_Manager::AddcreateSprite("npc3.sprite");
    ASSERT_NE(sprite, nullptr);
    const auto& bitmaps = sprite->GetData()->bitmaps;
    ASSERT_NE(bitmaps[0].texture, nullptr);
    ASSERT_NE(bitmaps[1].texture, nullptr);
    EXPECT_EQ(bitmaps[0].texture->pixelsWide(), 8);
    EXPECT_EQ(bitmaps[1].texture->pixelsWide(), 12);

    Write("one.sprite", SampleFigure());
    // No one.png exists here, so a width of 20 can only come from the image named in the call.
    SPX_Sprite* explicitImage = SPX_Manager::AddcreateSprite("one.sprite", "alt.png");
    ASSERT_NE(explicitImage, nullptr);
    ASSERT_NE(explicitImage->GetData()->bitmaps[0].texture, nullptr);
    EXPECT_EQ(explicitImage->GetData()->bitmaps[0].texture->pixelsWide(), 20);

    // A missing image leaves the bitmap without a texture, and the sprite draws nothing.
    Write("bare.sprite", SampleFigure());
    SPX_Sprite* bare = SPX_Manager::AddcreateSprite("bare.sprite");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->GetData()->bitmaps[0].texture, nullptr);
}

} // namespace
