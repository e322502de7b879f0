/*
 * Checks how a picture's pixels become texels: first which format is picked from its opaque and
 * grey flags, then the exact bytes the conversion writes. The conversion cases run once into a
 * separate buffer and once in place over a strip of three pixels.
 */
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

namespace {

using namespace eng;

TEST(TextureFormats, ChosenFromWhatThePictureHolds) {
    struct Case {
        bool opaque, grey;
        TextureFormat format;
    };
    // Opacity decides first: an opaque picture gets RGB565 whether grey or not. Greyness matters
    // just when there is alpha to keep.
    for (const Case c :
         {Case{true, false, TextureFormat::RGB565}, Case{true, true, TextureFormat::RGB565},
          Case{false, true, TextureFormat::LA88}, Case{false, false, TextureFormat::RGBA8888}}) {
        ImageInfo info;
        info.opaque = c.opaque;
        info.grey = c.grey;
        EXPECT_EQ(textureFormatFor(info), c.format) << c.opaque << c.grey;
    }
}

TEST(TextureFormats, TexelsArePremultipliedOnceAndRoundedToTheNearestLevel) {
    struct Case {
        std::vector<uint8_t> rgba;
        bool premultiplied;
        TextureFormat format;
        std::vector<uint8_t> texels;
    };
    // 128 * 63 / 255 is 31.6, which rounds to 32; dropping the fraction would give 31.
    const uint16_t orange = (31 << 11) | (32 << 5) | 0; // 255, 128, 0 -> 31, 32, 0
    const uint16_t dark = (1 << 11) | (2 << 5) | 1;     // 8, 8, 8 -> 1, 2, 1
    // Copies the value in the machine's own byte order, as 16-bit texels lie in memory.
    const auto bytesOf = [](uint16_t v) {
        std::vector<uint8_t> out(2);
        std::copy_n(reinterpret_cast<const uint8_t*>(&v), 2, out.data());
        return out;
    };
    // Straight 255, 128 at alpha 128 become 128, 64. Rows already premultiplied must keep their
    // values; a second pass would turn 128 into 64.
    const Case cases[] = {
        {{255, 128, 0, 128}, false, TextureFormat::RGBA8888, {128, 64, 0, 128}},
        {{128, 64, 0, 128}, true, TextureFormat::RGBA8888, {128, 64, 0, 128}},
        {{255, 128, 0, 255}, false, TextureFormat::RGB565, bytesOf(orange)},
        {{8, 8, 8, 255}, false, TextureFormat::RGB565, bytesOf(dark)},
        {{200, 200, 200, 128}, false, TextureFormat::LA88, {100, 128}},
        {{100, 100, 100, 128}, true, TextureFormat::LA88, {100, 128}},
        // 128, 64, 0, 128 once premultiplied -> 8, 4, 0, 8
        {{255, 128, 0, 128}, false, TextureFormat::RGBA4444, bytesOf((8 << 12) | (4 << 8) | (0 << 4) | 8)},
        {{17, 34, 255, 255}, true, TextureFormat::RGBA4444, bytesOf((1 << 12) | (2 << 8) | (15 << 4) | 15)},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> out(bytesPerTexel(c.format));
        convertToTexels(c.rgba.data(), 1, c.premultiplied, c.format, out.data());
        EXPECT_EQ(out, c.texels) << textureFormatName(c.format) << " premultiplied " << c.premultiplied;
        // In place, as strips are converted: the pixels after the first still come out right.
        std::vector<uint8_t> strip;
        for (int i = 0; i < 3; ++i)
            strip.insert(strip.end(), c.rgba.begin(), c.rgba.end());
        // Source pixels take 4 bytes and texels 2 or 4, so writing must never overtake reading.
        // With 2-byte texels, the second one lands in bytes 2 and 3, which belong to the first
        // pixel, already read.
        convertToTexels(strip.data(), 3, c.premultiplied, c.format, strip.data());
        for (size_t i = 0; i < 3; ++i)
            EXPECT_TRUE(std::equal(c.texels.begin(), c.texels.end(), strip.begin() + i * c.texels.size()))
                << textureFormatName(c.format) << " in place, texel " << i;
    }
}

} // namespace
