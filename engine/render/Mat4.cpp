/*
 * Builds column-major matrices and multiplies them. Each builder starts from the identity and
 * writes just the entries it needs; row r of column c is m[c * 4 + r].
 */
#include "engine/render/Mat4.h"

namespace eng {

Mat4 Mat4::fromAffine(const AffineTransform& t) {
    Mat4 r;
    r.m[0] = t.a;
    r.m[1] = t.b;
    r.m[4] = t.c;
    r.m[5] = t.d;
    r.m[12] = t.tx;
    r.m[13] = t.ty;
    return r;
}

Mat4 Mat4::translation(float x, float y, float z) {
    Mat4 r;
    r.m[12] = x;
    r.m[13] = y;
    r.m[14] = z;
    return r;
}

Mat4 Mat4::scaling(float sx, float sy, float sz) {
    Mat4 r;
    r.m[0] = sx;
    r.m[5] = sy;
    r.m[10] = sz;
    return r;
}

// Opposite sides must differ, or the divisions fail. For 0 to 800 across, m[0] is 0.0025 and m[12]
// is -1, so x = 800 lands on 1.
Mat4 Mat4::orthographic(float left, float right, float bottom, float top, float nearZ, float farZ) {
    Mat4 r;
    r.m[0] = 2 / (right - left);
    r.m[5] = 2 / (top - bottom);
    r.m[10] = -2 / (farZ - nearZ);
    r.m[12] = -(right + left) / (right - left);
    r.m[13] = -(top + bottom) / (top - bottom);
    r.m[14] = -(farZ + nearZ) / (farZ - nearZ);
    return r;
}

// translation(10, 0) * scaling(2, 2) takes x = 3 to 16: scaled first, then moved.
Mat4 Mat4::operator*(const Mat4& first) const {
    Mat4 r;
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += m[k * 4 + row] * first.m[col * 4 + k];
            r.m[col * 4 + row] = sum;
        }
    return r;
}

} // namespace eng
