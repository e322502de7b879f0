/*
 * Draws sprites and compares single pixels of the rendered frame with the expected colours. Most
 * tests prepare a sprite and hand it to show(), which enlarges it, places it, adds it to the scene
 * and renders a step. Rows of an image count down from the top while screen heights count up, so
 * the colours of the first rows appear at the larger y.
 */
#include "../assets/TempAssets.h"
#include "GlTest.h"

#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"

namespace {

using namespace eng;
using testgl::pixelAt;

const Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255},
    kBlack{0, 0, 0, 255};

// 4 x 4 pixels: red top-left, green top-right, blue bottom-left, white bottom-right quadrant.
Image quadrants() {
    Image image = filledImage(4, 4, kWhite);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const Color4B c = y < 2 ? (x < 2 ? kRed : kGreen) : (x < 2 ? kBlue : kWhite);
            uint8_t* p = image.pixel(x, y);
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    return image;
}

class SpriteDrawing : public GlSceneTest {
protected:
    void SetUp() override {
        GlSceneTest::SetUp();
        assets_.writePng("quad.png", quadrants());
    }
    // A sprite scaled 50 times with sharp texels, centred on the screen.
    Sprite* show(Sprite* sprite) {
        // A sprite whose picture could not be loaded may have no texture to set.
        if (sprite->texture())
            sprite->texture()->setAliasTexParameters();
        // A 4 x 4 picture becomes 200 x 200 and, centred, covers x 300 to 500 and y 140 to 340.
        // Its quadrants have their middles at x 350 and 450 and y 190 and 290.
        sprite->setScale(50);
        sprite->setPosition(400, 240);
        scene_->addChild(sprite);
        // Renders the frame, so flips, colours and anchors must be set before show() is called.
        step();
        return sprite;
    }
    TempAssets assets_;
};

TEST_F(SpriteDrawing, FromAFileIsPlacedByItsCentre) {
    Sprite* sprite = show(Sprite::create("quad.png"));
    EXPECT_EQ(sprite->contentSize(), (Size{4, 4}));
    const Image frame = testgl::readFrame();
    EXPECT_TRUE(colorNear(pixelAt(frame, 350, 290), kRed));
    EXPECT_TRUE(colorNear(pixelAt(frame, 450, 290), kGreen));
    EXPECT_TRUE(colorNear(pixelAt(frame, 350, 190), kBlue));
    EXPECT_TRUE(colorNear(pixelAt(frame, 450, 190), kWhite));
    EXPECT_TRUE(colorNear(pixelAt(frame, 400, 445), kBlack)); // beyond the top edge (240 + 200)
}

TEST_F(SpriteDrawing, TextureRectCropsAndSetsTheSize) {
    Sprite* sprite = Sprite::create("quad.png");
    // The lower-left corner now sits at (400, 240), so the 4 x 2 crop covers x 400 to 600 and y
    // 240 to 340.
    sprite->setAnchorPoint({0, 0});
    sprite->setTextureRect({0, 2, 4, 2}); // the bottom half: blue and white
    show(sprite);
    EXPECT_EQ(sprite->contentSize(), (Size{4, 2}));
    const Image frame = testgl::readFrame();
    EXPECT_TRUE(colorNear(pixelAt(frame, 450, 290), kBlue));
    EXPECT_TRUE(colorNear(pixelAt(frame, 550, 290), kWhite));
    // Just above 340: the picture would still be visible here if the crop had kept the full
    // height.
    EXPECT_TRUE(colorNear(pixelAt(frame, 450, 345), kBlack));
}

TEST_F(SpriteDrawing, FlipMirrorsInsideItsBox) {
    Sprite* sprite = Sprite::create("quad.png");
    // Both flips together swap opposite corners: white comes to the top left and red to the bottom
    // right, while the box stays in place.
    sprite->setFlipX(true);
    sprite->setFlipY(true);
    show(sprite);
    const Image frame = testgl::readFrame();
    EXPECT_TRUE(colorNear(pixelAt(frame, 350, 290), kWhite));
    EXPECT_TRUE(colorNear(pixelAt(frame, 450, 190), kRed));
}

TEST_F(SpriteDrawing, ColourAndOpacityTintThePicture) {
    assets_.writePng("white.png", filledImage(4, 4, kWhite));
    Sprite* sprite = Sprite::create("white.png");
    sprite->setColor({255, 128, 0});
    sprite->setOpacity(128);
    show(sprite);
    // Opacity 128 is about half, so over the black background red 255 becomes 128 and green 128
    // becomes 64.
    EXPECT_TRUE(colorNear(pixelAt(testgl::readFrame(), 400, 240), {128, 64, 0, 255}));
}

TEST_F(SpriteDrawing, RotatedAtlasFrameShowsUpright) {
    // The frame is 2 x 1 (red, green) stored turned clockwise: red above green in the page.
    Image page = filledImage(3, 2, kBlack);
    // Only the colour bytes are written; alpha keeps the 255 of the fill.
    uint8_t* top = page.pixel(1, 0);
    top[0] = 255, top[1] = 0, top[2] = 0;
    uint8_t* bottom = page.pixel(1, 1);
    bottom[0] = 0, bottom[1] = 255, bottom[2] = 0;
    assets_.writePng("page.png", page);
    // The frame's size is given upright, 2 x 1, but being rotated it occupies one column and two
    // rows of the page, starting at x 1.
    assets_.writeText("page.plist", R"(<plist><dict><key>frames</key><dict>
        <key>turned.png</key><dict><key>frame</key><string>{{1,0},{2,1}}</string>
        <key>offset</key><string>{0,0}</string><key>rotated</key><true/>
        <key>sourceSize</key><string>{2,1}</string></dict></dict>
        <key>metadata</key><dict><key>format</key><integer>2</integer>
        <key>textureFileName</key><string>page.png</string><key>size</key><string>{3,2}</string></dict>
        </dict></plist>)");
    // The frames have to be in the cache before a sprite can be created by frame name.
    ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile("page.plist"));
    Sprite* sprite = show(Sprite::createWithSpriteFrameName("turned.png"));
    EXPECT_EQ(sprite->contentSize(), (Size{2, 1}));
    const Image frame = testgl::readFrame();
    // The upright frame is 100 x 50 on screen and spans x 350 to 450, so 375 and 425 are the
    // middles of its two halves.
    EXPECT_TRUE(colorNear(pixelAt(frame, 375, 240), kRed));
    EXPECT_TRUE(colorNear(pixelAt(frame, 425, 240), kGreen));
}

TEST_F(SpriteDrawing, TrimmedFrameSitsAtItsOffsetInTheOriginalBox) {
    assets_.writePng("white.png", filledImage(2, 2, kWhite));
    // The offset is measured from the middle of the 4 x 4 box: the picture's centre moves from (2,
    // 2) to (3, 3), so it spans 2 to 4 on both axes.
    RefPtr<SpriteFrame> frame = SpriteFrame::create(TextureCache::instance().addImage("white.png"),
                                                    {0, 0, 2, 2}, false, {1, 1}, {4, 4});
    Sprite* sprite = show(Sprite::createWithSpriteFrame(frame.get()));
    // The size is that of the untrimmed box, so trimming does not shift anchors or layout.
    EXPECT_EQ(sprite->contentSize(), (Size{4, 4}));
    // The 2 x 2 picture fills the top-right quarter of its 4 x 4 box.
    const Image shot = testgl::readFrame();
    EXPECT_TRUE(colorNear(pixelAt(shot, 450, 290), kWhite));
    EXPECT_TRUE(colorNear(pixelAt(shot, 350, 190), kBlack));
}

TEST_F(SpriteDrawing, MissingPicturesGiveEmptySpritesAndAreRecorded) {
    Sprite* fromFile = Sprite::create("absent.png");
    Sprite* fromFrame = Sprite::createWithSpriteFrameName("absent_frame.png");
    ASSERT_NE(fromFile, nullptr);
    ASSERT_NE(fromFrame, nullptr);
    scene_->addChild(fromFile);
    scene_->addChild(fromFrame);
    step();
    EXPECT_EQ(lastStats().quads, 0u);
    // Both kinds of lookup record the requested name, in the order in which they were made.
    EXPECT_EQ(MissingAssets::instance().names(),
              (std::vector<std::string>{"absent.png", "absent_frame.png"}));
}

TEST_F(SpriteDrawing, BatchNodeChildrenGoOutInOneDrawCall) {
    SpriteBatchNode* batch = SpriteBatchNode::create("quad.png");
    ASSERT_NE(batch->texture(), nullptr);
    for (int i = 0; i < 10; ++i) {
        // All ten sprites use the batch's own texture and show only its red quadrant.
        Sprite* s = Sprite::createWithTexture(batch->texture(), {0, 0, 2, 2});
        s->setPosition(20.0f * i, 20);
        batch->addChild(s);
    }
    scene_->addChild(batch);
    step();
    EXPECT_EQ(lastStats().drawCalls, 1u);
    EXPECT_EQ(lastStats().quads, 10u);

    // Sprites of two textures taking turns cannot merge.
    assets_.writePng("white.png", filledImage(2, 2, kWhite));
    Node* mixed = Node::create();
    // The first sprite uses white.png and so cannot join the batch's quad.png run before it. Each
    // following one differs from its neighbour.
    for (int i = 0; i < 4; ++i)
        mixed->addChild(Sprite::create(i % 2 ? "quad.png" : "white.png"));
    scene_->addChild(mixed);
    step();
    // The second step draws the batch again, which gives its one call plus one for each of the
    // four sprites.
    EXPECT_EQ(lastStats().drawCalls, 1u + 4u);
}

} // namespace
