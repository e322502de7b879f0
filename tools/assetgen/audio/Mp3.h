// MP3 encoding with LAME at fixed settings (constant bit rate, no ID3 tag), so the same
// samples give the same file on every run.
#pragma once

#include "tools/assetgen/audio/Pcm.h"

#include <cstdint>
#include <vector>

namespace ag {

std::vector<uint8_t> encodeMp3(const Pcm& pcm, int kbps);

} // namespace ag
