/*
 * Draws known shapes with the real renderer and compares the pixels read back, the frame's counts,
 * or both. Some tests put layers into the scene and let step() run the frame. The others call the
 * renderer directly: their draws go between beginFrame and endFrame, and pixels and counts are
 * read after endFrame. Where nothing is drawn the frame is opaque black, which several expected
 * colours rely on. Tests that drop the GL state have to build the renderer's objects again,
 * because later tests share the same renderer.
 */
#include "../assets/TempAssets.h"
#include "GlTest.h"

#include "engine/render/GlContext.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LayerColor.h"

#include <SDL.h>

namespace {

using namespace eng;
using testgl::pixelAt;

// Gives w x h pixels of four bytes each, in the order r, g, b, a. The width is widened to size_t
// first, so the product isn't computed in int.
Image solidImage(int w, int h, Color4B c) {
    Image image{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
    for (size_t i = 0; i < image.pixels.size(); i += 4) {
        image.pixels[i] = c.r;
        image.pixels[i + 1] = c.g;
        image.pixels[i + 2] = c.b;
        image.pixels[i + 3] = c.a;
    }
    return image;
}

using ColourLayer = GlSceneTest;

TEST_F(ColourLayer, FillsTheFrameAndReadsBack) {
    scene_->addChild(LayerColor::create({0, 0, 255, 255}));
    LayerColor* box = LayerColor::create({255, 0, 0, 255}, 100, 50);
    // The box covers x 200 to 300 and y 100 to 150: (250, 125) is its centre, and (305, 125) lies
    // 5 points past its right edge.
    box->setPosition(200, 100);
    scene_->addChild(box);
    step();
    const Image frame = testgl::readFrame();
    EXPECT_TRUE(colorNear(pixelAt(frame, 10, 10), {0, 0, 255, 255}));
    EXPECT_TRUE(colorNear(pixelAt(frame, 250, 125), {255, 0, 0, 255}));
    EXPECT_TRUE(colorNear(pixelAt(frame, 305, 125), {0, 0, 255, 255}));
    EXPECT_TRUE(colorNear(pixelAt(frame, 799, 479), {0, 0, 255, 255}));
}

TEST_F(ColourLayer, OpacityBlendsPremultipliedOverWhatIsBeneath) {
    scene_->addChild(LayerColor::create({0, 0, 200, 255}));
    scene_->addChild(LayerColor::create({200, 0, 0, 128}));
    // Green at alpha 0 on top of both layers must leave no green in the result.
    LayerColor* hidden = LayerColor::create({0, 255, 0, 0});
    scene_->addChild(hidden);
    step();
    // 200 x 128/255 of red over 200 x (1 - 128/255) of blue.
    EXPECT_TRUE(colorNear(pixelAt(testgl::readFrame(), 400, 240), {100, 0, 100, 255}));
}

TEST_F(ColourLayer, CascadedOpacityOfTheParentFadesTheChild) {
    // The parent is black over a black background, so it adds no light itself. What is read is the
    // child's white scaled by the parent's opacity: 255 x 128/255 = 128.
    LayerColor* parent = LayerColor::create({0, 0, 0, 0});
    parent->setOpacity(128);
    parent->setCascadeOpacityEnabled(true);
    LayerColor* child = LayerColor::create({255, 255, 255, 255});
    parent->addChild(child);
    scene_->addChild(parent);
    step();
    EXPECT_TRUE(colorNear(pixelAt(testgl::readFrame(), 400, 240), {128, 128, 128, 255}));
}

TEST_F(ColourLayer, ScreenshotWritesTheLastFrameAsAPng) {
    scene_->addChild(LayerColor::create({10, 200, 30, 255}));
    LayerColor* corner = LayerColor::create({250, 250, 250, 255}, 10, 10);
    scene_->addChild(corner); // at the bottom-left: the last rows of the picture
    step();
    // The picture is written to disk and decoded again, so the check covers the file and not just
    // the framebuffer.
    TempAssets folder;
    ASSERT_TRUE(testgl::graphics().writeScreenshot(folder.path("shot.png")));
    auto bytes = FileUtils::instance().readAll(folder.path("shot.png"));
    ASSERT_TRUE(bytes);
    auto shot = decodePng(*bytes);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, 800);
    EXPECT_EQ(shot->height, 480);
    EXPECT_TRUE(colorNear(pixelAt(*shot, 400, 240), {10, 200, 30, 255}));
    // pixelAt turns y = 5 into row 474 of 480, so this holds only if the file stores the top row
    // first.
    EXPECT_TRUE(colorNear(pixelAt(*shot, 5, 5), {250, 250, 250, 255}));
    // The folder doesn't exist, and the failed write must be reported by the return value.
    EXPECT_FALSE(testgl::graphics().writeScreenshot(folder.path("no/such/folder/shot.png")));
}

using Renderer_ = GlSceneTest;

// Consecutive quads with the same texture share a draw call. The order here is a a, b b, a, none
// none, a: five runs from eight quads. Coming back to a texture used earlier starts a new run, and
// having no texture counts as a run of its own.
TEST_F(Renderer_, CountsOneDrawCallPerRunOfOneTexture) {
    RefPtr<Texture2D> a = Texture2D::createFromPixels(solidImage(4, 4, {255, 0, 0, 255}));
    RefPtr<Texture2D> b = Texture2D::createFromPixels(solidImage(4, 4, {0, 255, 0, 255}));
    GlesRenderer& r = testgl::renderer();
    const Quad quad = makeQuad({0, 0, 10, 10}, {255, 255, 255, 255});
    r.beginFrame({800, 480});
    for (Texture2D* t : std::initializer_list<Texture2D*>{a.get(), a.get(), b.get(), b.get(), a.get(),
                                                          nullptr, nullptr, a.get()})
        r.drawQuad(quad, {.texture = t}, AffineTransform::identity());
    r.endFrame();
    EXPECT_EQ(r.lastFrameStats().drawCalls, 5u);
    EXPECT_EQ(r.lastFrameStats().quads, 8u);
}

TEST_F(Renderer_, TexturedQuadSamplesTopRowAtTheTop) {
    Image image = solidImage(2, 2, {0, 0, 255, 255});
    // Only row 0 turns red; row 1 stays blue. Stretched over 480 points, row 0 has to cover y 240
    // to 480, where y = 400 is read, and row 1 the half below, where y = 80 is read.
    for (int x = 0; x < 2; ++x) {
        uint8_t* p = image.pixel(x, 0);
        p[0] = 255, p[1] = 0, p[2] = 0;
    }
    RefPtr<Texture2D> t = Texture2D::createFromPixels(image);
    t->setAliasTexParameters();
    GlesRenderer& r = testgl::renderer();
    r.beginFrame({800, 480});
    r.drawQuad(makeQuad({0, 0, 800, 480}, {255, 255, 255, 255}), {.texture = t.get()},
               AffineTransform::identity());
    r.endFrame();
    const Image frame = testgl::readFrame();
    EXPECT_TRUE(colorNear(pixelAt(frame, 400, 400), {255, 0, 0, 255}));
    EXPECT_TRUE(colorNear(pixelAt(frame, 400, 80), {0, 0, 255, 255}));
}

TEST_F(Renderer_, CustomDrawUsesTheModelViewStack) {
    GlesRenderer& r = testgl::renderer();
    r.beginFrame({800, 480});
    // drawQuads is given no transform, so the quad is placed by the matrix on top of this stack.
    // The pop comes before endFrame, so the matrix that counts is the one in force at the
    // drawQuads call.
    r.modelView().push();
    r.modelView().translate(400, 240);
    r.modelView().scale(1, -1);
    // Drawn downwards from the translated origin by the mirrored y axis.
    const Quad quad = makeQuad({0, 0, 50, 50}, {0, 255, 0, 255});
    r.drawQuads(std::span<const Quad>(&quad, 1), {});
    r.modelView().pop();
    r.endFrame();
    const Image frame = testgl::readFrame();
    // The quad's centre (25, 25) lands at (400 + 25, 240 - 25) = (425, 215). Without the mirroring
    // it would be at (425, 265), which must stay black.
    EXPECT_TRUE(colorNear(pixelAt(frame, 425, 215), {0, 255, 0, 255}));
    EXPECT_TRUE(colorNear(pixelAt(frame, 425, 265), {0, 0, 0, 255}));
    // Push and pop balance, which leaves just the base matrix.
    EXPECT_EQ(r.modelView().depth(), 1u);
}

// The texture is created before the loss and kept across it, so drawing it afterwards shows that
// its pixels were uploaded again and not merely that new textures work.
TEST_F(Renderer_, ANewContextGetsProgramsBuffersAndTexturesBack) {
    RefPtr<Texture2D> t = Texture2D::createFromPixels(solidImage(2, 2, {255, 255, 0, 255}));
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    // Kept so that the test can return to it: the shared test graphics go on using this context.
    SDL_GLContext original = SDL_GL_GetCurrentContext();
    ASSERT_NE(window, nullptr);
    GlesRenderer& r = testgl::renderer();

    // The host's context is lost and a new one, sharing nothing with it, becomes current.
    GlContext::contextLost();
    EXPECT_EQ(t->glName(), 0u);
    SDL_GLContext fresh = SDL_GL_CreateContext(window);
    ASSERT_NE(fresh, nullptr);
    SDL_GL_MakeCurrent(window, fresh);
    // The new context has to be current by now, since GL objects are created in whichever context
    // is current.
    r.contextRecreated();
    ASSERT_TRUE(r.isReady());
    ASSERT_NE(t->glName(), 0u);

    r.beginFrame({800, 480});
    r.drawQuad(makeQuad({0, 0, 800, 480}, {255, 255, 255, 255}), {.texture = t.get()},
               AffineTransform::identity());
    r.endFrame();
    EXPECT_TRUE(colorNear(pixelAt(testgl::readFrame(), 400, 240), {255, 255, 0, 255}));

    // Back to the context the test graphics own, recovered the same way.
    GlContext::contextLost();
    SDL_GL_MakeCurrent(window, original);
    SDL_GL_DeleteContext(fresh);
    r.contextRecreated();
    EXPECT_TRUE(r.isReady());
}

TEST_F(Renderer_, ATextureWithNoGlNameDrawsNothing) {
    RefPtr<Texture2D> t = Texture2D::createFromPixels(solidImage(2, 2, {255, 255, 255, 255}));
    // The GL context itself stays the same here; only the bookkeeping is told of a loss and a new
    // start.
    GlContext::contextLost();
    GlContext::contextCreated(); // a new generation in which the texture was never uploaded
    GlesRenderer& r = testgl::renderer();
    // This brings back what the renderer itself needs to draw, so the missing draw call comes from
    // the texture and not from a renderer that isn't ready.
    r.recreateDeviceObjects();
    r.beginFrame({800, 480});
    r.drawQuad(makeQuad({0, 0, 800, 480}, {255, 255, 255, 255}), {.texture = t.get()},
               AffineTransform::identity());
    r.endFrame();
    EXPECT_EQ(r.lastFrameStats().drawCalls, 0u);
    EXPECT_TRUE(colorNear(pixelAt(testgl::readFrame(), 400, 240), {0, 0, 0, 255}));
}

} // namespace

// An opaque picture over the whole screen hides what was drawn before it in the frame: those
// quads are not drawn at all. Anything short of hiding all of it keeps them.
TEST_F(Renderer_, WhatAnOpaquePictureOverTheWholeScreenHidesIsNotDrawn) {
    // The two files hold the same colour and differ in format: a JPEG has no alpha channel, while
    // the PNG keeps one even though its pixels are all opaque.
    TempAssets assets;
    assets.writeJpeg("cover.jpg", solidImage(16, 16, {40, 160, 90, 255}));
    assets.writePng("cover.png", solidImage(16, 16, {40, 160, 90, 255}));
    RefPtr<Texture2D> opaque = TextureCache::instance().addImage("cover.jpg");
    RefPtr<Texture2D> rgba = TextureCache::instance().addImage("cover.png");
    ASSERT_TRUE(opaque && rgba);
    // The cases below rest on this: RGB565 has no alpha bits, so the format alone shows the
    // picture to be opaque.
    ASSERT_EQ(opaque->format(), TextureFormat::RGB565);
    RefPtr<Texture2D> a = Texture2D::createFromPixels(solidImage(4, 4, {255, 0, 0, 255}));
    RefPtr<Texture2D> b = Texture2D::createFromPixels(solidImage(4, 4, {0, 0, 255, 255}));
    // One case is a way of drawing the cover over three small quads. drawCalls is 1 when those
    // three are dropped, and 4 when they stay, because a, no texture, b and the cover are four
    // separate runs.
    struct Case {
        const char* name;
        Rect rect;
        // Alpha can come from the quad's corners or from the draw state's tint; either one below
        // 255 lets what is beneath show through.
        uint8_t cornerAlpha, tintAlpha;
        bool rgbaPicture;
        unsigned drawCalls;
    };
    // The near misses are tight on purpose: a width of 799 leaves one column uncovered, and a
    // corner alpha of 254 is a single step from opaque. The last case has opaque pixels but a
    // format with alpha, and that is enough to keep the quads.
    const Case cases[] = {
        {"the screen exactly", {0, 0, 800, 480}, 255, 255, false, 1},
        {"beyond every edge", {-10, -10, 820, 500}, 255, 255, false, 1},
        {"a point short", {0, 0, 799, 480}, 255, 255, false, 4},
        {"corners not opaque", {0, 0, 800, 480}, 254, 255, false, 4},
        {"tinted see-through", {0, 0, 800, 480}, 255, 200, false, 4},
        {"a picture with alpha", {0, 0, 800, 480}, 255, 255, true, 4},
    };
    GlesRenderer& r = testgl::renderer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        r.beginFrame({800, 480});
        const Quad small = makeQuad({100, 100, 50, 50}, {255, 255, 255, 255});
        r.drawQuad(small, {.texture = a.get()}, AffineTransform::identity());
        r.drawQuad(small, {.texture = nullptr}, AffineTransform::identity());
        r.drawQuad(small, {.texture = b.get()}, AffineTransform::identity());
        // Colour and alpha get the same value, which is white with its alpha already multiplied
        // in.
        const Color4B corner{c.cornerAlpha, c.cornerAlpha, c.cornerAlpha, c.cornerAlpha};
        DrawState state{.texture = c.rgbaPicture ? rgba.get() : opaque.get()};
        state.tint = {c.tintAlpha, c.tintAlpha, c.tintAlpha, c.tintAlpha};
        r.drawQuad(makeQuad(c.rect, corner), state, AffineTransform::identity());
        r.endFrame();
        EXPECT_EQ(r.lastFrameStats().drawCalls, c.drawCalls);
        // Hidden quads still count as quads; only the draw calls go down.
        EXPECT_EQ(r.lastFrameStats().quads, 4u);
        if (c.drawCalls == 1) {
            // (120, 120) lies inside the small quads, so the cover's colour must be what shows
            // there. The tolerance is wider than usual because JPEG is lossy and RGB565 stores red
            // and blue in steps of about 8.
            EXPECT_TRUE(colorNear(pixelAt(testgl::readFrame(), 120, 120), {40, 160, 90, 255}, 6));
        }
    }
}
