#include "engine/render/Image.h"

#include <cstring>

namespace eng {

ImageFormat detectImageFormat(std::span<const uint8_t> bytes) {
    static const uint8_t pngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() >= 8 && std::memcmp(bytes.data(), pngSignature, 8) == 0)
        return ImageFormat::Png;
    if (bytes.size() >= 3 && bytes[0] == 0xff && bytes[1] == 0xd8 && bytes[2] == 0xff)
        return ImageFormat::Jpeg;
    return ImageFormat::Unknown;
}

std::optional<Image> decodeImage(std::span<const uint8_t> bytes) {
    switch (detectImageFormat(bytes)) {
    case ImageFormat::Png:
        return decodePng(bytes);
    case ImageFormat::Jpeg:
        return decodeJpeg(bytes);
    case ImageFormat::Unknown:
        break;
    }
    return std::nullopt;
}

void premultiplyAlpha(Image& image) {
    for (size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
        const unsigned a = image.pixels[i + 3];
        for (size_t c = 0; c < 3; ++c)
            image.pixels[i + c] = static_cast<uint8_t>((image.pixels[i + c] * a + 127) / 255);
    }
}

} // namespace eng
