/*
 * Turns an Image of RGBA bytes into PNG or JPEG data held in memory. Both PNG encoders go through
 * prepareRows, which premultiplies and picks the channel count, and then writeRows, which drives
 * libpng; the atlas variant may swap in a dithered copy of the rows between the two. The JPEG path
 * is separate: it blends each row over black and hands it to libjpeg.
 */
#include "tools/assetgen/io/Encoders.h"

#include "tools/assetgen/io/FourBit.h"

#include <png.h>
// jpeglib.h needs FILE and size_t declared first.
#include <cstdio>
#include <jpeglib.h>

#include <stdexcept>

namespace ag {
namespace {

// libpng hands back the pointer given to png_set_write_fn, here the output vector, and may call
// this many times for one picture, so each piece goes on the end.
void appendPng(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Passed so that libpng does not fall back on its default flush, which would treat the vector
// pointer as a FILE.
void flushNothing(png_structp) {}

// The rows as written: premultiplied, and grey-and-alpha when every pixel is grey.
struct PngRows {
    int width = 0, height = 0;
    bool grey = true;
    bool fourBit = false; // every channel at one of the levels v * 17
    std::vector<uint8_t> bytes;
};

PngRows prepareRows(const Image& image) {
    PngRows rows{image.width, image.height, true, false, {}};
    // Stops at the first pixel whose channels differ. It compares the colours before alpha is
    // applied, so a fully transparent pixel with unequal channels also makes this a colour
    // picture.
    for (size_t i = 0; i + 3 < image.rgba.size() && rows.grey; i += 4)
        rows.grey = image.rgba[i] == image.rgba[i + 1] && image.rgba[i] == image.rgba[i + 2];
    const int channels = rows.grey ? 2 : 4;
    rows.bytes.resize(static_cast<size_t>(image.width) * image.height * channels);
    for (size_t p = 0, n = static_cast<size_t>(image.width) * image.height; p < n; ++p) {
        const uint8_t* px = &image.rgba[p * 4];
        const unsigned a = px[3];
        uint8_t* to = &rows.bytes[p * channels];
        // Adding 127 rounds to the nearest value: 200 at alpha 128 gives (25600 + 127) / 255 =
        // 100. The result cannot exceed alpha. A grey picture stores only red, which equals the
        // other two.
        for (int c = 0; c < channels - 1; ++c)
            to[c] = static_cast<uint8_t>((px[c] * a + 127) / 255);
        to[channels - 1] = static_cast<uint8_t>(a);
    }
    return rows;
}

// Holds no object with a destructor across libpng's longjmp.
void writeRows(const PngRows& rows, std::vector<uint8_t>& out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("assetgen: libpng did not start");
    }
    // libpng reports errors by jumping back here. png and info are set before setjmp and not
    // changed while rows are written, so both still hold their values after the jump.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("assetgen: PNG encoding failed");
    }
    png_set_write_fn(png, &out, appendPng, flushNothing);
    png_set_compression_level(png, 9);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(png, info, static_cast<png_uint_32>(rows.width), static_cast<png_uint_32>(rows.height), 8,
                 rows.grey ? PNG_COLOR_TYPE_GRAY_ALPHA : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_text text{};
    text.compression = PNG_TEXT_COMPRESSION_NONE;
    text.key = const_cast<png_charp>("Alpha");
    text.text = const_cast<png_charp>("premultiplied");
    png_set_text(png, info, &text, 1);
    // Has to come before png_write_info, which writes the chunks that precede the pixels.
    if (rows.fourBit) {
        png_color_8 bits{};
        bits.red = bits.green = bits.blue = bits.gray = bits.alpha = 4;
        png_set_sBIT(png, info, &bits);
    }
    png_write_info(png, info);
    const size_t stride = static_cast<size_t>(rows.width) * (rows.grey ? 2 : 4);
    for (int y = 0; y < rows.height; ++y)
        png_write_row(png, const_cast<png_bytep>(rows.bytes.data() + stride * y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
}

} // namespace

std::vector<uint8_t> encodePng(const Image& image) {
    std::vector<uint8_t> out;
    writeRows(prepareRows(image), out);
    return out;
}

std::vector<uint8_t> encodeAtlasPage(const Image& page, double scale) {
    PngRows rows = prepareRows(page);
    if (!rows.grey) {
        // The dither works on a copy, because the comparison needs the untouched rows and they are
        // what gets written when the dithered ones stray too far.
        std::vector<uint8_t> dithered = rows.bytes;
        ditherToFourBits(dithered, rows.width, rows.height);
        if (closeEnoughAtFourBits(rows.bytes, dithered, rows.width, rows.height, scale)) {
            rows.bytes = std::move(dithered);
            rows.fourBit = true;
        }
    }
    std::vector<uint8_t> out;
    writeRows(rows, out);
    return out;
}

std::vector<uint8_t> encodeJpeg(const Image& image, int quality) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Given a null buffer, libjpeg allocates and enlarges the memory itself. buffer and size are
    // final only after jpeg_finish_compress, and the memory is ours to free.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(image.width);
    cinfo.image_height = static_cast<JDIMENSION>(image.height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set first; the quality comes after, since
    // the defaults would overwrite it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    cinfo.write_JFIF_header = TRUE;
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<uint8_t> row(static_cast<size_t>(image.width) * 3);
    while (cinfo.next_scanline < cinfo.image_height) {
        const uint8_t* px = image.pixel(0, static_cast<int>(cinfo.next_scanline));
        for (int x = 0; x < image.width; ++x) {
            // Composite over black so a stray transparent pixel cannot turn into noise.
            const unsigned a = px[x * 4 + 3];
            for (int c = 0; c < 3; ++c)
                row[static_cast<size_t>(x) * 3 + c] = static_cast<uint8_t>((px[x * 4 + c] * a + 127) / 255);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    std::vector<uint8_t> out(buffer, buffer + size);
    jpeg_destroy_compress(&cinfo);
    free(buffer);
    return out;
}

} // namespace ag
