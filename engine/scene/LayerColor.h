// A layer filled with one colour: the whole design resolution unless a size is given. Its
// colour and opacity are the node's; the alpha of the creating colour becomes the opacity.
#pragma once

#include "engine/render/BlendFunc.h"
#include "engine/scene/Layer.h"

namespace eng {

class LayerColor : public Layer {
public:
    static LayerColor* create(Color4B color);
    static LayerColor* create(Color4B color, float width, float height);
    bool initWithColor(Color4B color, Size size);

    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    BlendFunc blendFunc() const { return blend_; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    LayerColor() = default;

private:
    BlendFunc blend_ = BlendFunc::premultiplied();
};

} // namespace eng
