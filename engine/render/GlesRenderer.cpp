#include "engine/render/GlesRenderer.h"

#include <algorithm>

#include "engine/render/GlContext.h"
#include "engine/render/QuadClip.h"
#include "engine/render/Texture2D.h"

#include <GLES2/gl2.h>

#include <cstddef>
#include <optional>
#include <vector>

namespace eng {

namespace {

GLenum glFactor(BlendFactor factor) {
    switch (factor) {
    case BlendFactor::Zero:
        return GL_ZERO;
    case BlendFactor::One:
        return GL_ONE;
    case BlendFactor::SrcAlpha:
        return GL_SRC_ALPHA;
    case BlendFactor::OneMinusSrcAlpha:
        return GL_ONE_MINUS_SRC_ALPHA;
    case BlendFactor::DstColor:
        return GL_DST_COLOR;
    case BlendFactor::OneMinusDstColor:
        return GL_ONE_MINUS_DST_COLOR;
    }
    // Reached only by a value outside the enum, since each named factor returns above.
    return GL_ONE;
}

// The quad with its corners moved into design points.
Quad inDesign(const Quad& quad, const Mat4& toDesign) {
    Quad placed = quad;
    for (Vertex& corner : placed.corners)
        corner.position = toDesign.apply(corner.position);
    return placed;
}

} // namespace

GlesRenderer::GlesRenderer() {
    textured_ =
        ShaderProgram::create(ShaderProgram::texturedVertexSource(), ShaderProgram::texturedFragmentSource());
    color_ =
        ShaderProgram::create(ShaderProgram::texturedVertexSource(), ShaderProgram::colorFragmentSource());
    createBuffers();
    applyDefaultState();
}

GlesRenderer::~GlesRenderer() {
    // Names from a dead context are left alone: the same numbers may by now belong to objects of
    // the new one.
    if (GlContext::isCurrentGeneration(generation_)) {
        glDeleteBuffers(1, &vertexBuffer_);
        glDeleteBuffers(1, &indexBuffer_);
    }
}

bool GlesRenderer::isReady() const {
    return textured_->isValid() && color_->isValid() && vertexBuffer_ != 0;
}

std::string GlesRenderer::programLog() const {
    return textured_->log() + color_->log();
}

void GlesRenderer::createBuffers() {
    // Zeroed before the context check, so that without a context isReady() answers false and
    // flush() drops its quads.
    vertexBuffer_ = indexBuffer_ = 0;
    if (!GlContext::isAvailable())
        return;
    generation_ = GlContext::generation();
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    // Two triangles per quad over its fan-ordered corners: (0, 1, 2) and (0, 2, 3).
    std::vector<GLushort> indices(batcher_.capacity() * 6);
    for (size_t q = 0; q < batcher_.capacity(); ++q) {
        // Indices are 16 bits wide, so the capacity may not exceed 16384 quads (last corner
        // 65535). Quad 2 has base 8 and gives 8, 9, 10, 8, 10, 11.
        const auto base = static_cast<GLushort>(q * 4);
        const GLushort quad[6] = {base, static_cast<GLushort>(base + 1), static_cast<GLushort>(base + 2),
                                  base, static_cast<GLushort>(base + 2), static_cast<GLushort>(base + 3)};
        std::copy(quad, quad + 6, indices.begin() + static_cast<std::ptrdiff_t>(q * 6));
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)),
                 indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // Reserves room for a full batch without filling it; flush() overwrites the front with
    // glBufferSubData, which cannot enlarge the buffer.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batcher_.capacity() * 4 * sizeof(Vertex)), nullptr,
                 GL_DYNAMIC_DRAW);
}

void GlesRenderer::applyDefaultState() {
    if (!GlContext::isAvailable())
        return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DITHER);
    // Blending stays on even for opaque drawing, which uses the factors (ONE, ZERO) instead.
    glEnable(GL_BLEND);
    // GL assumes rows padded to 4 bytes by default; a tightly packed row of 15 bytes would then be
    // read as 16 and skew the picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
}

// The order matters: createBuffers() does nothing until the new context is counted, and it stamps
// the buffers with that generation.
void GlesRenderer::contextRecreated() {
    GlContext::contextCreated();
    recreateDeviceObjects();
    Texture2D::reloadAll();
}

void GlesRenderer::recreateDeviceObjects() {
    batcher_.clear();
    ShaderProgram::rebuildAll();
    createBuffers();
    applyDefaultState();
}

void GlesRenderer::beginFrame(Size designSize) {
    startCounting();
    batcher_.clear();
    // Set even without a usable context, because submit() still tests quads against the design
    // size.
    projection_ = Mat4::orthographic(0, designSize.width, 0, designSize.height);
    designSize_ = designSize;
    if (!GlContext::isCurrentGeneration(generation_))
        return;
    glViewport(0, 0, static_cast<GLsizei>(viewport_.width), static_cast<GLsizei>(viewport_.height));
    glClearColor(clearColor_.r / 255.0f, clearColor_.g / 255.0f, clearColor_.b / 255.0f,
                 clearColor_.a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlesRenderer::endFrame() {
    // Flushed before the counting ends, since flush() is what adds the draw calls.
    flush();
    finishCounting();
}

ShaderProgram* GlesRenderer::programFor(const DrawState& state) const {
    if (state.program)
        return state.program;
    return state.texture ? textured_.get() : color_.get();
}

void GlesRenderer::submit(std::span<const Quad> quads, const DrawState& state, const Mat4& toDesign) {
    current_.quads += static_cast<unsigned>(quads.size());
    // Under a clip the quads are cut on the CPU, in design points, so that a clip costs no draw
    // call and no GL state.
    std::vector<Quad> cut;
    const Mat4* placement = &toDesign;
    if (const Rect* area = clip()) {
        static const Mat4 kInDesign = Mat4::identity();
        cut.reserve(quads.size());
        for (const Quad& quad : quads) {
            if (std::optional<Quad> inside = clipQuad(inDesign(quad, toDesign), *area))
                cut.push_back(*inside);
        }
        if (cut.empty())
            return;
        quads = cut;
        placement = &kInDesign;
    }
    // Nothing is drawn without its picture: one still loading is brought in when its quads are
    // drawn (`flush`), since a picture hiding the whole screen may yet cover them (the intro's
    // stage under the start's logo). Where every quad lies wholly off the screen (the intro's
    // figure waiting at the edge) there is nothing to draw and the loader may go on with it.
    if (state.texture && !state.texture->isReady() && !anyOnScreen(quads, *placement))
        return;
    // What a picture hiding the whole screen covers is never seen: the driver is spared filling
    // it and preparing its states (the start's logo over the intro is then the first frame's
    // one draw).
    if (hidesScreen(quads, state, *placement))
        batcher_.clear();
    while (!quads.empty()) {
        if (batcher_.isFull())
            flush();
        const size_t taken = batcher_.add(quads, state, *placement);
        quads = quads.subspan(taken);
    }
}

bool GlesRenderer::hidesScreen(std::span<const Quad> quads, const DrawState& state,
                               const Mat4& toDesign) const {
    // An opaque picture (16-bit RGB holds no alpha) drawn over what is there, at full opacity.
    const bool over = state.blend.destination == BlendFactor::OneMinusSrcAlpha &&
                      (state.blend.source == BlendFactor::One || state.blend.source == BlendFactor::SrcAlpha);
    if (state.program || !state.texture || !state.texture->isUploaded() ||
        state.texture->format() != TextureFormat::RGB565 || state.tint.a != 255 || !over)
        return false;
    for (const Quad& quad : quads) {
        const Quad placed = inDesign(quad, toDesign);
        float left = placed.corners[0].position.x, right = left;
        float bottom = placed.corners[0].position.y, top = bottom;
        bool opaque = true;
        for (const Vertex& corner : placed.corners) {
            left = std::min(left, corner.position.x);
            right = std::max(right, corner.position.x);
            bottom = std::min(bottom, corner.position.y);
            top = std::max(top, corner.position.y);
            opaque = opaque && corner.color.a == 255;
        }
        // Upright: every corner on the bounding box's corners, so the quad is that box.
        bool upright = true;
        for (const Vertex& corner : placed.corners)
            upright = upright && (corner.position.x == left || corner.position.x == right) &&
                      (corner.position.y == bottom || corner.position.y == top);
        if (opaque && upright && left <= 0 && bottom <= 0 && right >= designSize_.width &&
            top >= designSize_.height)
            return true;
    }
    return false;
}

bool GlesRenderer::anyOnScreen(std::span<const Quad> quads, const Mat4& toDesign) const {
    const Rect screen{{0, 0}, designSize_};
    for (const Quad& quad : quads) {
        if (clipQuad(inDesign(quad, toDesign), screen))
            return true;
    }
    return false;
}

void GlesRenderer::flush() {
    if (batcher_.isEmpty())
        return;
    if (!GlContext::isCurrentGeneration(generation_) || !vertexBuffer_) {
        batcher_.clear();
        return;
    }
    // Before any state is set: bringing a picture in binds its texture.
    for (const QuadBatcher::Run& run : batcher_.runs())
        if (run.state.texture && !run.state.texture->isReady())
            run.state.texture->waitUntilReady();
    const auto& vertices = batcher_.vertices();
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                    vertices.data());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glEnableVertexAttribArray(ShaderProgram::kPosition);
    glEnableVertexAttribArray(ShaderProgram::kColor);
    glEnableVertexAttribArray(ShaderProgram::kTexCoord);
    glVertexAttribPointer(ShaderProgram::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glVertexAttribPointer(ShaderProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glVertexAttribPointer(ShaderProgram::kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));
    glActiveTexture(GL_TEXTURE0);

    const ShaderProgram* lastProgram = nullptr;
    std::optional<Color4B> lastTint;
    unsigned lastTexture = ~0u;
    BlendFunc lastBlend{BlendFactor::Zero, BlendFactor::Zero};
    for (const QuadBatcher::Run& run : batcher_.runs()) {
        ShaderProgram* program = programFor(run.state);
        const unsigned texture = run.state.texture ? run.state.texture->glName() : 0;
        // A texture that never reached the GPU draws nothing rather than black or garbage.
        if (!program->isValid() || (run.state.texture && texture == 0))
            continue;
        if (program != lastProgram) {
            glUseProgram(program->glName());
            if (program->mvpLocation() >= 0)
                glUniformMatrix4fv(program->mvpLocation(), 1, GL_FALSE, projection_.m.data());
            if (program->textureLocation() >= 0)
                glUniform1i(program->textureLocation(), 0);
            lastProgram = program;
            lastTint.reset();
        }
        if (program->colorLocation() >= 0 && lastTint != run.state.tint) {
            const Color4B t = run.state.tint;
            glUniform4f(program->colorLocation(), t.r / 255.0f, t.g / 255.0f, t.b / 255.0f, t.a / 255.0f);
            lastTint = t;
        }
        if (texture != lastTexture) {
            glBindTexture(GL_TEXTURE_2D, texture);
            lastTexture = texture;
        }
        if (!(run.state.blend == lastBlend)) {
            glBlendFunc(glFactor(run.state.blend.source), glFactor(run.state.blend.destination));
            lastBlend = run.state.blend;
        }
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.quadCount * 6), GL_UNSIGNED_SHORT,
                       reinterpret_cast<const void*>(run.firstQuad * 6 * sizeof(GLushort)));
        ++current_.drawCalls;
    }
    batcher_.clear();
}

} // namespace eng
