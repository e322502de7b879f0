// Text drawn from a character map: one picture cut into cells of a fixed width and height, row
// by row, the first cell showing `startChar` and each next cell the next character (digit labels
// over "0123456789"). Placed by its centre unless an anchor is given. Characters outside the map
// leave their cell empty.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

#include <string>
#include <string_view>

namespace eng {

class LabelAtlas : public Node {
public:
    static LabelAtlas* create(std::string_view text, std::string_view charMapFile, int itemWidth,
                              int itemHeight, int startChar);

    void setString(std::string_view text);
    const std::string& string() const { return text_; }
    Texture2D* texture() const { return texture_.get(); }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    LabelAtlas() = default;

private:
    std::string text_;
    RefPtr<Texture2D> texture_;
    int itemWidth_ = 0, itemHeight_ = 0;
    int startChar_ = 0;
};

} // namespace eng
