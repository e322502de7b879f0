/*
 * Turns a texture rectangle or an atlas frame into a textured quad. The create functions end in
 * one of the init methods, and changes of picture pass through the three-argument setTextureRect,
 * which sets rectangle, rotation and content size together. The quad is built afresh from that
 * state on each draw, so flips, colour and opacity need no update step.
 */
#include "engine/scene/Sprite.h"

#include "engine/assets/SpriteFrameCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <utility>

namespace eng {

Sprite* Sprite::create() {
    return adoptCreated(new Sprite, [](Sprite* s) { return s->init(); });
}

Sprite* Sprite::create(std::string_view fileName) {
    Texture2D* texture = TextureCache::instance().addImage(fileName);
    return createWithTexture(texture);
}

Sprite* Sprite::create(std::string_view fileName, const Rect& rect) {
    return createWithTexture(TextureCache::instance().addImage(fileName), rect);
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    // A null texture gives an empty rectangle, so the sprite is still created, with zero size.
    const Rect whole = texture ? Rect{{0, 0}, texture->contentSize()} : Rect{};
    return createWithTexture(texture, whole);
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    return adoptCreated(new Sprite, [&](Sprite* s) { return s->initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return adoptCreated(new Sprite, [&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(std::string_view frameName) {
    return createWithSpriteFrame(SpriteFrameCache::instance().spriteFrameByName(frameName));
}

bool Sprite::init() {
    return initWithTexture(nullptr, {}, false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    setAnchorPoint({0.5f, 0.5f});
    texture_ = texture;
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!initWithTexture(nullptr, {}, false))
        return false;
    setDisplayFrame(frame);
    return true;
}

void Sprite::setTexture(Texture2D* texture) {
    texture_ = texture;
    // The old frame no longer describes the picture, so displayFrame() must stop reporting it.
    frame_.reset();
    setTextureRect(texture ? Rect{{0, 0}, texture->contentSize()} : Rect{});
}

void Sprite::setTextureRect(const Rect& rect) {
    setTextureRect(rect, rotated_, rect.size);
}

// Clears the trim offset, so a caller showing a trimmed frame must set offset_ after this call, as
// setDisplayFrame does.
void Sprite::setTextureRect(const Rect& rect, bool rotated, Size untrimmedSize) {
    rect_ = rect;
    rotated_ = rotated;
    offset_ = {};
    setContentSize(untrimmedSize);
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame)
        return;
    // Holds a reference to the frame while the texture and size are replaced, then hands it over
    // to frame_.
    RefPtr<SpriteFrame> keep(frame);
    texture_ = frame->texture();
    setTextureRect(frame->rect(), frame->isRotated(), frame->originalSize());
    offset_ = frame->offset();
    frame_ = std::move(keep);
}

void Sprite::setFlipX(bool flip) {
    flipX_ = flip;
}
void Sprite::setFlipY(bool flip) {
    flipY_ = flip;
}

Quad Sprite::quad() const {
    const Size box = contentSize();
    const float w = rect_.size.width, h = rect_.size.height;
    // The trimmed picture sits in the untrimmed box by its offset; flipping mirrors that too.
    float x = (box.width - w) / 2 + offset_.x;
    float y = (box.height - h) / 2 + offset_.y;
    // In a box 100 wide, a picture 60 wide with offset 10 starts at x = 20 + 10 = 30; flipped it
    // starts at 100 - 30 - 60 = 10.
    if (flipX_)
        x = box.width - x - w;
    if (flipY_)
        y = box.height - y - h;
    Quad q = makeQuad({x, y, w, h}, premultipliedColor(color(), displayedOpacity()));
    // The texture's size divides the coordinates below, so a zero dimension has to be kept out.
    if (texture_ && texture_->pixelsWide() > 0 && texture_->pixelsHigh() > 0) {
        const float tw = static_cast<float>(texture_->pixelsWide());
        const float th = static_cast<float>(texture_->pixelsHigh());
        // Texture coordinates of the picture's corners, in fan order (bl, tl, tr, br).
        float u[4], v[4];
        const float left = rect_.origin.x / tw, top = rect_.origin.y / th;
        if (!rotated_) {
            const float right = (rect_.origin.x + w) / tw, bottom = (rect_.origin.y + h) / th;
            const float uu[4] = {left, left, right, right}, vv[4] = {bottom, top, top, bottom};
            std::copy(uu, uu + 4, u);
            std::copy(vv, vv + 4, v);
        } else {
            // Stored turned clockwise: the picture's top edge runs down the region's right side.
            const float right = (rect_.origin.x + h) / tw, bottom = (rect_.origin.y + w) / th;
            // rect_ keeps the upright size, so w and h trade places in the texture: a 60 by 20
            // picture covers a region 20 wide and 60 high.
            const float uu[4] = {left, right, right, left}, vv[4] = {top, top, bottom, bottom};
            std::copy(uu, uu + 4, u);
            std::copy(vv, vv + 4, v);
        }
        // Swapping whole corner pairs (bl with br, tl with tr) mirrors along the picture's own
        // axes, so the same swap serves rotated and upright regions.
        if (flipX_) {
            std::swap(u[0], u[3]), std::swap(v[0], v[3]);
            std::swap(u[1], u[2]), std::swap(v[1], v[2]);
        }
        if (flipY_) {
            std::swap(u[0], u[1]), std::swap(v[0], v[1]);
            std::swap(u[2], u[3]), std::swap(v[2], v[3]);
        }
        for (int i = 0; i < 4; ++i) {
            q.corners[i].u = u[i];
            q.corners[i].v = v[i];
        }
    }
    return q;
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    // A missing texture or an empty rectangle submits nothing to the renderer.
    if (!texture_ || rect_.size.width <= 0 || rect_.size.height <= 0)
        return;
    DrawState state;
    state.texture = texture_.get();
    state.blend = blend_;
    renderer.drawQuad(quad(), state, nodeToWorld);
}

} // namespace eng
