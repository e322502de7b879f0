// A picture on screen: a rectangle of a texture (a whole image file, part of one, or an atlas
// frame), placed by its centre unless an anchor is given. Its colour and opacity tint the
// picture; flipping mirrors it inside its own box. A sprite whose picture is missing (the name
// is recorded as a missing asset) is still a sprite: it has the size asked for, if any, and
// draws nothing, so screens never check.
#pragma once

#include "engine/assets/SpriteFrame.h"
#include "engine/base/RefPtr.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Quad.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

#include <string_view>

namespace eng {

class Sprite : public Node {
public:
    static Sprite* create();
    // An image file by asset name, whole or the rectangle `rect` of it (pixels, top-left origin).
    static Sprite* create(std::string_view fileName);
    static Sprite* create(std::string_view fileName, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // A frame of the shared sprite-frame cache.
    static Sprite* createWithSpriteFrameName(std::string_view frameName);

    bool init() override;
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    bool initWithSpriteFrame(SpriteFrame* frame);

    Texture2D* texture() const { return texture_.get(); }
    // A new texture, shown whole.
    void setTexture(Texture2D* texture);
    // Shows another rectangle of the texture; the content size becomes the rectangle's size.
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, Size untrimmedSize);
    const Rect& textureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rotated_; }

    // Shows an atlas frame (texture, rectangle, trim offset and original size). Null is ignored.
    void setDisplayFrame(SpriteFrame* frame);
    void setSpriteFrame(SpriteFrame* frame) { setDisplayFrame(frame); }
    // The frame last shown with setDisplayFrame or created from; null otherwise.
    SpriteFrame* displayFrame() const { return frame_.get(); }
    bool isFrameDisplayed(const SpriteFrame* frame) const { return frame && frame == frame_.get(); }

    void setFlipX(bool flip);
    void setFlipY(bool flip);
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }

    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    BlendFunc blendFunc() const { return blend_; }

    // The quad as it would be drawn now, in the sprite's own space.
    Quad quad() const;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    Sprite() = default;

private:
    RefPtr<Texture2D> texture_;
    RefPtr<SpriteFrame> frame_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_; // trimmed rectangle's centre from the original's centre, y up
    bool flipX_ = false, flipY_ = false;
    BlendFunc blend_ = BlendFunc::premultiplied();
};

} // namespace eng
