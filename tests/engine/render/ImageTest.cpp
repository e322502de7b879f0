#include "../assets/TempAssets.h"

#include "engine/render/Image.h"

#include <gtest/gtest.h>

namespace {

using namespace eng;

std::vector<uint8_t> bytesOf(const TempAssets& assets, const std::string& name) {
    return *FileUtils::instance().readAll(assets.path(name));
}

TEST(ImageDecoding, PngRoundTripKeepsEveryPixelAndAlpha) {
    TempAssets assets;
    Image image = filledImage(3, 2, {10, 20, 30, 40});
    image.pixel(2, 1)[0] = 250;
    assets.writePng("a.png", image);
    auto decoded = decodeImage(bytesOf(assets, "a.png"));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 3);
    EXPECT_EQ(decoded->height, 2);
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
    EXPECT_NEAR(p[0], 200, 3);
    EXPECT_NEAR(p[1], 100, 3);
    EXPECT_NEAR(p[2], 50, 3);
    EXPECT_EQ(p[3], 255);
}

struct BrokenCase {
    const char* name;
    const char* source; // a good file the broken one is cut from, or null
    size_t keep;
    const char* bytes; // used when source is null
};

class BrokenImage : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenImage, GivesNoImage) {
    const BrokenCase& c = GetParam();
    TempAssets assets;
    assets.writePng("good.png", filledImage(64, 64, {1, 2, 3, 255}));
    assets.writeJpeg("good.jpg", filledImage(64, 64, {1, 2, 3, 255}));
    if (c.source)
        assets.writeTruncated(c.source, "broken", c.keep);
    else
        assets.writeText("broken", c.bytes);
    EXPECT_FALSE(decodeImage(bytesOf(assets, "broken")).has_value());
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenImage,
                         ::testing::Values(BrokenCase{"empty", nullptr, 0, ""},
                                           BrokenCase{"text", nullptr, 0, "not a picture at all"},
                                           BrokenCase{"png_signature_only", "good.png", 8, nullptr},
                                           BrokenCase{"png_half", "good.png", 60, nullptr},
                                           BrokenCase{"jpeg_header_only", "good.jpg", 100, nullptr},
                                           BrokenCase{"jpeg_half", "good.jpg", 400, nullptr}),
                         [](const auto& info) { return info.param.name; });

TEST(ImageDecoding, StripsDecodeLikeTheWholePictureAndTheHeaderTellsWhatItHolds) {
    TempAssets assets;
    Image picture = filledImage(33, 20, {10, 20, 30, 200});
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
        EXPECT_EQ(info->opaque, c.opaque) << c.name;
        EXPECT_FALSE(info->grey);
        EXPECT_FALSE(info->premultiplied);
        const auto whole = decodeImage(bytes);
        auto strips = ImageStripDecoder::open(bytes);
        ASSERT_TRUE(whole && strips) << c.name;
        std::vector<uint8_t> rows(static_cast<size_t>(33) * 20 * 4);
        for (int y = 0; y < 20; y += 7)
            ASSERT_TRUE(strips->readRows(rows.data() + static_cast<size_t>(y) * 33 * 4, std::min(7, 20 - y)));
        EXPECT_EQ(rows, whole->pixels) << c.name;
        EXPECT_FALSE(strips->readRows(rows.data(), 1)); // nothing is left
    }
}

TEST(ImageDecoding, PremultiplyScalesColourByAlpha) {
    Image image = filledImage(1, 1, {255, 128, 0, 128});
    premultiplyAlpha(image);
    EXPECT_EQ(image.pixels, (std::vector<uint8_t>{128, 64, 0, 128}));
}

} // namespace
