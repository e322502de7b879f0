/*
 * Turns a string into one textured quad per mapped byte and sends them to the renderer in one
 * call. The cell size and first character set at creation drive both the label's size and the
 * lookup of each cell in the picture. Quads are rebuilt on each draw, so a new string needs no
 * further step.
 */
#include "engine/scene/LabelAtlas.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

#include <vector>

namespace eng {

LabelAtlas* LabelAtlas::create(std::string_view text, std::string_view charMapFile, int itemWidth,
                               int itemHeight, int startChar) {
    return adoptCreated(new LabelAtlas, [&](LabelAtlas* label) {
        // draw() divides by both sizes, so zero or negative ones make creation fail here.
        if (itemWidth <= 0 || itemHeight <= 0)
            return false;
        label->setAnchorPoint({0.5f, 0.5f});
        label->texture_ = TextureCache::instance().addImage(charMapFile);
        label->itemWidth_ = itemWidth;
        label->itemHeight_ = itemHeight;
        label->startChar_ = startChar;
        // Must follow the cell size, from which setString() computes the content size.
        label->setString(text);
        return true;
    });
}

void LabelAtlas::setString(std::string_view text) {
    text_ = std::string(text);
    // Counts bytes, not characters: a two-byte UTF-8 character widens the label by two cells.
    setContentSize(
        {static_cast<float>(itemWidth_) * static_cast<float>(text_.size()), static_cast<float>(itemHeight_)});
}

void LabelAtlas::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!texture_ || text_.empty())
        return;
    const int columns = texture_->pixelsWide() / itemWidth_;
    const int rows = texture_->pixelsHigh() / itemHeight_;
    if (columns <= 0 || rows <= 0)
        return;
    const float tw = static_cast<float>(texture_->pixelsWide()),
                th = static_cast<float>(texture_->pixelsHigh());
    const Color4B color = premultipliedColor(this->color(), displayedOpacity());
    std::vector<Quad> quads;
    quads.reserve(text_.size());
    for (size_t i = 0; i < text_.size(); ++i) {
        // The cast keeps bytes from 128 up from turning negative where char is signed.
        const int index = static_cast<unsigned char>(text_[i]) - startChar_;
        if (index < 0 || index >= columns * rows)
            continue;
        // With startChar 48, '7' (55) gives index 7; in a map of 4 columns with 10 by 12 cells
        // that is column 3, row 1, so cx is 30 and cy is 12.
        const float cx = static_cast<float>((index % columns) * itemWidth_);
        const float cy = static_cast<float>((index / columns) * itemHeight_);
        quads.push_back(makeQuad({static_cast<float>(i) * static_cast<float>(itemWidth_), 0,
                                  static_cast<float>(itemWidth_), static_cast<float>(itemHeight_)},
                                 color, cx / tw, cy / th, (cx + static_cast<float>(itemWidth_)) / tw,
                                 (cy + static_cast<float>(itemHeight_)) / th));
    }
    renderer.drawQuads(quads, DrawState{.texture = texture_.get()}, nodeToWorld);
}

} // namespace eng
