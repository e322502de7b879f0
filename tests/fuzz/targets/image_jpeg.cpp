// JPEG files from untrusted bytes, through the decoder the game's pictures go through.
#include "DecodedPicture.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    checkDecodedPicture(eng::decodeJpeg({data, size}));
    return 0;
}
