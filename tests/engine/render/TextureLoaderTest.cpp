#include "../assets/TempAssets.h"
#include "GlTest.h"

#include "engine/assets/SpriteFrameCache.h"
#include "engine/render/TextureLoader.h"
#include "engine/scene/Sprite.h"

namespace {

using namespace eng;
using testgl::pixelAt;

// Four quadrants, one of them half transparent, so that a picture drawn from a strip in the
// wrong place or without its premultiplication shows.
Image quadrants(int w, int h) {
    // The fill is the top left quarter in red. The loop then overwrites the others: green at the
    // top right, blue at the bottom left, and near-white at the bottom right.
    Image image = filledImage(w, h, {200, 30, 30, 255});
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = image.pixel(x, y);
            if (x >= w / 2 && y < h / 2)
                p[0] = 30, p[1] = 200, p[2] = 30;
            if (x < w / 2 && y >= h / 2)
                p[0] = 30, p[1] = 30, p[2] = 200;
            // The colour is given without premultiplication: 250 is above the alpha of 128, which
            // a premultiplied channel could not be.
            if (x >= w / 2 && y >= h / 2)
                p[0] = 250, p[1] = 250, p[2] = 250, p[3] = 128;
        }
    return image;
}

class TextureLoaderTest : public GlSceneTest {
protected:
    TempAssets assets_;
};

TEST_F(TextureLoaderTest, APictureStillLoadingIsDrawnAsOneLoadedAtOnce) {
    assets_.writePng("now.png", quadrants(200, 1000));
    // The same picture goes under two names, since one name would give one shared texture and
    // leave nothing to compare.
    assets_.writePng("ahead.png", quadrants(200, 1000));
    Sprite* now = Sprite::create("now.png");
    Texture2D* pending = TextureCache::instance().addImageWhenNeeded("ahead.png");
    ASSERT_NE(now, nullptr);
    ASSERT_NE(pending, nullptr);
    EXPECT_FALSE(pending->isReady());
    EXPECT_EQ(pending->contentSize(), (Size{200, 1000})); // from the header alone
    Sprite* ahead = Sprite::createWithTexture(pending);
    now->setPosition({200, 240});
    ahead->setPosition({600, 240});
    scene_->addChild(now);
    scene_->addChild(ahead);
    // A single frame has to be enough: drawing the visible sprite makes the loader finish the
    // picture within that frame.
    step(1);
    EXPECT_TRUE(pending->isReady());
    const Image frame = testgl::readFrame();
    // The picture is 1000 points high around y = 240, so it runs past the 480 point screen at both
    // ends. Offsets of -200 and 200 read rows 40 and 440, and -60 and 60 lie inside its half width
    // of 100, so the samples touch each quarter.
    for (int dy : {-200, -10, 10, 200})
        for (int dx : {-60, 60})
            EXPECT_EQ(pixelAt(frame, 200 + dx, 240 + dy), pixelAt(frame, 600 + dx, 240 + dy))
                << dx << "," << dy;
    EXPECT_TRUE(MissingAssets::instance().names().empty());
}

// A sprite wholly off the screen shows nothing: its picture is not waited for until it comes
// into view, even by a pixel.
TEST_F(TextureLoaderTest, NoFrameWaitsForAPictureOnlyOffTheScreenShows) {
    assets_.writePng("figure.png", quadrants(100, 100));
    Texture2D* pending = TextureCache::instance().addImageWhenNeeded("figure.png");
    ASSERT_NE(pending, nullptr);
    Sprite* figure = Sprite::createWithTexture(pending);
    figure->setPosition({-51, 240}); // its right edge one point left of the screen
    scene_->addChild(figure);
    // The counter belongs to the shared loader and may already be above zero, so only its growth
    // counts.
    const unsigned waits = TextureLoader::instance().broughtInAtOnce();
    step(3);
    EXPECT_FALSE(pending->isReady());
    EXPECT_EQ(TextureLoader::instance().broughtInAtOnce(), waits);
    // With a half width of 50 the right edge is now at x = 1, which leaves a strip one point wide
    // on the screen.
    figure->setPosition({-49, 240});
    step(1);
    EXPECT_TRUE(pending->isReady());
    EXPECT_EQ(TextureLoader::instance().broughtInAtOnce(), waits + 1);
    // Row 260 is 20 above the sprite's centre and column 0 is 49 to its right, which is why green
    // is expected.
    const Color4B edge = pixelAt(testgl::readFrame(), 0, 260); // the picture's upper right quarter
    EXPECT_NEAR(edge.g, 200, 8);
    EXPECT_NEAR(edge.r, 30, 8);
}

// Nor for one under an opaque picture over the whole screen (the start's logo over the intro's
// stage): what the frame cannot show is not brought in, however early it was drawn.
TEST_F(TextureLoaderTest, NoFrameWaitsForAPictureHiddenUnderAnOpaqueOneOverTheScreen) {
    assets_.writePng("stage.png", quadrants(100, 100));
    assets_.writeJpeg("logo.jpg", filledImage(800, 480, {40, 160, 90, 255}));
    Texture2D* pending = TextureCache::instance().addImageWhenNeeded("stage.png");
    ASSERT_NE(pending, nullptr);
    Sprite* stage = Sprite::createWithTexture(pending);
    Sprite* logo = Sprite::create("logo.jpg");
    ASSERT_NE(logo, nullptr);
    stage->setPosition({400, 240});
    logo->setAnchorPoint({0, 0});
    scene_->addChild(stage);
    scene_->addChild(logo);
    const unsigned waits = TextureLoader::instance().broughtInAtOnce();
    step(3);
    EXPECT_FALSE(pending->isReady());
    EXPECT_EQ(TextureLoader::instance().broughtInAtOnce(), waits);
    EXPECT_NEAR(pixelAt(testgl::readFrame(), 400, 240).g, 160, 8);
    logo->setVisible(false);
    step(1);
    EXPECT_TRUE(pending->isReady());
    EXPECT_EQ(TextureLoader::instance().broughtInAtOnce(), waits + 1);
    EXPECT_NEAR(pixelAt(testgl::readFrame(), 380, 260).r, 200, 8); // the stage's red quarter
}

TEST_F(TextureLoaderTest, UploadsAFrameAreBounded) {
    // 512 x 512 texels of four bytes make 1,048,576 bytes, sixteen times the budget given to the
    // pump below.
    assets_.writePng("big.png", quadrants(512, 512)); // 1 MiB of texels
    Texture2D* texture = TextureCache::instance().preloadImage("big.png");
    ASSERT_NE(texture, nullptr);
    // However far the worker has got, 64 KiB cannot bring 1 MiB in.
    TextureLoader::instance().pump(64 * 1024);
    EXPECT_FALSE(texture->isReady());
    // Waiting is not held to the per-frame budget: it finishes the rest of the upload and leaves
    // nothing pending.
    EXPECT_TRUE(texture->waitUntilReady());
    EXPECT_TRUE(texture->isUploaded());
    EXPECT_EQ(TextureLoader::instance().pendingCount(), 0u);
}

TEST_F(TextureLoaderTest, ABrokenPictureLoadedAheadCountsAsMissingAndDrawsNothing) {
    assets_.writePng("good.png", quadrants(256, 256));
    assets_.writeTruncated("good.png", "cut.png", 100); // the header is whole, the data is not
    // Taken before the preload, so that the last check can show the failed texture left the total
    // as it was.
    const size_t live = Texture2D::totals().count;
    Texture2D* texture = TextureCache::instance().preloadImage("cut.png");
    ASSERT_NE(texture, nullptr);
    // The preload itself succeeds because the header can be read. The damage is found only when
    // the data is decoded, so failure is reported here.
    EXPECT_FALSE(texture->waitUntilReady());
    EXPECT_TRUE(texture->hasFailed());
    EXPECT_FALSE(texture->isUploaded());
    EXPECT_EQ(MissingAssets::instance().names(), (std::vector<std::string>{"cut.png"}));
    EXPECT_EQ(TextureCache::instance().addImage("cut.png"), nullptr); // tried again, still broken
    EXPECT_EQ(Texture2D::totals().count, live);                       // nothing of it is on the GPU
}

TEST_F(TextureLoaderTest, OpaquePicturesAreSixteenBitAndLookTheSame) {
    assets_.writeJpeg("opaque.jpg", filledImage(64, 64, {200, 100, 50, 255}));
    Sprite* sprite = Sprite::create("opaque.jpg");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture()->format(), TextureFormat::RGB565);
    // Two bytes a texel make 8192 bytes, half of what four bytes a texel would take.
    EXPECT_EQ(sprite->texture()->gpuBytes(), 64u * 64u * 2u);
    sprite->setPosition({400, 240});
    scene_->addChild(sprite);
    step(1);
    const Color4B p = pixelAt(testgl::readFrame(), 400, 240);
    // The tolerance covers both the lossy JPEG and the rounding to 5 or 6 bits a channel: red 200
    // becomes 24 of 31, which reads back as about 197.
    EXPECT_NEAR(p.r, 200, 6);
    EXPECT_NEAR(p.g, 100, 6);
    EXPECT_NEAR(p.b, 50, 6);
}

// A start: what is wanted ahead before the first frame waits until that frame has been shown,
// so the first frame decodes and uploads only what it draws.
TEST_F(TextureLoaderTest, PicturesWantedAheadWaitUntilTheFirstFrameHasBeenShown) {
    Director& director = Director::instance();
    director.reset();
    director.setRenderer(&testgl::renderer());
    scene_ = Scene::create();
    director.runWithScene(scene_);
    assets_.writePng("ahead.png", quadrants(64, 64));
    Texture2D* ahead = TextureCache::instance().preloadImage("ahead.png");
    ASSERT_NE(ahead, nullptr);
    step(1);
    EXPECT_TRUE(TextureLoader::instance().isWorkHeld());
    EXPECT_FALSE(ahead->isReady());
    step(1);
    EXPECT_FALSE(TextureLoader::instance().isWorkHeld());
    EXPECT_TRUE(ahead->waitUntilReady());
    EXPECT_TRUE(ahead->isUploaded());
}

// A picture whose file says its channels hold 4 bits is kept at 16 bits a texel and shows the
// same colours; one with more bits than that keeps its 32.
TEST_F(TextureLoaderTest, FourBitPicturesAreSixteenBitAndLookTheSame) {
    struct Case {
        int bits;
        TextureFormat format;
    };
    const Color4B colour{136, 68, 204, 255}; // levels 8, 4 and 12 of 16
    const Color4B halfSeen{102, 34, 0, 119}; // straight alpha, 7 of 16
    for (const Case c : {Case{4, TextureFormat::RGBA4444}, Case{2, TextureFormat::RGBA4444},
                         Case{5, TextureFormat::RGBA8888}, Case{8, TextureFormat::RGBA8888}}) {
        SCOPED_TRACE(c.bits);
        Image image = filledImage(32, 32, colour);
        for (int y = 16; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                std::copy_n(&halfSeen.r, 4, image.pixel(x, y));
        const std::string name = "bits" + std::to_string(c.bits) + ".png";
        assets_.writePngWithSignificantBits(name, image, c.bits);
        Sprite* sprite = Sprite::create(name);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->texture()->format(), c.format);
        EXPECT_EQ(sprite->texture()->gpuBytes(), 32u * 32u * bytesPerTexel(c.format));
        sprite->setPosition({400, 240});
        scene_->addChild(sprite);
        step(1);
        const Image frame = testgl::readFrame();
        const Color4B top = pixelAt(frame, 400, 248), bottom = pixelAt(frame, 400, 232);
        sprite->removeFromParent();
        EXPECT_NEAR(top.r, 136, 2);
        EXPECT_NEAR(top.g, 68, 2);
        EXPECT_NEAR(top.b, 204, 2);
        // Over the black clear colour: the colour times its alpha.
        EXPECT_NEAR(bottom.r, 102 * 119 / 255, 9);
        EXPECT_NEAR(bottom.g, 34 * 119 / 255, 9);
        EXPECT_NEAR(bottom.b, 0, 2);
    }
}

// An atlas spread over two pages: decoding one page ahead starts it alone; a frame of the other
// page still draws, its page brought in when first drawn.
TEST_F(TextureLoaderTest, APageDecodedAheadComesAlone) {
    assets_.writePng("paged.png", filledImage(16, 16, {30, 200, 30, 255}));
    assets_.writePng("paged_menu.png", filledImage(16, 16, {200, 30, 30, 255}));
    // Builds one frame entry. With a null page the textureFileName key is left out, and the frame
    // belongs to the page named in the metadata, here paged.png.
    auto entry = [](const char* name, const char* page) {
        return std::string("<key>") + name + "</key><dict><key>frame</key><string>{{0,0},{16,16}}</string>" +
               (page ? std::string("<key>textureFileName</key><string>") + page + "</string>" : "") +
               "</dict>";
    };
    assets_.writeText("paged.plist",
                      "<plist><dict><key>frames</key><dict>" + entry("rest.png", nullptr) +
                          entry("menu.png", "paged_menu.png") +
                          "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
                          "<key>textureFileName</key><string>paged.png</string></dict></dict></plist>");
    SpriteFrameCache& frames = SpriteFrameCache::instance();
    ASSERT_TRUE(frames.addSpriteFramesWithFile("paged.plist"));
    Texture2D* menuPage = TextureCache::instance().textureForName("paged_menu.png");
    Texture2D* restPage = TextureCache::instance().textureForName("paged.png");
    ASSERT_TRUE(menuPage && restPage);
    // Registering the frames makes the textures known to the cache without starting to decode
    // them.
    EXPECT_TRUE(menuPage->isAwaitingUse());
    // A page name the atlas does not have must start nothing, rather than fall back to decoding
    // the pages it has.
    frames.decodeAhead("paged.plist", "no_such_page.png");
    EXPECT_TRUE(menuPage->isAwaitingUse());
    frames.decodeAhead("paged.plist", "paged_menu.png");
    EXPECT_FALSE(menuPage->isAwaitingUse());
    EXPECT_TRUE(restPage->isAwaitingUse());
    EXPECT_TRUE(menuPage->waitUntilReady());
    EXPECT_FALSE(restPage->isReady());

    // Read after the menu page has been waited for, so that only waits caused by drawing are
    // counted from here on.
    const unsigned waitsBefore = TextureLoader::instance().broughtInAtOnce();
    Sprite* menu = Sprite::createWithSpriteFrameName("menu.png");
    ASSERT_NE(menu, nullptr);
    scene_->addChild(menu);
    step(1);
    EXPECT_EQ(TextureLoader::instance().broughtInAtOnce(), waitsBefore); // it was in
    Sprite* rest = Sprite::createWithSpriteFrameName("rest.png");
    ASSERT_NE(rest, nullptr);
    rest->setPosition({400, 240});
    scene_->addChild(rest);
    step(1);
    EXPECT_TRUE(restPage->isReady());
    EXPECT_EQ(TextureLoader::instance().broughtInAtOnce(), waitsBefore + 1); // that frame waited
    const Color4B p = pixelAt(testgl::readFrame(), 400, 240);
    EXPECT_EQ(p.g, 200);
    EXPECT_TRUE(MissingAssets::instance().names().empty());
}

} // namespace
