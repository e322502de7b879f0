/*
 * Converts pixel by pixel between the two image forms, with file reading and writing built on top.
 * Loading reads the whole file, decodes it and premultiplies it; saving undoes the
 * premultiplication and passes the result to the PNG writer. Colour is rounded to 8 bits both
 * ways, so translucent pixels may change slightly in a round trip.
 */
#include "CairoImage.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace pictures {

Surface loadSurface(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return nullptr;
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::optional<eng::Image> image = eng::decodeImage(bytes);
    // A failed decode gives the same null surface as a file that does not open.
    return image ? toSurface(*image) : nullptr;
}

Surface toSurface(const eng::Image& image) {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height));
    cairo_surface_flush(surface.get());
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < image.height; ++y) {
        // Rows are stepped by cairo's stride, which may be larger than width * 4.
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* p = image.pixel(x, y);
            const uint32_t a = p[3];
            // Rounds to nearest: colour 200 at alpha 128 is stored as 25727 / 255 = 100.
            const auto pre = [a](uint8_t c) { return static_cast<uint32_t>((c * a + 127) / 255); };
            row[x] = a << 24 | pre(p[0]) << 16 | pre(p[1]) << 8 | pre(p[2]);
        }
    }
    // Cairo must be told that its pixels were changed directly, or it may draw from stale cached
    // data.
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

eng::Image toImage(cairo_surface_t* surface) {
    // Finishes pending drawing before the pixels are read.
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    eng::Image image{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            const uint32_t v = row[x];
            const uint32_t a = v >> 24;
            const auto straight = [a](uint32_t c) {
                // Alpha 0 holds no colour and would divide by zero. The 100 from the example above
                // comes back as 25564 / 128 = 199. The result fits a byte because premultiplied
                // colour never exceeds alpha.
                return static_cast<uint8_t>(a == 0 ? 0 : (c * 255 + a / 2) / a);
            };
            uint8_t* p = image.pixel(x, y);
            p[0] = straight(v >> 16 & 0xff);
            p[1] = straight(v >> 8 & 0xff);
            p[2] = straight(v & 0xff);
            p[3] = static_cast<uint8_t>(a);
        }
    }
    return image;
}

bool saveSurface(cairo_surface_t* surface, const std::string& path) {
    return eng::writePng(toImage(surface), path);
}

} // namespace pictures
