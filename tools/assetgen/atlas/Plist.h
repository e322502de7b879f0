// Writes an atlas description in the property-list format the engine's frame cache reads:
// an Apple XML plist of format 2 with a "frames" dict (name -> frame, offset, rotated,
// sourceColorRect, sourceSize) and a "metadata" dict (format, textureFileName, size). Frame
// rectangles have their origin at the top-left corner of the page. Frames are never rotated
// or trimmed. An atlas of several pages names its first page in the metadata; a frame on any
// other page names its page with a "textureFileName" of its own.
#pragma once

#include "tools/assetgen/atlas/Packer.h"

#include <string>

namespace ag {

struct NamedPage {
    const PackedPage* page = nullptr;
    std::string textureFileName;
};

std::string writePlist(const std::vector<NamedPage>& pages);

} // namespace ag
