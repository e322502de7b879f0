// A small rectangle of four floats. Most operations read them as corners (left, top, right,
// bottom); the collision-box computation uses the same fields as x, y, width, height, which is
// why the engine-rectangle conversions copy the fields straight across.
#pragma once

#include "engine/base/Geometry.h"

class SPX_Rect {
public:
    SPX_Rect() = default;
    SPX_Rect(float left_, float top_, float right_, float bottom_)
        : left(left_), top(top_), right(right_), bottom(bottom_) {}
    // x, y, width, height of the engine rectangle into left, top, right, bottom; null gives zeros.
    explicit SPX_Rect(const eng::Rect* rect);

    void SetRect(float left_, float top_, float right_, float bottom_);
    // From x, y, width, height to corners.
    void SetRect2(float x, float y, float width, float height);

    float GetX1() const { return left; }
    float GetY1() const { return top; }
    float GetX2() const { return right; }
    float GetY2() const { return bottom; }
    float GetX() const;
    float GetY() const;
    float GetWidth() const;
    float GetHeight() const;

    bool Equals(const SPX_Rect* other) const;
    bool IsEmpty() const { return left == right || top == bottom; }
    void Normalize();
    // True unless the rectangles lie wholly beside each other; touching edges intersect.
    bool IntersectTest(float left2, float top2, float right2, float bottom2) const;
    bool IntersectTest(const SPX_Rect* other) const;

    // In the x, y, width, height reading: mirrors and swaps by an orientation code (bit 2
    // negates x and moves it by the width, bit 1 negates y, bit 4 swaps the axes).
    void Transform(int code);
    void Scale(float sx, float sy);
    // x moves by tx; y is measured down from ty, which turns a y-down offset into y-up.
    void Translate(float tx, float ty);
    // The fields as the engine rectangle (x, y, width, height).
    eng::Rect getIRect() const { return {left, top, right, bottom}; }

    float left = 0, top = 0, right = 0, bottom = 0;
};
