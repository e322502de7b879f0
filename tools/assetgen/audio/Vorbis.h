// Ogg Vorbis encoding with libvorbis at a fixed quality, for the page's copy of the sounds: a
// browser build of the mixer decodes it with the small decoder it carries, and it is smaller than
// the MP3 the desktop plays. The stream's serial number comes from the caller, so the same samples
// give the same file on every run.
#pragma once

#include "tools/assetgen/audio/Pcm.h"

#include <cstdint>
#include <vector>

namespace ag {

// libvorbis's VBR quality, -0.1 to 1.0 (oggenc's -q divided by ten).
std::vector<uint8_t> encodeVorbis(const Pcm& pcm, float quality, uint32_t serial);

} // namespace ag
