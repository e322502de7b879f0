/*
 * Builds sprite frames; the short form passes no turn, no offset and the rectangle's own size as
 * the original size, which describes an untrimmed picture.
 */
#include "engine/assets/SpriteFrame.h"

namespace eng {

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect) {
    return create(texture, rect, false, {}, rect.size);
}

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, bool rotated, Vec2 offset,
                                 Size originalSize) {
    auto* frame = new SpriteFrame;
    frame->texture_ = texture;
    frame->rect_ = rect;
    frame->rotated_ = rotated;
    frame->offset_ = offset;
    frame->originalSize_ = originalSize;
    return adoptCreated(frame);
}

} // namespace eng
