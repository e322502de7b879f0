/*
 * Exercises the sprite frame, bitmap font and texture caches together on real files in a temporary
 * folder. A plist or font names its pictures relative to its own folder; loading it fills the
 * texture cache, and failures are noted in MissingAssets, by name or as unusable with a reason.
 * The later tests follow lifetimes: an atlas stays loaded while a use, a frame, a sprite or a
 * preload needs it, is released afterwards, and comes back on demand. The caches are shared by the
 * whole process, so the fixture empties them around each test.
 */
#include "TempAssets.h"

#include "engine/assets/AssetCaches.h"
#include "engine/assets/BitmapFontCache.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

namespace {

using namespace eng;

// Fits the 16 by 8 picture the fixture writes: ok.png covers 8 by 4, and turned.png, being
// rotated, takes 2 by 6 from x = 8. too_big.png is 40 wide and must be dropped, which leaves two
// frames.
const char* kAtlas = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>frames</key><dict>
  <key>ok.png</key><dict><key>frame</key><string>{{0,0},{8,4}}</string><key>offset</key><string>{0,0}</string>
    <key>rotated</key><false/><key>sourceColorRect</key><string>{{0,0},{8,4}}</string>
    <key>sourceSize</key><string>{8,4}</string></dict>
  <key>turned.png</key><dict><key>frame</key><string>{{8,0},{6,2}}</string><key>offset</key><string>{0,0}</string>
    <key>rotated</key><true/><key>sourceSize</key><string>{6,2}</string></dict>
  <key>too_big.png</key><dict><key>frame</key><string>{{0,0},{40,4}}</string></dict>
</dict>
<key>metadata</key><dict><key>format</key><integer>2</integer>
  <key>textureFileName</key><string>page.png</string><key>size</key><string>{16,8}</string></dict>
</dict></plist>)";

// GoogleTest builds a new fixture for each test, so every test gets its own folder of files, while
// the caches outlive it and have to be emptied by hand.
class SpriteFrameCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        SpriteFrameCache::instance().removeSpriteFrames();
        TextureCache::instance().removeAllTextures();
        assets_.writePng("ui/page.png", filledImage(16, 8, {255, 255, 255, 255}));
        assets_.writeText("ui/atlas.plist", kAtlas);
    }
    void TearDown() override {
        SpriteFrameCache::instance().removeSpriteFrames();
        BitmapFontCache::instance().clear();
        TextureCache::instance().removeAllTextures();
        // Objects waiting in the pool would otherwise live on into the next test and keep their
        // textures in use.
        AutoreleasePool::current().drain();
    }
    TempAssets assets_;
};

TEST_F(SpriteFrameCacheTest, LoadsFramesWithThePictureBesideThePlist) {
    SpriteFrameCache& cache = SpriteFrameCache::instance();
    ASSERT_TRUE(cache.addSpriteFramesWithFile("ui/atlas.plist"));
    EXPECT_EQ(cache.size(), 2u); // the frame larger than the picture is left out
    SpriteFrame* ok = cache.spriteFrameByName("ok.png");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->rect(), (Rect{0, 0, 8, 4}));
    // Asking for the picture by its full name gives the very same texture, so "page.png" was
    // resolved beside the plist, and was not loaded a second time.
    EXPECT_EQ(ok->texture(), TextureCache::instance().addImage("ui/page.png"));
    SpriteFrame* turned = cache.spriteFrameByName("turned.png");
    ASSERT_NE(turned, nullptr);
    EXPECT_TRUE(turned->isRotated());
    EXPECT_EQ(turned->originalSize(), (Size{6, 2}));
    // Leaving out too_big.png is not reported: the file was found, and only one entry was unfit.
    EXPECT_TRUE(MissingAssets::instance().names().empty());
}

// An atlas of two pages: each frame draws from its own page and a frame past its page's edge is
// left out (decoding a page alone is TextureLoaderTest's, which has a GL context).
TEST_F(SpriteFrameCacheTest, AnAtlasOfSeveralPagesGivesEachFrameItsOwnPage) {
    // The second page is just 4 by 4: menu.png fills it exactly, while wide.png needs 8 across.
    // wide.png would fit the 16 by 8 first page, so it is dropped only if it is measured against
    // its own.
    assets_.writePng("ui/page_menu.png", filledImage(4, 4, {255, 0, 0, 255}));
    std::string text = kAtlas;
    const std::string onPage = "<key>textureFileName</key><string>page_menu.png</string>";
    text.insert(text.find("<key>ok.png</key>"),
                "<key>menu.png</key><dict><key>frame</key><string>{{0,0},{4,4}}</string>" + onPage +
                    "</dict><key>wide.png</key><dict><key>frame</key><string>{{0,0},{8,4}}</string>" +
                    onPage + "</dict>");
    assets_.writeText("ui/paged.plist", text);
    SpriteFrameCache& cache = SpriteFrameCache::instance();
    ASSERT_TRUE(cache.addSpriteFramesWithFile("ui/paged.plist"));
    EXPECT_EQ(cache.size(), 3u); // wide.png is wider than its page
    EXPECT_FALSE(cache.hasSpriteFrame("wide.png"));
    // textureForName() looks up without loading, so a result here shows that loading the atlas
    // brought in both pages.
    Texture2D* menuPage = TextureCache::instance().textureForName("ui/page_menu.png");
    Texture2D* firstPage = TextureCache::instance().textureForName("ui/page.png");
    ASSERT_NE(menuPage, nullptr);
    ASSERT_NE(firstPage, nullptr);
    EXPECT_EQ(cache.spriteFrameByName("menu.png")->texture(), menuPage);
    EXPECT_EQ(cache.spriteFrameByName("ok.png")->texture(), firstPage);
    EXPECT_EQ(TextureCache::instance().size(), 2u);
    EXPECT_TRUE(MissingAssets::instance().names().empty());
}

TEST_F(SpriteFrameCacheTest, LoadingTwiceIsHarmless) {
    SpriteFrameCache& cache = SpriteFrameCache::instance();
    ASSERT_TRUE(cache.addSpriteFramesWithFile("ui/atlas.plist"));
    SpriteFrame* first = cache.spriteFrameByName("ok.png");
    ASSERT_TRUE(cache.addSpriteFramesWithFile("ui/atlas.plist"));
    // The second load must keep the existing frame object, since code may still hold a pointer to
    // it from the first.
    EXPECT_EQ(cache.spriteFrameByName("ok.png"), first);
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(TextureCache::instance().size(), 1u);
}

TEST_F(SpriteFrameCacheTest, UnknownFramesAndBrokenAtlasesCountAsMissing) {
    SpriteFrameCache& cache = SpriteFrameCache::instance();
    assets_.writeText("broken.plist", "<plist><dict><key>frames</key>");
    assets_.writeText(
        "nopicture.plist",
        "<plist><dict><key>frames</key><dict/><key>metadata</key><dict><key>textureFileName</key>"
        "<string>gone.png</string></dict></dict></plist>");
    EXPECT_EQ(cache.spriteFrameByName("nothing.png"), nullptr);
    EXPECT_FALSE(cache.addSpriteFramesWithFile("absent.plist"));
    EXPECT_FALSE(cache.addSpriteFramesWithFile("broken.plist"));
    EXPECT_FALSE(cache.addSpriteFramesWithFile("nopicture.plist"));
    EXPECT_FALSE(cache.hasSpriteFrame("nothing.png"));
    // Names stand in the order they were first missed. nothing.png appears once although it was
    // asked for twice, and for nopicture.plist the picture is listed instead of the plist that
    // named it.
    EXPECT_EQ(MissingAssets::instance().names(),
              (std::vector<std::string>{"nothing.png", "absent.plist", "broken.plist", "gone.png"}));
}

// A pack file names files inside the pack only: an atlas naming an absolute picture loads nothing,
// even when that picture exists, and is told as unusable.
TEST_F(SpriteFrameCacheTest, AnAtlasNamingAPictureOutsideThePackLoadsNothing) {
    TempAssets outside; // its own folder; the pack is assets_ again below
    outside.writePng("secret.png", filledImage(16, 8, {255, 0, 0, 255}));
    const std::string secret = outside.path("secret.png");
    // Points the lookup back at assets_, so the other folder can be reached only through the
    // absolute path written into the atlas.
    FileUtils::instance().setSearchPaths({assets_.dir()});
    std::string text = kAtlas;
    // 8 is the length of "page.png", which occurs once in kAtlas, as the texture name.
    text.replace(text.find("page.png"), 8, secret);
    assets_.writeText("escape.plist", text);
    EXPECT_FALSE(SpriteFrameCache::instance().addSpriteFramesWithFile("escape.plist"));
    EXPECT_FALSE(SpriteFrameCache::instance().hasSpriteFrame("ok.png"));
    // No texture at all means the picture was refused before loading, not loaded and then dropped.
    EXPECT_EQ(TextureCache::instance().size(), 0u);
    ASSERT_EQ(MissingAssets::instance().unusable().size(), 1u);
    EXPECT_EQ(MissingAssets::instance().unusable()[0].name, "escape.plist");
    EXPECT_NE(MissingAssets::instance().unusable()[0].reason.find("outside the pack"), std::string::npos);
}

// Files that are there but damaged are told apart from absent ones, with what is wrong.
TEST_F(SpriteFrameCacheTest, DamagedAtlasesFontsAndPicturesAreRecordedUnusable) {
    const std::string font = "common lineHeight=20 base=16 scaleW=32 scaleH=32 pages=1\n"
                             "page id=0 file=\"page.png\"\n"
                             "chars count=2\n"
                             "char id=49 x=0 y=0 width=8 height=16 xoffset=0 yoffset=2 xadvance=9\n"
                             "char id=50 x=8 y=0 width=8 height=16 xoffset=0 yoffset=2 xadvance=9\n";
    // Keeps 20 characters from the start of the second char line, which ends it at "char id=50 x=8
    // y=0 w". The font still declares two chars, so the cut can be noticed.
    assets_.writeText("ui/cut.fnt", font.substr(0, font.rfind("char id=50") + 20));
    // 300 characters end inside the ok.png entry, with dicts still open.
    assets_.writeText("ui/cut.plist", std::string(kAtlas).substr(0, 300));
    // Cut inside its header: without a GL context only the header is read, and it must fail there.
    assets_.writeTruncated("ui/page.png", "ui/cut.png", 20);
    // The lambdas capture nothing, so they convert to plain function pointers and one loop can
    // drive three different caches. reason is a fragment to look for, so the full wording may
    // change around it.
    struct Case {
        const char* name;
        bool (*load)(const char*);
        const char* reason;
    } cases[] = {
        {"ui/cut.fnt", [](const char* n) { return BitmapFontCache::instance().font(n) != nullptr; },
         "cut short"},
        {"ui/cut.plist",
         [](const char* n) { return SpriteFrameCache::instance().addSpriteFramesWithFile(n); },
         "not an atlas"},
        {"ui/cut.png", [](const char* n) { return TextureCache::instance().addImage(n) != nullptr; },
         "picture"},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(c.load(c.name)) << c.name;
    const auto& unusable = MissingAssets::instance().unusable();
    // Must stop the test on a mismatch, because the loop below indexes both lists together. It
    // also relies on the entries being in the order of the loads.
    ASSERT_EQ(unusable.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(unusable[i].name, cases[i].name);
        EXPECT_NE(unusable[i].reason.find(cases[i].reason), std::string::npos) << unusable[i].reason;
    }
}

TEST_F(SpriteFrameCacheTest, BitmapFontsLoadOnceWithTheirPages) {
    assets_.writePng("fonts/digits.png", filledImage(32, 32, {255, 255, 255, 255}));
    // The page is named without a folder and is found in fonts/, beside the font file.
    assets_.writeText("fonts/digits.fnt",
                      "common lineHeight=20 base=16 scaleW=32 scaleH=32 pages=1\n"
                      "page id=0 file=\"digits.png\"\n"
                      "char id=49 x=0 y=0 width=8 height=16 xoffset=0 yoffset=2 xadvance=9\n");
    auto font = BitmapFontCache::instance().font("fonts/digits.fnt");
    ASSERT_NE(font, nullptr);
    ASSERT_EQ(font->pages.size(), 1u);
    EXPECT_NE(font->pages[0], nullptr);
    // The same pointer shows that the second request came from the cache and did not parse the
    // file again.
    EXPECT_EQ(BitmapFontCache::instance().font("fonts/digits.fnt"), font);
    EXPECT_EQ(BitmapFontCache::instance().font("fonts/absent.fnt"), nullptr);
    EXPECT_EQ(MissingAssets::instance().names(), (std::vector<std::string>{"fonts/absent.fnt"}));
    BitmapFontCache::instance().clear();
}

TEST_F(SpriteFrameCacheTest, AnAtlasStaysWhileHeldPreloadedOrShownAndComesBackWhenAskedAgain) {
    SpriteFrameCache& cache = SpriteFrameCache::instance();
    // The pool is drained first, because a reference still waiting in it would count as a use and
    // hide what the release would do. Passing false spares preloaded atlases.
    auto cleanUp = [] {
        AutoreleasePool::current().drain();
        releaseUnusedAssets(false);
    };
    {
        // Nothing has loaded the atlas before this point, so creating the use loads it, and the
        // use alone then keeps it through a clean-up.
        AtlasUse use("ui/atlas.plist");
        cleanUp();
        EXPECT_TRUE(cache.isLoaded("ui/atlas.plist"));
    }
    // The use has ended, but no clean-up has run since, so the frame is still there. Holding this
    // single frame then keeps its whole atlas.
    RefPtr<SpriteFrame> shown = cache.spriteFrameByName("ok.png");
    cleanUp();
    EXPECT_TRUE(cache.isLoaded("ui/atlas.plist"));
    // Letting go does not unload anything by itself; the preload comes before the next clean-up,
    // so the atlas passes from one holder to the next without a reload.
    shown = nullptr;
    ASSERT_TRUE(cache.preloadSpriteFrames("ui/atlas.plist"));
    cleanUp();
    EXPECT_TRUE(cache.isLoaded("ui/atlas.plist"));
    releaseUnusedAssets(true); // a scene change releases preloads
    EXPECT_FALSE(cache.isLoaded("ui/atlas.plist"));
    EXPECT_FALSE(cache.hasSpriteFrame("ok.png"));
    // The page's texture goes together with the frames that used it.
    EXPECT_EQ(TextureCache::instance().textureForName("ui/page.png"), nullptr);

    // Asking for a frame by name is enough to load its released atlas again, without naming the
    // plist. It counts as one reload and not as a missing asset.
    SpriteFrame* back = cache.spriteFrameByName("turned.png");
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->isRotated());
    EXPECT_EQ(cache.reloads(), 1u);
    EXPECT_TRUE(MissingAssets::instance().names().empty());
}

TEST_F(SpriteFrameCacheTest, ReplacingTheSceneOrAScreenReleasesWhatTheNewOneDoesNotUse) {
    assets_.writePng("back.png", filledImage(8, 8, {0, 0, 255, 255}));
    assets_.writePng("left.png", filledImage(8, 8, {0, 255, 0, 255}));
    Director& director = Director::instance();
    // The director is shared too, so a scene left by another test is dropped first.
    director.reset();
    // Runs one frame of 1/60 second. Scene changes and the release of unused assets show their
    // effect only after such a step, so each change below is followed by one.
    auto step = [&] { director.mainLoop(1.0f / 60.0f); };
    Scene* first = Scene::create();
    Node* screen = Node::create();
    // The sprite on this inner node is the only user of left.png, so removing the node should free
    // that texture while the scene goes on.
    screen->addChild(Sprite::create("left.png"));
    first->addChild(screen);
    {
        // The use covers only the creation of the sprite; from the end of this block the sprite
        // alone keeps the atlas loaded.
        AtlasUse use("ui/atlas.plist");
        first->addChild(Sprite::createWithSpriteFrameName("ok.png"));
    }
    director.runWithScene(first);
    step();
    EXPECT_NE(TextureCache::instance().textureForName("left.png"), nullptr);
    screen->removeFromParent(true);
    step();
    EXPECT_EQ(TextureCache::instance().textureForName("left.png"), nullptr);
    // Removing one screen must not touch what the rest of the scene still shows.
    EXPECT_TRUE(SpriteFrameCache::instance().isLoaded("ui/atlas.plist"));

    Scene* second = Scene::create();
    second->addChild(Sprite::create("back.png"));
    director.replaceScene(second);
    step();
    // The old scene held the last sprite using the atlas, so replacing it frees both the atlas and
    // its page, while back.png, used by the new scene, stays.
    EXPECT_FALSE(SpriteFrameCache::instance().isLoaded("ui/atlas.plist"));
    EXPECT_EQ(TextureCache::instance().textureForName("ui/page.png"), nullptr);
    EXPECT_NE(TextureCache::instance().textureForName("back.png"), nullptr);
    // Lets go of the scene and its sprites before TearDown() empties the caches they draw from.
    director.reset();
}

} // namespace
