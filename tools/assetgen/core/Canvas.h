// A cairo drawing surface of a fixed size that yields an Image when the painter is done.
// Cairo works in premultiplied ARGB; `image()` converts to the straight RGBA of our files.
#pragma once

#include "tools/assetgen/core/Image.h"

#include <cairo.h>

namespace ag {

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    int width() const { return width_; }
    int height() const { return height_; }

    Image image() const;

private:
    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Saves the cairo state for one scope.
class Saved {
public:
    explicit Saved(cairo_t* cr) : cr_(cr) { cairo_save(cr_); }
    ~Saved() { cairo_restore(cr_); }
    Saved(const Saved&) = delete;
    Saved& operator=(const Saved&) = delete;

private:
    cairo_t* cr_;
};

} // namespace ag
