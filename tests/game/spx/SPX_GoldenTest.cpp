// One tile drawn in all eight orientation codes through the real GLES2 renderer, checked texel
// by texel against the orientation table and against a committed picture. Set
// SNIPER_UPDATE_GOLDEN=1 to write the picture again after a deliberate change.
#include "engine/core/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/host/HostGraphics.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "game/spx/SPX_Transform.h"
#include "tests/game/spx/SpriteFixture.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

using namespace spxtest;

namespace {

constexpr int kTileW = 6, kTileH = 4; // the tile, in texels
constexpr int kTileX = 1, kTileY = 2; // where it sits in its 8 x 8 texture
constexpr float kScale = 6;           // screen pixels per texel
const eng::Vec2 kOrigin{100, 400};    // the sprite's position (anchor at its origin)

// Every texel of the tile has its own colour; the texels around it are grey.
eng::Color4B TexelColor(int u, int v) {
    return {static_cast<unsigned char>(30 + 40 * u), static_cast<unsigned char>(40 + 60 * v), 200, 255};
}

// Element k's offset in the frame (y down): two rows of four, spaced well apart.
eng::Vec2 ElementOffset(int code) {
    return {float(14 + 17 * (code % 4)), float(14 + 20 * (code / 4))};
}

eng::HostGraphics* Graphics() {
    static std::unique_ptr<eng::HostGraphics> graphics = [] {
        std::string error;
        auto made = eng::createHostGraphics(true, {800, 480}, "spx", error);
        if (!made)
            ADD_FAILURE() << "no headless GLES2 context: " << error;
        return made;
    }();
    return graphics.get();
}

class SPX_GoldenTest : public SpriteTest {
protected:
    void TearDown() override {
        eng::Director::instance().setRenderer(nullptr);
        SpriteTest::TearDown();
    }
};

TEST_F(SPX_GoldenTest, EightOrientationsOfOneTile) {
    eng::HostGraphics* graphics = Graphics();
    ASSERT_NE(graphics, nullptr);
    eng::Director::instance().setRenderer(&graphics->renderer());

    SpriteFile f;
    f.bitmaps = {{0, 0, 0}};
    f.tileSets = {{2, 0, {}, {{kTileX, kTileY, kTileX + kTileW, kTileY + kTileH}}}};
    FrameRec frame;
    for (int code = 0; code < 8; ++code) {
        const eng::Vec2 at = ElementOffset(code);
        frame.elements.push_back({1, 0, 0, 0, code, int(at.x), int(at.y)});
    }
    f.frames = {frame};
    f.actions = {{"all", 1, {}, {{0, 1000}}}};
    eng::RefPtr<SPX_Data> data = Load(f);

    eng::Image pixels;
    pixels.width = pixels.height = 8;
    pixels.pixels.assign(8 * 8 * 4, 120);
    for (int v = 0; v < kTileH; ++v) {
        for (int u = 0; u < kTileW; ++u) {
            const eng::Color4B c = TexelColor(u, v);
            uint8_t* p = pixels.pixel(kTileX + u, kTileY + v);
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    }
    data->bitmaps[0].texture = eng::Texture2D::createFromPixels(pixels);
    data->bitmaps[0].texture->setAliasTexParameters(); // crisp texels for an exact comparison

    eng::RefPtr<SPX_Sprite> sprite = SPX_Sprite::create();
    ASSERT_TRUE(sprite->InitSprite(data.get()));
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(kOrigin);
    sprite->setScale(kScale);
    scene->addChild(sprite.get());
    Step(1);
    EXPECT_EQ(graphics->renderer().lastFrameStats().quads, 8u);
    auto frameImage = eng::readFramebuffer(800, 480);
    ASSERT_TRUE(frameImage.has_value());

    // Each texel lands where the table puts it.
    for (int code = 0; code < 8; ++code) {
        const eng::Vec2 at = ElementOffset(code);
        const eng::AffineTransform place = SPX_TilePlacement(code, at.x, at.y, kTileW, kTileH);
        for (int v = 0; v < kTileH; ++v) {
            for (int u = 0; u < kTileW; ++u) {
                const eng::Vec2 node = place.apply({u + 0.5f, v + 0.5f});
                // Every code keeps the tile inside its own box below-right of the offset.
                const float boxW = code < 4 ? kTileW : kTileH, boxH = code < 4 ? kTileH : kTileW;
                EXPECT_TRUE(node.x > at.x && node.x < at.x + boxW && -node.y > at.y && -node.y < at.y + boxH)
                    << "code " << code << " texel " << u << "," << v << " leaves its box";
                const int sx = int(kOrigin.x + node.x * kScale);
                const int sy = int(kOrigin.y + node.y * kScale);
                const uint8_t* p = frameImage->pixel(sx, frameImage->height - 1 - sy);
                const eng::Color4B want = TexelColor(u, v);
                EXPECT_NEAR(p[0], want.r, 2) << "code " << code << " texel " << u << "," << v;
                EXPECT_NEAR(p[1], want.g, 2) << "code " << code << " texel " << u << "," << v;
                EXPECT_NEAR(p[2], want.b, 2) << "code " << code << " texel " << u << "," << v;
            }
        }
    }

    const std::string golden = std::string(SNIPER_SOURCE_DIR) + "/tests/game/spx/golden/spx_orientations.png";
    if (std::getenv("SNIPER_UPDATE_GOLDEN")) {
        ASSERT_TRUE(eng::writePng(*frameImage, golden));
        return;
    }
    const auto bytes = eng::FileUtils::instance().readAll(golden);
    ASSERT_TRUE(bytes.has_value()) << golden << " is missing; run with SNIPER_UPDATE_GOLDEN=1";
    const auto expected = eng::decodePng(*bytes);
    ASSERT_TRUE(expected.has_value());
    ASSERT_EQ(expected->width, frameImage->width);
    ASSERT_EQ(expected->height, frameImage->height);
    size_t differing = 0;
    for (size_t i = 0; i < expected->pixels.size(); ++i)
        if (std::abs(int(expected->pixels[i]) - int(frameImage->pixels[i])) > 3)
            ++differing;
    if (differing > 0) {
        const std::string actual = std::string(SNIPER_BINARY_DIR) + "/spx_orientations.actual.png";
        eng::writePng(*frameImage, actual);
        ADD_FAILURE() << differing << " channel values differ from " << golden << "; this frame is in "
                      << actual;
    }
}

} // namespace
