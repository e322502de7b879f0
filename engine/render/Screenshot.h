// Reading the frame back: the pixels of the current framebuffer as an image, top row first and
// fully opaque (the frame is what the player sees, whatever alpha the drawable keeps).
#pragma once

#include "engine/render/Image.h"

#include <optional>

namespace eng {

std::optional<Image> readFramebuffer(int width, int height);

} // namespace eng
