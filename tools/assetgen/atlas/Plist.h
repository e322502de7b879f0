// Writes an atlas description in the property-list format the engine's frame cache reads:
// an Apple XML plist of format 2 with a "frames" dict (name -> frame, offset, rotated,
// sourceColorRect, sourceSize) and a "metadata" dict (format, textureFileName, size). Frame
// rectangles have their origin at the top-left corner of the page. Frames are never rotated
// or trimmed.
#pragma once

#include "tools/assetgen/atlas/Packer.h"

#include <string>

namespace ag {

std::string writePlist(const PackedPage& page, const std::string& textureFileName);

} // namespace ag
