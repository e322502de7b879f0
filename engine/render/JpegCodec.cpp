// JPEG through libjpeg-turbo. libjpeg reports fatal errors by calling error_exit, which must not
// return; it jumps back to the call that armed it, which holds no object with a destructor
// across the jump. Warnings (corrupt or truncated data) fail the decode too.
#include "engine/render/Image.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace eng {

namespace {

// `base` must stay the first member: onFatalError receives a pointer to it and casts that to the
// whole struct to reach `jump`.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void onFatalError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

// Replaces the default, which prints to stderr. Warnings are still counted in num_warnings, which
// decodeRows checks.
void discardMessage(j_common_ptr) {}

class JpegStripDecoder final : public ImageStripDecoder {
public:
    JpegStripDecoder() {
        // jpeg_std_error fills in the whole table, so the two overrides must come after it. The
        // table must be in place before jpeg_create_decompress, which may already report errors
        // through it.
        decompress_.err = jpeg_std_error(&errors_.base);
        errors_.base.error_exit = onFatalError;
        errors_.base.output_message = discardMessage;
    }
    ~JpegStripDecoder() override {
        if (created_)
            jpeg_destroy_decompress(&decompress_);
    }

    bool start(std::span<const uint8_t> bytes) {
        if (bytes.empty())
            return false;
        // setjmp gives 0 when arming and 1 when onFatalError jumps back, so a fatal error in any
        // call below ends here.
        if (setjmp(errors_.jump))
            return false;
        jpeg_create_decompress(&decompress_);
        created_ = true;
        // libjpeg keeps this pointer and reads from it during later strips.
        jpeg_mem_src(&decompress_, bytes.data(), static_cast<unsigned long>(bytes.size()));
        if (jpeg_read_header(&decompress_, TRUE) != JPEG_HEADER_OK ||
            !isAcceptedImageSize(decompress_.image_width, decompress_.image_height))
            return false;
        // Must follow jpeg_read_header, which sets a default output colour space. This one gives
        // four bytes a pixel with alpha 255.
        decompress_.out_color_space = JCS_EXT_RGBA;
        info_.format = ImageFormat::Jpeg;
        info_.width = static_cast<int>(decompress_.image_width);
        info_.height = static_cast<int>(decompress_.image_height);
        info_.opaque = true;
        info_.grey = decompress_.jpeg_color_space == JCS_GRAYSCALE;
        return true;
    }

protected:
    bool decodeRows(uint8_t* out, int rows) override {
        // Armed again for each strip: the point set in start() died when that function returned,
        // and jumping to it would be undefined.
        if (setjmp(errors_.jump))
            return false;
        // Starting is left to the first strip, so a decoder opened just for its header never pays
        // for it.
        if (!started_) {
            jpeg_start_decompress(&decompress_);
            started_ = true;
            if (static_cast<int>(decompress_.output_width) != info_.width ||
                static_cast<int>(decompress_.output_height) != info_.height)
                return false;
        }
        const size_t stride = static_cast<size_t>(info_.width) * 4;
        for (int y = 0; y < rows;) {
            JSAMPROW row = out + stride * y;
            const JDIMENSION read = jpeg_read_scanlines(&decompress_, &row, 1);
            if (read == 0)
                return false;
            y += static_cast<int>(read);
        }
        // rowsRead() does not include this strip yet: 96 + 4 == 100 marks the last one.
        if (rowsRead() + rows == info_.height)
            jpeg_finish_decompress(&decompress_);
        // The count is not cleared between strips, so a warning in an earlier step fails this one
        // as well.
        return errors_.base.num_warnings == 0;
    }

private:
    jpeg_decompress_struct decompress_{};
    ErrorManager errors_{};
    bool created_ = false;
    bool started_ = false;
};

} // namespace

std::unique_ptr<ImageStripDecoder> openJpegStrips(std::span<const uint8_t> bytes) {
    auto decoder = std::make_unique<JpegStripDecoder>();
    if (!decoder->start(bytes))
        return nullptr;
    return decoder;
}

} // namespace eng
