/*
 * Copies the current framebuffer into an RGBA image with glReadPixels, then flips the rows and
 * overwrites alpha on the CPU.
 */
#include "engine/render/Screenshot.h"

#include "engine/render/GlContext.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace eng {

std::optional<Image> readFramebuffer(int width, int height) {
    if (!GlContext::isAvailable() || width <= 0 || height <= 0 || width > kMaxImageSide ||
        height > kMaxImageSide)
        return std::nullopt;
    Image image;
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<size_t>(width) * height * 4);
    // Empties GL's error queue first, so an error left by earlier drawing does not make this read
    // look failed.
    while (glGetError() != GL_NO_ERROR) {
    }
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    if (glGetError() != GL_NO_ERROR)
        return std::nullopt;
    // GL rows run bottom-up.
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    // Stopping at half the height swaps each pair once: with height 5, rows 0 and 4 trade places,
    // then 1 and 3, and row 2 stays.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(image.pixels.begin() + static_cast<std::ptrdiff_t>(y * rowBytes),
                         image.pixels.begin() + static_cast<std::ptrdiff_t>((y + 1) * rowBytes),
                         image.pixels.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * rowBytes));
    for (size_t i = 3; i < image.pixels.size(); i += 4)
        image.pixels[i] = 255;
    return image;
}

} // namespace eng
