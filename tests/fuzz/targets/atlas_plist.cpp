// Atlas property lists from untrusted bytes: the reader must give an atlas or nothing, and every
// frame of an atlas it gives must be a real rectangle inside the declared picture.
#include "engine/assets/AtlasPlist.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto atlas = eng::parseAtlasPlist(text);
    if (!atlas)
        return 0;
    for (const eng::AtlasFrame& frame : atlas->frames) {
        const float across = frame.rotated ? frame.rect.size.height : frame.rect.size.width;
        const float down = frame.rotated ? frame.rect.size.width : frame.rect.size.height;
        if (frame.name.empty() || !(frame.rect.size.width > 0) || !(frame.rect.size.height > 0) ||
            !(frame.rect.origin.x >= 0) || !(frame.rect.origin.y >= 0))
            __builtin_trap();
        if (atlas->textureSize.width > 0 && (frame.rect.origin.x + across > atlas->textureSize.width ||
                                             frame.rect.origin.y + down > atlas->textureSize.height))
            __builtin_trap();
    }
    return 0;
}
