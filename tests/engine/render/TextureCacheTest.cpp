/*
 * Checks that the texture cache hands out one texture per picture file, counts unreadable files as
 * missing, and brings textures back after the graphics context is lost. The cache is a
 * process-wide singleton, so each test starts and ends with it emptied, and the pictures are
 * written through the fixture's own TempAssets. Two tests lose the context on purpose and must
 * restore both it and the renderer's device objects before they finish.
 */
#include "../assets/TempAssets.h"
#include "GlTest.h"

#include "engine/render/GlContext.h"
#include "engine/render/TextureCache.h"

namespace {

using namespace eng;

class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        testgl::graphics();
        TextureCache::instance().removeAllTextures();
    }
    void TearDown() override {
        TextureCache::instance().removeAllTextures();
        AutoreleasePool::current().drain();
    }
    TempAssets assets_;
};

TEST_F(TextureCacheTest, LoadsOnceByFullPath) {
    assets_.writePng("ui/a.png", filledImage(5, 7, {255, 0, 0, 255}));
    Texture2D* byName = TextureCache::instance().addImage("ui/a.png");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byName->pixelsWide(), 5);
    EXPECT_EQ(byName->pixelsHigh(), 7);
    EXPECT_TRUE(byName->isUploaded());
    // The full path and the relative name must lead to the same entry. The size of 1 below shows
    // that no second texture was made.
    EXPECT_EQ(TextureCache::instance().addImage(assets_.path("ui/a.png")), byName);
    EXPECT_EQ(TextureCache::instance().addImage("ui/a.png"), byName);
    EXPECT_EQ(TextureCache::instance().size(), 1u);
    EXPECT_TRUE(MissingAssets::instance().names().empty());
}

TEST_F(TextureCacheTest, MissingAndBrokenFilesGiveNoTextureAndCountAsMissing) {
    assets_.writePng("good.png", filledImage(32, 32, {0, 0, 0, 255}));
    assets_.writeTruncated("good.png", "cut.png", 50);
    assets_.writeText("text.png", "hello");
    // The repeated absent.png is asked for again on purpose: the list of missing names holds it
    // once, in the order of first failure.
    for (const char* name : {"absent.png", "cut.png", "text.png", "../escape.png", "absent.png"})
        EXPECT_EQ(TextureCache::instance().addImage(name), nullptr) << name;
    EXPECT_EQ(MissingAssets::instance().names(),
              (std::vector<std::string>{"absent.png", "cut.png", "text.png", "../escape.png"}));
}

TEST_F(TextureCacheTest, ReloadAllUploadsFileTexturesIntoANewContext) {
    assets_.writePng("a.png", filledImage(4, 4, {0, 255, 0, 255}));
    Texture2D* texture = TextureCache::instance().addImage("a.png");
    ASSERT_NE(texture, nullptr);
    GlContext::contextLost();
    GlContext::contextCreated();
    // A new context knows nothing of the old textures, so the object survives but has to be
    // uploaded again.
    EXPECT_FALSE(texture->isUploaded());
    TextureCache::instance().reloadAllTextures();
    EXPECT_TRUE(texture->isUploaded());
    testgl::renderer().recreateDeviceObjects();
}

TEST_F(TextureCacheTest, WithoutAContextOnlyHeadersAreRead) {
    assets_.writePng("a.png", filledImage(6, 3, {0, 0, 255, 255}));
    assets_.writePng("big.png", filledImage(300, 300, {0, 0, 255, 128}));
    assets_.writeTruncated("big.png", "cut.png", 200); // a whole header, broken data
    assets_.writeText("bad.png", "garbage");
    GlContext::contextLost();
    Texture2D* texture = TextureCache::instance().addImage("a.png");
    Texture2D* cut = TextureCache::instance().addImageWhenNeeded("cut.png");
    Texture2D* broken = TextureCache::instance().addImage("bad.png");
    // The context comes back before the first ASSERT, because a failed ASSERT leaves the test at
    // once and later tests would run without a context.
    GlContext::contextCreated();
    testgl::renderer().recreateDeviceObjects();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->contentSize(), (Size{6, 3}));
    ASSERT_NE(cut, nullptr); // nothing decodes its data, so nothing finds it broken
    EXPECT_EQ(cut->contentSize(), (Size{300, 300}));
    EXPECT_TRUE(cut->isReady());
    EXPECT_EQ(broken, nullptr);
    EXPECT_EQ(MissingAssets::instance().names(), (std::vector<std::string>{"bad.png"}));
}

TEST_F(TextureCacheTest, TexturesNobodyHoldsGoAndPreloadsStayUntilReleased) {
    for (const char* name : {"held.png", "loose.png", "ahead.png"})
        assets_.writePng(name, filledImage(4, 4, {0, 255, 0, 255}));
    TextureCache& cache = TextureCache::instance();
    RefPtr<Texture2D> held = cache.addImage("held.png");
    cache.addImage("loose.png");
    cache.preloadImage("ahead.png")->waitUntilReady();
    // Draining drops the references still waiting in the pool. After that held.png lives by the
    // RefPtr and ahead.png by its preload, while nothing but the cache keeps loose.png.
    AutoreleasePool::current().drain();
    cache.removeUnusedTextures();
    EXPECT_NE(cache.textureForName("held.png"), nullptr);
    EXPECT_EQ(cache.textureForName("loose.png"), nullptr);
    EXPECT_NE(cache.textureForName("ahead.png"), nullptr);
    cache.releasePreloads();
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.textureForName("ahead.png"), nullptr);
    EXPECT_EQ(cache.textureForName("held.png"), held.get());
    EXPECT_EQ(cache.size(), 1u);
}

} // namespace
