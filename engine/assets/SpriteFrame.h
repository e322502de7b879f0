// One picture in a texture: a rectangle of it (pixels, top-left origin), perhaps stored turned
// 90 degrees clockwise, perhaps trimmed of transparent edges (then `offset` places the trimmed
// rectangle's centre from the original's centre, y up, and `originalSize` is the untrimmed size).
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"

namespace eng {

class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(Texture2D* texture, const Rect& rect);
    static SpriteFrame* create(Texture2D* texture, const Rect& rect, bool rotated, Vec2 offset,
                               Size originalSize);

    Texture2D* texture() const { return texture_.get(); }
    const Rect& rect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    Vec2 offset() const { return offset_; }
    Size originalSize() const { return originalSize_; }

private:
    SpriteFrame() = default;

    RefPtr<Texture2D> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
};

} // namespace eng
