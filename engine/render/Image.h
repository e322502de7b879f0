// Decoded pictures: 8-bit RGBA, straight (not premultiplied) alpha, top row first. Decoding
// takes the bytes of a PNG (libpng) or JPEG (libjpeg-turbo) file and refuses anything that is
// not a whole, valid image of a sane size: truncated files and files with corrupt data give
// nothing rather than a partly grey picture.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace eng {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels; // width x height x 4 bytes

    uint8_t* pixel(int x, int y) { return pixels.data() + (static_cast<size_t>(y) * width + x) * 4; }
    const uint8_t* pixel(int x, int y) const {
        return pixels.data() + (static_cast<size_t>(y) * width + x) * 4;
    }
};

// The largest width or height accepted; larger pictures would not fit a phone's textures.
inline constexpr int kMaxImageSide = 8192;
// The most pixels a picture may have (64 MB decoded): a few bytes of header can declare any
// size, and the decoder would allocate it all before it finds the data missing.
inline constexpr int64_t kMaxImagePixels = int64_t{4096} * 4096;
// Whether a picture of that size is accepted, checked before any pixel memory is allocated.
inline bool isAcceptedImageSize(uint64_t width, uint64_t height) {
    return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
           width * height <= static_cast<uint64_t>(kMaxImagePixels);
}

enum class ImageFormat { Unknown, Png, Jpeg };
ImageFormat detectImageFormat(std::span<const uint8_t> bytes);

std::optional<Image> decodeImage(std::span<const uint8_t> bytes);
std::optional<Image> decodePng(std::span<const uint8_t> bytes);
std::optional<Image> decodeJpeg(std::span<const uint8_t> bytes);

// Writes an RGBA PNG; false when the file cannot be written.
bool writePng(const Image& image, const std::string& path);

// Multiplies each colour by its alpha, the form textures are uploaded in.
void premultiplyAlpha(Image& image);

} // namespace eng
