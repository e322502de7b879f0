// JPEG through libjpeg-turbo. libjpeg reports fatal errors by calling error_exit, which must not
// return; it jumps back to decodeInto, which holds no object with a destructor across the jump.
// Warnings (corrupt or truncated data) fail the decode too.
#include "engine/render/Image.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace eng {

namespace {

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void onFatalError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

void discardMessage(j_common_ptr) {}

// Decodes into `out` (already empty); false on any error or warning.
bool decodeInto(const unsigned char* data, unsigned long size, Image* out) {
    jpeg_decompress_struct info;
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onFatalError;
    errors.base.output_message = discardMessage;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, size);
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK ||
        !isAcceptedImageSize(info.image_width, info.image_height)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    out->width = static_cast<int>(info.output_width);
    out->height = static_cast<int>(info.output_height);
    out->pixels.resize(static_cast<size_t>(out->width) * out->height * 4);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out->pixels.data() + static_cast<size_t>(info.output_scanline) * out->width * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    const bool clean = errors.base.num_warnings == 0;
    jpeg_destroy_decompress(&info);
    return clean;
}

} // namespace

std::optional<Image> decodeJpeg(std::span<const uint8_t> bytes) {
    if (bytes.empty())
        return std::nullopt;
    Image image;
    if (!decodeInto(bytes.data(), static_cast<unsigned long>(bytes.size()), &image))
        return std::nullopt;
    return image;
}

} // namespace eng
