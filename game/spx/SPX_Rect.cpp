#include "game/spx/SPX_Rect.h"

#include <algorithm>
#include <cmath>
#include <utility>

SPX_Rect::SPX_Rect(const eng::Rect* rect) {
    if (rect)
        SetRect(rect->origin.x, rect->origin.y, rect->size.width, rect->size.height);
}

void SPX_Rect::SetRect(float left_, float top_, float right_, float bottom_) {
    left = left_;
    top = top_;
    right = right_;
    bottom = bottom_;
}

void SPX_Rect::SetRect2(float x, float y, float width, float height) {
    SetRect(x, y, x + width, y + height);
}

float SPX_Rect::GetX() const {
    return std::min(left, right);
}
float SPX_Rect::GetY() const {
    return std::min(top, bottom);
}
float SPX_Rect::GetWidth() const {
    return std::fabs(right - left);
}
float SPX_Rect::GetHeight() const {
    return std::fabs(bottom - top);
}

bool SPX_Rect::Equals(const SPX_Rect* other) const {
    return other && left == other->left && top == other->top && right == other->right &&
           bottom == other->bottom;
}

void SPX_Rect::Normalize() {
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
}

bool SPX_Rect::IntersectTest(float left2, float top2, float right2, float bottom2) const {
    SPX_Rect a = *this;
    SPX_Rect b(left2, top2, right2, bottom2);
    a.Normalize();
    b.Normalize();
    return !(b.right < a.left || b.left > a.right || b.bottom < a.top || b.top > a.bottom);
}

bool SPX_Rect::IntersectTest(const SPX_Rect* other) const {
    return other && IntersectTest(other->left, other->top, other->right, other->bottom);
}

void SPX_Rect::Transform(int code) {
    // Fields read as x = left, y = top, width = right, height = bottom, y down, with y the
    // box's lower edge: the box spans x..x + width and y - height..y. Each step maps the box
    // through the same symmetry the tiles use, about the node's origin.
    if (code & 2)
        left = -left - right; // x' = -x2
    if (code & 1)
        top = bottom - top; // the lower edge becomes -y1
    if (code & 4) {
        // (px, py) -> (py, px): the new x-range is the old y-range and the new lower edge the
        // old right edge.
        const float x = left, y = top;
        left = y - bottom;
        top = x + right;
        std::swap(right, bottom);
    }
}

void SPX_Rect::Scale(float sx, float sy) {
    left *= sx;
    right *= sx;
    top *= sy;
    bottom *= sy;
}

void SPX_Rect::Translate(float tx, float ty) {
    left += tx;
    top = ty - top;
}
