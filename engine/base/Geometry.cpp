/*
 * Builds, combines and inverts the 2-D transforms that place nodes, and maps rectangles to their
 * bounds.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <numbers>

namespace eng {

AffineTransform AffineTransform::rotation(float degrees) {
    // The minus sign makes positive angles clockwise: at 90 degrees cs is 0 and sn is -1, so (1,
    // 0) maps to (0, -1).
    const float radians = -degrees * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(radians), sn = std::sin(radians);
    return {cs, sn, -sn, cs, 0, 0};
}

AffineTransform AffineTransform::operator*(const AffineTransform& f) const {
    return {a * f.a + c * f.b,       b * f.a + d * f.b,       a * f.c + c * f.d,
            b * f.c + d * f.d,       a * f.tx + c * f.ty + tx, b * f.tx + d * f.ty + ty};
}

AffineTransform AffineTransform::inverted() const {
    const float det = a * d - b * c;
    // A zero scale flattens the plane and has no inverse; callers get identity with no sign of
    // failure.
    if (det == 0)
        return identity();
    const float inv = 1.0f / det;
    // Scale 2 with tx 10 inverts to scale 0.5 with tx -5.
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

Rect AffineTransform::apply(const Rect& r) const {
    // Rotation can make any corner the extreme one, so all four are mapped.
    const Vec2 p[4] = {apply(Vec2{r.minX(), r.minY()}), apply(Vec2{r.maxX(), r.minY()}),
                       apply(Vec2{r.minX(), r.maxY()}), apply(Vec2{r.maxX(), r.maxY()})};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

} // namespace eng
