// Decoded pictures: 8-bit RGBA, top row first. Decoding takes the bytes of a PNG (libpng) or
// JPEG (libjpeg-turbo) file and refuses anything that is not a whole, valid image of a sane size:
// truncated files and files with corrupt data give nothing rather than a partly grey picture.
//
// Pictures are decoded whole (`decodeImage`) or a strip of rows at a time (`ImageStripDecoder`),
// which is how textures load: only a strip is ever held beside the texture. `readImageInfo`
// reads the header alone. A PNG whose text chunk "Alpha" says "premultiplied" (the asset pack's
// pictures) already holds its colours multiplied by alpha; others hold straight alpha.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace eng {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels; // width x height x 4 bytes
    bool premultiplied = false;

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
// Why a picture that is there is recorded as unusable when it does not decode.
inline constexpr const char* kNotAPicture = "not a whole PNG or JPEG picture of a size the game takes";

inline bool isAcceptedImageSize(uint64_t width, uint64_t height) {
    return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
           width * height <= static_cast<uint64_t>(kMaxImagePixels);
}

enum class ImageFormat { Unknown, Png, Jpeg };
ImageFormat detectImageFormat(std::span<const uint8_t> bytes);

// What the header says. `opaque`: the file has no alpha channel (JPEG, PNG without alpha or
// transparency). `grey`: every colour is a shade of grey (PNG grey types). `fourBit`: a PNG whose
// significant-bits chunk says every channel holds no more than 4 bits (the asset pack's flat art,
// already dithered to 16 levels), so 16 bits a texel lose nothing of it.
struct ImageInfo {
    ImageFormat format = ImageFormat::Unknown;
    int width = 0;
    int height = 0;
    bool opaque = false;
    bool grey = false;
    bool fourBit = false;
    bool premultiplied = false;
};

// From the header alone; nullopt when it is not a PNG or JPEG of a sane size.
std::optional<ImageInfo> readImageInfo(std::span<const uint8_t> bytes);

// Decodes rows top to bottom into RGBA. The bytes must outlive the decoder.
class ImageStripDecoder {
public:
    // Null when the header is not that of a PNG or JPEG of a sane size.
    static std::unique_ptr<ImageStripDecoder> open(std::span<const uint8_t> bytes);
    virtual ~ImageStripDecoder() = default;

    const ImageInfo& info() const { return info_; }
    int rowsRead() const { return rowsRead_; }
    // Fills `out` (rows x width x 4 bytes) with the next `rows` rows; false when the data is
    // corrupt or ends early, or when fewer rows are left.
    bool readRows(uint8_t* out, int rows);

protected:
    virtual bool decodeRows(uint8_t* out, int rows) = 0;
    ImageInfo info_;

private:
    int rowsRead_ = 0;
    bool failed_ = false;
};

std::unique_ptr<ImageStripDecoder> openPngStrips(std::span<const uint8_t> bytes);
std::unique_ptr<ImageStripDecoder> openJpegStrips(std::span<const uint8_t> bytes);

std::optional<Image> decodeImage(std::span<const uint8_t> bytes);
std::optional<Image> decodePng(std::span<const uint8_t> bytes);
std::optional<Image> decodeJpeg(std::span<const uint8_t> bytes);

// Writes an RGBA PNG (straight alpha); false when the file cannot be written.
bool writePng(const Image& image, const std::string& path);

// Multiplies each colour by its alpha, the form textures are uploaded in.
void premultiplyAlpha(Image& image);
void premultiplyRows(uint8_t* rgba, size_t pixelCount);

} // namespace eng
