// A smaller copy of a picture, for documentation: filtered, not just sampled, so text and thin
// lines stay readable.
#pragma once

#include "CairoImage.h"

namespace pictures {

// `width` points wide, the height following the picture's proportions.
Surface makeThumbnail(cairo_surface_t* picture, int width);

} // namespace pictures
