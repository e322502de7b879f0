// PNG through libpng. Reading goes row by row through the full API, whose errors longjmp back
// to the function that armed them; those functions hold no object with a destructor across the
// jump. Writing (screenshots) uses the simplified API.
#include "engine/render/Image.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

namespace eng {

namespace {

// Decodes PNG bytes held in memory into 8-bit RGBA rows, a strip at a time, and writes RGBA images
// out to a file. openPngStrips walks the chunk lengths first, then start() reads the header, fills
// info_ and sets up the transforms that make each row width x 4 bytes whatever the source's colour
// type. decodeRows afterwards delivers strips from that same libpng state, so it needs a start()
// that succeeded. The input is pointed to, not copied, and must outlive the decoder.
struct MemoryReader {
    const uint8_t* data;
    size_t size;
    size_t offset = 0;
};

void readFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
    // offset never passes size, so the subtraction cannot wrap: with 10 bytes and offset 8, a
    // request for 4 exceeds the 2 left and fails.
    if (length > reader->size - reader->offset)
        png_error(png, "truncated");
    std::memcpy(out, reader->data + reader->offset, length);
    reader->offset += length;
}

void onPngError(png_structp png, png_const_charp) {
    // libpng requires its error handler not to return; the jump makes the armed setjmp return 1,
    // and that function then returns false.
    png_longjmp(png, 1);
}

void onPngWarning(png_structp, png_const_charp) {}

// Goes by the significant bits the sBIT chunk declares, not the stored depth: 4,4,4 passes, 5,6,5
// does not, and a picture without the chunk gives false.
bool hasFourBitChannels(png_structp png, png_infop info) {
    png_color_8p bits = nullptr;
    if (!png_get_sBIT(png, info, &bits) || !bits)
        return false;
    const int type = png_get_color_type(png, info);
    const bool colour = type & PNG_COLOR_MASK_COLOR;
    const bool alpha = type & PNG_COLOR_MASK_ALPHA;
    auto fits = [](png_byte b) { return b >= 1 && b <= 4; };
    if (colour ? !(fits(bits->red) && fits(bits->green) && fits(bits->blue)) : !fits(bits->gray))
        return false;
    return !alpha || fits(bits->alpha);
}

// Sees the text chunks that stand before the image data, as start() calls it right after
// png_read_info; key and value must match exactly, case included.
bool saysPremultiplied(png_structp png, png_infop info) {
    png_textp texts = nullptr;
    int count = 0;
    png_get_text(png, info, &texts, &count);
    for (int i = 0; i < count; ++i)
        if (std::strcmp(texts[i].key, "Alpha") == 0 && texts[i].text &&
            std::strcmp(texts[i].text, "premultiplied") == 0)
            return true;
    return false;
}

class PngStripDecoder final : public ImageStripDecoder {
public:
    explicit PngStripDecoder(std::span<const uint8_t> bytes) : reader_{bytes.data(), bytes.size()} {}
    // libpng accepts null pointers here, so this also cleans up after a start() that stopped
    // halfway.
    ~PngStripDecoder() override { png_destroy_read_struct(&png_, &info_ptr_, nullptr); }

    bool start() {
        png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onPngError, onPngWarning);
        if (!png_)
            return false;
        info_ptr_ = png_create_info_struct(png_);
        if (!info_ptr_)
            return false;
        if (setjmp(png_jmpbuf(png_)))
            return false;
        png_set_read_fn(png_, &reader_, readFromMemory);
        png_read_info(png_, info_ptr_);
        const png_uint_32 width = png_get_image_width(png_, info_ptr_);
        const png_uint_32 height = png_get_image_height(png_, info_ptr_);
        if (!isAcceptedImageSize(width, height))
            return false;
        // The source's traits must be taken before png_read_update_info, which rewrites the info
        // to describe the transformed output.
        const int type = png_get_color_type(png_, info_ptr_);
        const bool transparency = png_get_valid(png_, info_ptr_, PNG_INFO_tRNS) != 0;
        info_.format = ImageFormat::Png;
        info_.width = static_cast<int>(width);
        info_.height = static_cast<int>(height);
        // A tRNS chunk brings transparency to pictures that have no alpha channel, such as palette
        // ones.
        info_.opaque = !(type & PNG_COLOR_MASK_ALPHA) && !transparency;
        info_.grey = !(type & PNG_COLOR_MASK_COLOR);
        info_.premultiplied = saysPremultiplied(png_, info_ptr_);
        info_.fourBit = hasFourBitChannels(png_, info_ptr_);
        png_set_expand(png_);
        png_set_strip_16(png_);
        png_set_gray_to_rgb(png_);
        png_set_add_alpha(png_, 0xff, PNG_FILLER_AFTER);
        // The call returns the number of passes, 7 for an interlaced picture and 1 otherwise.
        interlaced_ = png_set_interlace_handling(png_) > 1;
        png_read_update_info(png_, info_ptr_);
        if (interlaced_) {
            // As members, these buffers are still freed by the destructor if an error jumps out.
            // For 100 x 50 pixels, whole_ takes 20000 bytes and row 2 starts at 800.
            whole_.resize(static_cast<size_t>(width) * 4 * height);
            rowPointers_.resize(height);
            for (png_uint_32 y = 0; y < height; ++y)
                rowPointers_[y] = whole_.data() + static_cast<size_t>(width) * 4 * y;
        }
        // decodeRows steps through its output by width x 4, so any other row size is refused.
        return png_get_rowbytes(png_, info_ptr_) == static_cast<size_t>(width) * 4;
    }

protected:
    bool decodeRows(uint8_t* out, int rows) override {
        // Armed again for each strip, because the jump target set in start() died when that
        // function returned.
        if (setjmp(png_jmpbuf(png_)))
            return false;
        const size_t stride = static_cast<size_t>(info_.width) * 4;
        if (interlaced_) {
            // The passes revisit every row: the whole picture is read at the first call.
            if (rowsRead() == 0) {
                png_read_image(png_, rowPointers_.data());
            }
            std::memcpy(out, whole_.data() + stride * rowsRead(), stride * rows);
        } else {
            for (int y = 0; y < rows; ++y)
                png_read_row(png_, out + stride * y, nullptr);
        }
        // Reading the trailing chunks can fail too, and then the last strip reports false.
        if (rowsRead() + rows == info_.height)
            png_read_end(png_, nullptr);
        return true;
    }

private:
    MemoryReader reader_;
    png_structp png_ = nullptr;
    png_infop info_ptr_ = nullptr;
    bool interlaced_ = false;
    std::vector<uint8_t> whole_;
    std::vector<png_bytep> rowPointers_;
};

// libpng allocates whatever length a chunk claims before it reads the chunk, so a file of a few
// bytes could ask for gigabytes. No chunk but a cut-off image data chunk (a truncated file, which
// libpng reports as such) may claim more bytes than the file has left.
bool chunkLengthsFit(std::span<const uint8_t> bytes) {
    // Chunks start after the 8-byte signature.
    size_t at = 8;
    while (at + 8 <= bytes.size()) {
        const uint32_t length = static_cast<uint32_t>(bytes[at]) << 24 |
                                static_cast<uint32_t>(bytes[at + 1]) << 16 |
                                static_cast<uint32_t>(bytes[at + 2]) << 8 | bytes[at + 3];
        if (length > bytes.size() - at - 8)
            return std::memcmp(bytes.data() + at + 4, "IDAT", 4) == 0;
        // Length, type and checksum take 4 bytes each: a 13-byte header chunk at 8 puts the next
        // one at 33.
        at += 12 + static_cast<size_t>(length);
    }
    return true;
}

} // namespace

std::unique_ptr<ImageStripDecoder> openPngStrips(std::span<const uint8_t> bytes) {
    if (!chunkLengthsFit(bytes))
        return nullptr;
    auto decoder = std::make_unique<PngStripDecoder>(bytes);
    if (!decoder->start())
        return nullptr;
    return decoder;
}

bool writePng(const Image& image, const std::string& path) {
    // The writer is given no buffer size, so the pixel count must match exactly: 2 x 2 needs 16
    // bytes.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4)
        return false;
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    // A row stride of 0 means tightly packed rows, top row first.
    const int ok = png_image_write_to_file(&png, path.c_str(), 0, image.pixels.data(), 0, nullptr);
    png_image_free(&png);
    return ok != 0;
}

} // namespace eng
