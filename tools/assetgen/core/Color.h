// Colours as the painters use them: straight (not premultiplied) RGBA in 0..1, written as
// hex literals so a palette reads like a palette.
#pragma once

#include <cstdint>

namespace ag {

struct Rgb {
    double r = 0, g = 0, b = 0, a = 1;

    constexpr Rgb() = default;
    constexpr Rgb(double red, double green, double blue, double alpha = 1)
        : r(red), g(green), b(blue), a(alpha) {}

    // 0xRRGGBB, fully opaque.
    static constexpr Rgb hex(uint32_t rgb, double alpha = 1) {
        return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
    }

    constexpr Rgb withAlpha(double alpha) const { return {r, g, b, alpha}; }
    // Mixes towards white (t > 0) or black (t < 0) by |t|.
    constexpr Rgb shade(double t) const {
        const double target = t > 0 ? 1.0 : 0.0;
        const double k = t > 0 ? t : -t;
        return {r + (target - r) * k, g + (target - g) * k, b + (target - b) * k, a};
    }
    constexpr Rgb mix(const Rgb& other, double t) const {
        return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
    }
};

} // namespace ag
