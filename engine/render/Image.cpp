/*
 * Recognises PNG and JPEG data by its first bytes and turns it into RGBA pixels. Header reads and
 * whole decodes both start at ImageStripDecoder::open, which picks the codec; readRows then guards
 * the codec's decodeRows with the row count and failure flag kept in the base class. Decoding
 * leaves colours in the alpha form the file declares, so a caller that needs them premultiplied
 * runs premultiplyAlpha afterwards.
 */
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

std::unique_ptr<ImageStripDecoder> ImageStripDecoder::open(std::span<const uint8_t> bytes) {
    switch (detectImageFormat(bytes)) {
    case ImageFormat::Png:
        return openPngStrips(bytes);
    case ImageFormat::Jpeg:
        return openJpegStrips(bytes);
    case ImageFormat::Unknown:
        break;
    }
    return nullptr;
}

// A bad row count is refused before the codec is touched, so the decoder stays usable: with 96 of
// 100 rows read, asking for 8 fails but asking for 4 still works. A codec failure is final.
bool ImageStripDecoder::readRows(uint8_t* out, int rows) {
    if (failed_ || rows <= 0 || rows > info_.height - rowsRead_)
        return false;
    if (!decodeRows(out, rows)) {
        failed_ = true;
        return false;
    }
    // Advanced only after the strip is decoded, because decodeRows uses rowsRead() as the index of
    // the strip's first row.
    rowsRead_ += rows;
    return true;
}

std::optional<ImageInfo> readImageInfo(std::span<const uint8_t> bytes) {
    auto decoder = ImageStripDecoder::open(bytes);
    if (!decoder)
        return std::nullopt;
    return decoder->info();
}

std::optional<Image> decodeImage(std::span<const uint8_t> bytes) {
    auto decoder = ImageStripDecoder::open(bytes);
    if (!decoder)
        return std::nullopt;
    Image image;
    image.width = decoder->info().width;
    image.height = decoder->info().height;
    image.premultiplied = decoder->info().premultiplied;
    image.pixels.resize(static_cast<size_t>(image.width) * image.height * 4);
    if (!decoder->readRows(image.pixels.data(), image.height))
        return std::nullopt;
    return image;
}

std::optional<Image> decodePng(std::span<const uint8_t> bytes) {
    return detectImageFormat(bytes) == ImageFormat::Png ? decodeImage(bytes) : std::nullopt;
}

std::optional<Image> decodeJpeg(std::span<const uint8_t> bytes) {
    return detectImageFormat(bytes) == ImageFormat::Jpeg ? decodeImage(bytes) : std::nullopt;
}

// Adding 127 rounds to the nearest value: colour 200 at alpha 128 gives (25600 + 127) / 255 = 100.
// Alpha 0 clears the colour, and alpha 255 would change nothing, so it is skipped.
void premultiplyRows(uint8_t* rgba, size_t pixelCount) {
    for (size_t i = 0; i < pixelCount * 4; i += 4) {
        const unsigned a = rgba[i + 3];
        if (a == 255)
            continue;
        for (size_t c = 0; c < 3; ++c)
            rgba[i + c] = static_cast<uint8_t>((rgba[i + c] * a + 127) / 255);
    }
}

void premultiplyAlpha(Image& image) {
    // Without this check a second call would darken the colours again.
    if (image.premultiplied)
        return;
    premultiplyRows(image.pixels.data(), image.pixels.size() / 4);
    image.premultiplied = true;
}

} // namespace eng
