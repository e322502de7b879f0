/*
 * Sets up a cairo ARGB surface with its context and turns the finished drawing into an Image. The
 * painter draws through the context first; image() then flushes pending drawing, because it reads
 * the surface's memory directly. The surface itself is not changed by that, so more can be drawn
 * and image() called again.
 */
#include "tools/assetgen/core/Canvas.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace ag {

Canvas::Canvas(int width, int height)
    : width_(width), height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), cr_(cairo_create(surface_)) {
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("assetgen: cannot make a cairo surface");
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GOOD);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

Image Canvas::image() const {
    cairo_surface_flush(surface_);
    Image out(width_, height_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    for (int y = 0; y < height_; ++y) {
        const unsigned char* row = data + static_cast<size_t>(y) * stride;
        for (int x = 0; x < width_; ++x) {
            uint32_t argb;
            // Read as one native 32-bit word, so the shifts below hold on either byte order.
            std::memcpy(&argb, row + x * 4, 4);
            const unsigned a = argb >> 24;
            uint8_t* px = out.pixel(x, y);
            px[3] = static_cast<uint8_t>(a);
            // Zero alpha holds no colour and would divide by zero below.
            if (a == 0) {
                px[0] = px[1] = px[2] = 0;
                continue;
            }
            // Undo the premultiplication, rounding to nearest.
            const unsigned channels[3] = {(argb >> 16) & 0xff, (argb >> 8) & 0xff, argb & 0xff};
            for (int c = 0; c < 3; ++c) {
                // A stored 100 at alpha 128 gives (25500 + 64) / 128 = 199.
                const unsigned v = (channels[c] * 255 + a / 2) / a;
                px[c] = static_cast<uint8_t>(v > 255 ? 255 : v);
            }
        }
    }
    return out;
}

} // namespace ag
