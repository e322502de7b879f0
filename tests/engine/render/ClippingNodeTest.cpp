#include "../assets/TempAssets.h"
#include "GlTest.h"

#include "engine/scene/ClippingNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"

namespace {

using namespace eng;
using testgl::pixelAt;

class ClippingNodeTest : public GlSceneTest {};

// A window fixed in the parent while the clipped node moves under it, as a log scrolls: only
// what lies inside the window shows, and it shows its own part of the picture.
TEST_F(ClippingNodeTest, ChildrenShowOnlyThroughTheWindowAsTheyMove) {
    TempAssets assets;
    Image halves = filledImage(100, 100, {220, 40, 40, 255});
    for (int y = 50; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            uint8_t* p = halves.pixel(x, y); // the picture's lower half
            p[0] = 40, p[1] = 40, p[2] = 220;
        }
    assets.writePng("halves.png", halves);
    ClippingNode* log = ClippingNode::create({300, 200, 200, 50}); // x 300..500, y 200..250
    Sprite* picture = Sprite::create("halves.png");
    ASSERT_TRUE(log && picture);
    picture->setPosition({400, 200}); // y 150..250: its upper half (red) in the window
    log->addChild(picture);
    scene_->addChild(log);
    step(1);
    Image frame = testgl::readFrame();
    EXPECT_EQ(pixelAt(frame, 400, 240).r, 220); // red, inside
    EXPECT_EQ(pixelAt(frame, 400, 190).b, 0);   // below the window: nothing
    EXPECT_EQ(pixelAt(frame, 360, 240).r, 220);

    log->setPosition({0, 50}); // the picture now y 200..300: its lower half (blue) in the window
    step(1);
    frame = testgl::readFrame();
    EXPECT_EQ(pixelAt(frame, 400, 220).b, 220);
    EXPECT_EQ(pixelAt(frame, 400, 270).r, 0); // above the window: nothing
    EXPECT_EQ(lastStats().drawCalls, 1u);
}

// Nested windows show only where both are; a sibling drawn after a window is not clipped.
TEST_F(ClippingNodeTest, WindowsNestAndEndWithTheirNode) {
    ClippingNode* outer = ClippingNode::create({0, 0, 400, 480});
    ClippingNode* inner = ClippingNode::create({200, 0, 600, 240});
    LayerColor* clipped = LayerColor::create({255, 255, 255, 255});
    LayerColor* after = LayerColor::create({0, 255, 0, 255}, 800, 100);
    after->setPosition({0, 380});
    inner->addChild(clipped);
    outer->addChild(inner);
    scene_->addChild(outer);
    scene_->addChild(after);
    step(1);
    const Image frame = testgl::readFrame();
    EXPECT_EQ(pixelAt(frame, 300, 100).r, 255); // in both
    EXPECT_EQ(pixelAt(frame, 100, 100).r, 0);   // outside the inner
    EXPECT_EQ(pixelAt(frame, 500, 100).r, 0);   // outside the outer
    EXPECT_EQ(pixelAt(frame, 300, 300).r, 0);   // above the inner
    EXPECT_EQ(pixelAt(frame, 700, 420).g, 255); // the sibling after them, whole
}

} // namespace
