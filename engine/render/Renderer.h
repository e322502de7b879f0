// What the director and the nodes draw with. A frame is beginFrame, any number of quad
// submissions, endFrame. Quads that follow each other with the same texture, program and blend
// go out in one draw call; the counts of each frame are kept for tests and benchmarks.
//
// GlesRenderer is the one that draws. This interface keeps the model-view matrix stack and the
// counts itself, so a renderer that only counts (a test's) implements just the frame calls; with
// drawing off the director has no renderer at all. Colours follow the premultiplied convention of
// BlendFunc.h.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/MatrixStack.h"
#include "engine/render/Quad.h"

#include <algorithm>
#include <span>
#include <vector>

namespace eng {

class ShaderProgram;
class Texture2D;

struct DrawState {
    // Null: plain colour quads.
    Texture2D* texture = nullptr;
    // Null: the built-in program for textured or for colour quads.
    ShaderProgram* program = nullptr;
    BlendFunc blend = BlendFunc::premultiplied();
    // Multiplies every vertex colour (the program's u_color), premultiplied.
    Color4B tint{255, 255, 255, 255};
    bool operator==(const DrawState&) const = default;
};

struct FrameStats {
    unsigned drawCalls = 0;
    unsigned quads = 0;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // Starts a frame whose projection maps the design resolution onto the whole viewport.
    virtual void beginFrame(Size designSize) = 0;
    // Sends what is still batched.
    virtual void endFrame() = 0;

    // Quads whose corners are in the space that `toDesign` maps to design points.
    void drawQuads(std::span<const Quad> quads, const DrawState& state, const Mat4& toDesign) {
        if (!quads.empty())
            submit(quads, state, toDesign);
    }
    void drawQuads(std::span<const Quad> quads, const DrawState& state, const AffineTransform& nodeToWorld) {
        drawQuads(quads, state, Mat4::fromAffine(nodeToWorld));
    }
    void drawQuad(const Quad& quad, const DrawState& state, const AffineTransform& nodeToWorld) {
        drawQuads(std::span<const Quad>(&quad, 1), state, nodeToWorld);
    }
    // Custom drawing: corners in the space of the model-view matrix on top of the stack.
    void drawQuads(std::span<const Quad> quads, const DrawState& state) {
        drawQuads(quads, state, modelView_.top());
    }
    // Sends what is batched now; needed only before reading pixels or changing a program's
    // own uniforms in the middle of a frame.
    virtual void flush() {}

    MatrixStack& modelView() { return modelView_; }

    // Drawing between the two keeps inside the rectangle (design points), within any outer one.
    // A quad is cut at its edges when it is upright; a turned quad that reaches out is drawn
    // whole, one wholly outside not at all. A frame starts with no clip.
    void pushClip(const Rect& designRect) {
        Rect clip = designRect;
        if (!clips_.empty()) {
            const Rect& outer = clips_.back();
            const float left = std::max(clip.minX(), outer.minX()),
                        right = std::min(clip.maxX(), outer.maxX());
            const float bottom = std::max(clip.minY(), outer.minY()),
                        top = std::min(clip.maxY(), outer.maxY());
            clip = {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
        }
        clips_.push_back(clip);
    }
    void popClip() {
        if (!clips_.empty())
            clips_.pop_back();
    }
    // The clip in force, or null.
    const Rect* clip() const { return clips_.empty() ? nullptr : &clips_.back(); }

    // What the last finished frame drew, and what the current one has drawn so far.
    const FrameStats& lastFrameStats() const { return lastFrame_; }
    const FrameStats& currentFrameStats() const { return current_; }

protected:
    // Counts the quads; a drawing renderer sends them too.
    virtual void submit(std::span<const Quad> quads, const DrawState& state, const Mat4& toDesign) {
        (void)state;
        (void)toDesign;
        current_.quads += static_cast<unsigned>(quads.size());
    }
    void startCounting() {
        current_ = {};
        modelView_.reset();
        clips_.clear();
    }
    void finishCounting() { lastFrame_ = current_; }

    FrameStats current_;

private:
    MatrixStack modelView_;
    std::vector<Rect> clips_;
    FrameStats lastFrame_;
};

// Pushes the model-view matrix multiplied by a node's transform for the life of the scope: the
// way a node that draws itself starts its draw.
class ModelViewScope {
public:
    ModelViewScope(Renderer& renderer, const AffineTransform& nodeToWorld) : stack_(renderer.modelView()) {
        stack_.push();
        stack_.multiply(nodeToWorld);
    }
    ~ModelViewScope() { stack_.pop(); }
    ModelViewScope(const ModelViewScope&) = delete;
    ModelViewScope& operator=(const ModelViewScope&) = delete;

private:
    MatrixStack& stack_;
};

} // namespace eng
