// The sixteen battlefields ("bg_%d.jpg", 1000 x 600): each its own place and light, with the
// scenery laid out around the map's spawn points.
#pragma once

#include "tools/assetgen/Manifest.h"

namespace ag {

void paintBattlefield(Canvas& c, const Args& a);

} // namespace ag
