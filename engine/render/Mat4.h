// A 4 x 4 matrix in column-major order, as GL uniforms take it: m[12], m[13] hold the
// translation and m[0], m[1], m[4], m[5] the 2-D linear part.
#pragma once

#include "engine/base/Geometry.h"

#include <array>

namespace eng {

struct Mat4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 identity() { return {}; }
    static Mat4 fromAffine(const AffineTransform& t);
    static Mat4 translation(float x, float y, float z = 0);
    static Mat4 scaling(float sx, float sy, float sz = 1);
    // Maps the box [left, right] x [bottom, top] x [near, far] onto clip space.
    static Mat4 orthographic(float left, float right, float bottom, float top, float nearZ = -1024,
                             float farZ = 1024);

    // The matrix that applies `first`, then this one.
    Mat4 operator*(const Mat4& first) const;
    // A point in the z = 0 plane, as the 2-D drawing uses.
    Vec2 apply(Vec2 p) const { return {m[0] * p.x + m[4] * p.y + m[12], m[1] * p.x + m[5] * p.y + m[13]}; }
    bool operator==(const Mat4&) const = default;
};

} // namespace eng
