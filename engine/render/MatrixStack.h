// The model-view matrix stack that nodes drawing themselves use: push, multiply (or scale,
// translate) the top, submit quads through the renderer, pop. The stack never runs empty:
// popping the last matrix leaves the identity.
#pragma once

#include "engine/render/Mat4.h"

#include <vector>

namespace eng {

class MatrixStack {
public:
    MatrixStack() : stack_{Mat4::identity()} {}

    void push() { stack_.push_back(stack_.back()); }
    void pop();
    void loadIdentity() { stack_.back() = Mat4::identity(); }
    void load(const Mat4& matrix) { stack_.back() = matrix; }
    // The top becomes top x matrix: `matrix` applies first, in the top's space.
    void multiply(const Mat4& matrix) { stack_.back() = stack_.back() * matrix; }
    void multiply(const AffineTransform& t) { multiply(Mat4::fromAffine(t)); }
    void translate(float x, float y, float z = 0) { multiply(Mat4::translation(x, y, z)); }
    void scale(float sx, float sy, float sz = 1) { multiply(Mat4::scaling(sx, sy, sz)); }
    const Mat4& top() const { return stack_.back(); }
    size_t depth() const { return stack_.size(); }
    // Back to one identity matrix (the start of every frame).
    void reset() { stack_.assign(1, Mat4::identity()); }

private:
    std::vector<Mat4> stack_;
};

} // namespace eng
