// How drawn colours combine with what is already in the frame.
//
// The engine works in premultiplied alpha everywhere: textures are premultiplied when they are
// decoded, vertex colours carry colour x opacity in rgb and the opacity in a, and the normal
// blend is (ONE, ONE_MINUS_SRC_ALPHA). Fading a node to opacity 0 therefore fades all of it,
// and linear filtering never bleeds the colour of transparent texels into edges.
#pragma once

#include <cstdint>

namespace eng {

enum class BlendFactor : uint8_t { Zero, One, SrcAlpha, OneMinusSrcAlpha, DstColor, OneMinusDstColor };

struct BlendFunc {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSrcAlpha;

    static constexpr BlendFunc premultiplied() { return {BlendFactor::One, BlendFactor::OneMinusSrcAlpha}; }
    // Light that adds to what is beneath (glows, flashes), still scaled by opacity.
    static constexpr BlendFunc additive() { return {BlendFactor::One, BlendFactor::One}; }
    // Replaces what is beneath.
    static constexpr BlendFunc opaque() { return {BlendFactor::One, BlendFactor::Zero}; }
    constexpr bool operator==(const BlendFunc&) const = default;
};

} // namespace eng
