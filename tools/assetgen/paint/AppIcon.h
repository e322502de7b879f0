// The page's app icon (the home screen's picture when the browser installs the page): a rifle
// scope's reticle over a dusk sky, painted at any square size.
#pragma once

#include "tools/assetgen/core/Image.h"

namespace ag {

Image paintAppIcon(int size);

} // namespace ag
