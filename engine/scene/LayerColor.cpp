/*
 * Fills a rectangle with one colour, drawn as a single quad from (0, 0) to the content size.
 * Creation splits the given colour into node colour and opacity; drawing joins them again,
 * premultiplied.
 */
#include "engine/scene/LayerColor.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"

namespace eng {

LayerColor* LayerColor::create(Color4B color) {
    return create(color, -1, -1);
}

LayerColor* LayerColor::create(Color4B color, float width, float height) {
    return adoptCreated(new LayerColor, [&](LayerColor* layer) {
        const Size design = Stage::instance().designSize();
        // A negative width alone selects the design size, and the height is then ignored.
        return layer->initWithColor(color, width < 0 ? design : Size{width, height});
    });
}

bool LayerColor::initWithColor(Color4B color, Size size) {
    if (!Layer::init())
        return false;
    setContentSize(size);
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const uint8_t opacity = displayedOpacity();
    // Other blend modes may change the picture even at opacity 0.
    if (opacity == 0 && blend_ == BlendFunc::premultiplied())
        return;
    const Size size = contentSize();
    DrawState state;
    state.blend = blend_;
    renderer.drawQuad(makeQuad({0, 0, size.width, size.height}, premultipliedColor(color(), opacity)), state,
                      nodeToWorld);
}

} // namespace eng
