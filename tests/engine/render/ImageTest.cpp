/*
 * Encodes small pictures, decodes them again and checks size, pixels and alpha, then feeds the
 * decoder cut, foreign and oversized data, which has to give no image. Ordinary files are written
 * to a temporary folder by TempAssets and read back as bytes; the oversized ones are encoded
 * straight into memory, a row at a time. The whole-picture decoder, the header reader and the
 * strip decoder are given the same bytes, so that their answers can be held against each other.
 */
#include "../assets/TempAssets.h"

#include "engine/render/Image.h"

#include <gtest/gtest.h>
#include <png.h>

#include <csetjmp>

namespace {

using namespace eng;

// The result is dereferenced without a check, so the file must have been written first.
std::vector<uint8_t> bytesOf(const TempAssets& assets, const std::string& name) {
    return *FileUtils::instance().readAll(assets.path(name));
}

TEST(ImageDecoding, PngRoundTripKeepsEveryPixelAndAlpha) {
    TempAssets assets;
    Image image = filledImage(3, 2, {10, 20, 30, 40});
    // One pixel, the last, differs from the rest, so rows or columns that came back in another
    // order would be noticed.
    image.pixel(2, 1)[0] = 250;
    assets.writePng("a.png", image);
    auto decoded = decodeImage(bytesOf(assets, "a.png"));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 3);
    EXPECT_EQ(decoded->height, 2);
    // An exact match, alpha of 40 included: decoding leaves the colours as stored and does not
    // multiply them by alpha.
    EXPECT_EQ(decoded->pixels, image.pixels);
}

TEST(ImageDecoding, JpegDecodesToOpaqueRgba) {
    TempAssets assets;
    assets.writeJpeg("a.jpg", filledImage(16, 8, {200, 100, 50, 255}));
    auto decoded = decodeImage(bytesOf(assets, "a.jpg"));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 16);
    EXPECT_EQ(decoded->height, 8);
    const uint8_t* p = decoded->pixel(5, 5);
    // JPEG is lossy, so the colour may be a few levels off. Alpha has to be exact, as the format
    // has none and the decoder fills in 255.
    EXPECT_NEAR(p[0], 200, 3);
    EXPECT_NEAR(p[1], 100, 3);
    EXPECT_NEAR(p[2], 50, 3);
    EXPECT_EQ(p[3], 255);
}

struct BrokenCase {
    const char* name;
    const char* source; // a good file the broken one is cut from, or null
    // How many bytes to keep from the start of the source; not used when source is null.
    size_t keep;
    const char* bytes; // used when source is null
};

class BrokenImage : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenImage, GivesNoImage) {
    const BrokenCase& c = GetParam();
    TempAssets assets;
    assets.writePng("good.png", filledImage(64, 64, {1, 2, 3, 255}));
    assets.writeJpeg("good.jpg", filledImage(64, 64, {1, 2, 3, 255}));
    // Whichever way it is made, the file has the same name, "broken", with no extension to hint at
    // a format.
    if (c.source)
        assets.writeTruncated(c.source, "broken", c.keep);
    else
        assets.writeText("broken", c.bytes);
    EXPECT_FALSE(decodeImage(bytesOf(assets, "broken")).has_value());
}

// The cuts fall at different depths: after the 8-byte PNG signature, and further into each format,
// where the start of the file is still good. The last argument names each case after its first
// field, which must therefore be letters, digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenImage,
                         ::testing::Values(BrokenCase{"empty", nullptr, 0, ""},
                                           BrokenCase{"text", nullptr, 0, "not a picture at all"},
                                           BrokenCase{"png_signature_only", "good.png", 8, nullptr},
                                           BrokenCase{"png_half", "good.png", 60, nullptr},
                                           BrokenCase{"jpeg_header_only", "good.jpg", 100, nullptr},
                                           BrokenCase{"jpeg_half", "good.jpg", 400, nullptr}),
                         [](const auto& info) { return info.param.name; });

// A grey picture of any size, written a row at a time: a few kilobytes of file for pictures
// whose pixels would take far more memory than the test should.
std::vector<uint8_t> bigGreyPng(int width, int height) {
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back here, so this has to be set before the calls below
    // that can fail. The result is then an empty vector, which the test checks for.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    // Sends the output to memory: the vector's address is handed over as the io pointer and each
    // block libpng produces is appended to it.
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t size) {
            auto* bytes = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(p));
            bytes->insert(bytes->end(), data, data + size);
        },
        nullptr);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_GRAY,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // One row serves for all of them, so the memory used here grows with the width and not with
    // the height. At 8-bit grey a pixel is one byte.
    std::vector<uint8_t> row(size_t(width), 128);
    for (int y = 0; y < height; ++y)
        png_write_row(png, row.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

std::vector<uint8_t> bigGreyJpeg(int width, int height) {
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    // Starting from null and 0 makes libjpeg allocate the buffer itself and replace it as the
    // output grows.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 1;
    info.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<uint8_t> row(size_t(width), 128);
    // next_scanline is advanced by jpeg_write_scanlines, which is what ends the loop.
    while (info.next_scanline < info.image_height) {
        JSAMPROW line = row.data();
        jpeg_write_scanlines(&info, &line, 1);
    }
    // Writes out what is still pending and sets the final buffer and size, so the copy below must
    // come after it.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<uint8_t> out(buffer, buffer + size);
    // The buffer came from malloc inside libjpeg and belongs to the caller; destroying the
    // compressor does not free it.
    std::free(buffer);
    return out;
}

// Each side within bounds, but more pixels in all than a picture may have: refused before the
// decoder allocates them.
TEST(ImageDecoding, PicturesWithTooManyPixelsAreRefused) {
    const int side = 4097; // 4097 x 4097 > 4096 x 4096
    for (const auto& bytes : {bigGreyPng(side, side), bigGreyJpeg(side, side)}) {
        ASSERT_FALSE(bytes.empty());
        // The file is under 1 MiB although its pixels would take 4097 x 4097 x 4 bytes, about 67
        // MB: the size of the file says nothing of the memory needed.
        EXPECT_LT(bytes.size(), size_t(1) << 20);
        EXPECT_FALSE(decodeImage(bytes).has_value()) << "format " << int(detectImageFormat(bytes));
    }
    // The same kind of file, small, decodes: the refusal is the size's.
    for (const auto& bytes : {bigGreyPng(40, 30), bigGreyJpeg(40, 30)}) {
        auto image = decodeImage(bytes);
        ASSERT_TRUE(image) << "format " << int(detectImageFormat(bytes));
        EXPECT_EQ(image->width, 40);
        EXPECT_EQ(image->height, 30);
    }
}

TEST(ImageDecoding, AcceptedSizesAreBoundedPerSideAndInTotal) {
    // The limits are 8192 per side and 4096 x 4096 = 16,777,216 pixels in all. 8192 x 2048 is
    // exactly that and passes, 8192 x 2049 is over in total, and 8193 x 1 is over on one side
    // alone. A side of 0 is refused too.
    const struct {
        uint64_t width, height;
        bool accepted;
    } cases[] = {
        {1, 1, true},        {4096, 4096, true},  {8192, 2048, true},     {2048, 8192, true},
        {4097, 4096, false}, {8192, 2049, false}, {8193, 1, false},       {1, 8193, false},
        {0, 10, false},      {10, 0, false},      {0xFFFFFFFF, 1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isAcceptedImageSize(c.width, c.height), c.accepted) << c.width << " x " << c.height;
}

TEST(ImageDecoding, StripsDecodeLikeTheWholePictureAndTheHeaderTellsWhatItHolds) {
    TempAssets assets;
    Image picture = filledImage(33, 20, {10, 20, 30, 200});
    // A diagonal of changing red, up to 12 x 19 = 228, makes the rows differ, so a strip put in
    // the wrong place would not compare equal.
    for (int y = 0; y < 20; ++y)
        picture.pixel(y, y)[0] = static_cast<uint8_t>(12 * y);
    assets.writePng("a.png", picture);
    assets.writeJpeg("a.jpg", picture);
    struct Case {
        const char* name;
        bool opaque;
    };
    for (const Case c : {Case{"a.png", false}, Case{"a.jpg", true}}) {
        const auto bytes = bytesOf(assets, c.name);
        const auto info = readImageInfo(bytes);
        ASSERT_TRUE(info) << c.name;
        EXPECT_EQ(info->width, 33);
        EXPECT_EQ(info->height, 20);
        // The PNG is stored with alpha 200, while a JPEG can't hold alpha and so counts as opaque
        // whatever was written.
        EXPECT_EQ(info->opaque, c.opaque) << c.name;
        EXPECT_FALSE(info->grey);
        EXPECT_FALSE(info->premultiplied);
        const auto whole = decodeImage(bytes);
        auto strips = ImageStripDecoder::open(bytes);
        ASSERT_TRUE(whole && strips) << c.name;
        std::vector<uint8_t> rows(static_cast<size_t>(33) * 20 * 4);
        // Reads rows 0..6, 7..13 and 14..19. The last strip asks for the 6 rows that remain, and
        // each goes to its own offset of y x 33 x 4 bytes, as the decoder carries on from where it
        // stopped.
        for (int y = 0; y < 20; y += 7)
            ASSERT_TRUE(strips->readRows(rows.data() + static_cast<size_t>(y) * 33 * 4, std::min(7, 20 - y)));
        EXPECT_EQ(rows, whole->pixels) << c.name;
        EXPECT_FALSE(strips->readRows(rows.data(), 1)); // nothing is left
    }
}

TEST(ImageDecoding, PremultiplyScalesColourByAlpha) {
    Image image = filledImage(1, 1, {255, 128, 0, 128});
    premultiplyAlpha(image);
    // 255 x 128/255 = 128 and 128 x 128/255 = 64.25, stored as 64. Alpha itself is left as it was.
    EXPECT_EQ(image.pixels, (std::vector<uint8_t>{128, 64, 0, 128}));
}

} // namespace
