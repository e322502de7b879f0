// Spoken lines in Mandarin from espeak-ng. The synthesiser keeps global state, so calls are
// serialised; it produces 22050 Hz mono.
#pragma once

#include "tools/assetgen/audio/Pcm.h"

#include <string>

namespace ag {

// `text` in UTF-8; `rate` in words per minute, `pitch` 0..100.
Pcm speak(const std::string& text, int rate = 160, int pitch = 45);

} // namespace ag
