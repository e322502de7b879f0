// The game's icon: a square of battlefield seen through a rifle scope.
#pragma once

#include "CairoImage.h"

namespace pictures {

// `size` x `size`, transparent outside the scope's round glass.
Surface makeIcon(cairo_surface_t* battlefield, int size);

} // namespace pictures
