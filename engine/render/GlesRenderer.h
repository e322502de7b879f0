// The renderer that draws, with OpenGL ES 2.0 only (the same calls a phone has). Quads are
// transformed to design points on the CPU and batched; each run of one draw state is one
// glDrawElements. Needs a current GL context for its whole life, and is told when the host
// replaces that context.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/QuadBatcher.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderProgram.h"

namespace eng {

class GlesRenderer final : public Renderer {
public:
    // Builds the programs and buffers in the current context; the host reports that context with
    // GlContext::contextCreated() first.
    GlesRenderer();
    ~GlesRenderer() override;
    GlesRenderer(const GlesRenderer&) = delete;
    GlesRenderer& operator=(const GlesRenderer&) = delete;

    // False when the built-in programs did not build (see programLog()).
    bool isReady() const;
    std::string programLog() const;

    // The drawable's size in pixels, which the design resolution is stretched over.
    void setViewportSize(Size pixels) { viewport_ = pixels; }
    Size viewportSize() const { return viewport_; }
    // The colour a frame starts from.
    void setClearColor(Color4B color) { clearColor_ = color; }

    void beginFrame(Size designSize) override;
    void endFrame() override;
    void flush() override;

    const Mat4& projection() const { return projection_; }
    ShaderProgram& texturedProgram() { return *textured_; }
    ShaderProgram& colorProgram() { return *color_; }

    // The whole recovery after the host made a new context current (a phone coming back from
    // the background): a new context generation, programs, buffers and GL state built again, and
    // every live texture uploaded again from its file or kept pixels.
    void contextRecreated();
    // Programs, buffers and GL state only, in the current context.
    void recreateDeviceObjects();

protected:
    void submit(std::span<const Quad> quads, const DrawState& state, const Mat4& toDesign) override;

private:
    // Whether any of the quads, placed by `toDesign`, reaches into the design area.
    bool anyOnScreen(std::span<const Quad> quads, const Mat4& toDesign) const;
    // Whether one of the quads, placed by `toDesign`, hides the whole design area under an
    // opaque picture, so that nothing drawn before it in the frame shows.
    bool hidesScreen(std::span<const Quad> quads, const DrawState& state, const Mat4& toDesign) const;
    void createBuffers();
    void applyDefaultState();
    ShaderProgram* programFor(const DrawState& state) const;

    RefPtr<ShaderProgram> textured_;
    RefPtr<ShaderProgram> color_;
    QuadBatcher batcher_;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    uint64_t generation_ = 0;
    Size viewport_{800, 480};
    Mat4 projection_;
    Size designSize_;
    Color4B clearColor_{0, 0, 0, 255};
};

} // namespace eng
