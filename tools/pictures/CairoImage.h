// Moving pictures between the engine's decoded images (straight RGBA) and cairo surfaces
// (premultiplied native-endian ARGB), so the tool can decode with the engine's readers and draw
// with cairo.
#pragma once

#include "engine/render/Image.h"

#include <cairo.h>

#include <memory>
#include <optional>
#include <string>

namespace pictures {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

// A PNG or JPEG file as a surface; nothing when it cannot be read or decoded.
Surface loadSurface(const std::string& path);
Surface toSurface(const eng::Image& image);
eng::Image toImage(cairo_surface_t* surface);
// Writes through the engine's PNG writer (RGBA, straight alpha).
bool saveSurface(cairo_surface_t* surface, const std::string& path);

} // namespace pictures
