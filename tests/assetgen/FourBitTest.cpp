// Atlas pages at 4 bits a channel: the dither keeps what a screen shows of every 2 x 2 window,
// the generator writes a page at 4 bits only where its art allows it, and says so in the file.
#include "tests/assetgen/PackFixture.h"

#include "engine/render/Image.h"
#include "tools/assetgen/core/Random.h"
#include "tools/assetgen/io/Encoders.h"
#include "tools/assetgen/io/FourBit.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// A flat colour is dithered to levels of 17 whose every 2 x 2 window, wherever it falls,
// averages to the colour within an eighth of a level and its rounding; alpha 0 and 255 stay.
TEST(FourBitPages, EveryWindowAveragesToTheColour) {
    struct Case {
        uint8_t r, g, b, a; // premultiplied
    };
    for (const Case c : {Case{93, 8, 250, 255}, Case{40, 40, 40, 60}, Case{0, 0, 0, 0},
                         Case{255, 255, 255, 255}, Case{110, 10, 77, 110}}) {
        SCOPED_TRACE(testing::Message() << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a));
        const int w = 7, h = 6;
        std::vector<uint8_t> rgba;
        for (int i = 0; i < w * h; ++i)
            rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        const std::vector<uint8_t> original = rgba;
        ag::ditherToFourBits(rgba, w, h);
        for (size_t i = 0; i < rgba.size(); i += 4) {
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(rgba[i + k] % 17, 0) << "texel " << i / 4;
            for (int k = 0; k < 3; ++k)
                EXPECT_LE(rgba[i + k], rgba[i + 3]); // premultiplied stays premultiplied
            if (c.a == 0 || c.a == 255) {
                EXPECT_EQ(rgba[i + 3], c.a);
            }
        }
        for (int y = 0; y + 1 < h; ++y)
            for (int x = 0; x + 1 < w; ++x)
                for (int k = 0; k < 4; ++k) {
                    int sum = 0;
                    for (int dy = 0; dy < 2; ++dy)
                        for (int dx = 0; dx < 2; ++dx)
                            sum += rgba[(size_t((y + dy) * w + x + dx)) * 4 + k];
                    EXPECT_LE(std::abs(sum - 4 * original[k]), 4 * 3) << "window at " << x << "," << y;
                }
    }
}

ag::Image flatArt() {
    ag::Image page(96, 64);
    for (int y = 0; y < page.height; ++y)
        for (int x = 0; x < page.width; ++x) {
            uint8_t* p = page.pixel(x, y);
            if (x < 40) // a panel with a slow gradient
                p[0] = uint8_t(60 + y), p[1] = 90, p[2] = uint8_t(140 - y / 2), p[3] = 255;
            else if (x < 80 && y > 8 && y < 56) // a half-transparent glass
                p[0] = 200, p[1] = 230, p[2] = 250, p[3] = 150;
        }
    return page;
}

ag::Image noise() {
    ag::Image page(96, 64);
    ag::Random random("noise");
    for (uint8_t& v : page.rgba)
        v = uint8_t(random.next() >> 56);
    return page;
}

// A fine grain a dozen levels either side of one colour: within a texel or two the dither shows,
// over three texels it averages out.
ag::Image grain() {
    ag::Image page(96, 64);
    ag::Random random("fine grain");
    for (int y = 0; y < page.height; ++y)
        for (int x = 0; x < page.width; ++x) {
            const int v = 128 + static_cast<int>((random.next() >> 56) % 25) - 12;
            uint8_t* p = page.pixel(x, y);
            p[0] = p[2] = uint8_t(v), p[1] = uint8_t(v / 2), p[3] = 255;
        }
    return page;
}

// Flat art is written at 4 bits and says so; a page of fine detail keeps every level, unless the
// game only ever draws it small enough for its dither to blend away.
TEST(FourBitPages, OnlyPagesWhoseArtAllowsItAreWrittenAtFourBits) {
    struct Case {
        const char* name;
        ag::Image page;
        double drawnScale;
        bool fourBit;
    };
    for (const Case& c :
         {Case{"flat art", flatArt(), 1, true}, Case{"noise", noise(), 1, false},
          Case{"noise drawn small", noise(), 0.6, false}, Case{"fine grain", grain(), 1, false},
          Case{"fine grain drawn small", grain(), 0.6, true}}) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> bytes = ag::encodeAtlasPage(c.page, c.drawnScale);
        const auto info = eng::readImageInfo(bytes);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->fourBit, c.fourBit);
        const auto decoded = eng::decodeImage(bytes);
        ASSERT_TRUE(decoded);
        bool allOnLevels = true, allAsPainted = true;
        for (size_t i = 0; i < decoded->pixels.size(); ++i) {
            const unsigned a = c.page.rgba[i / 4 * 4 + 3];
            const unsigned painted = i % 4 == 3 ? a : (c.page.rgba[i] * a + 127) / 255;
            allOnLevels = allOnLevels && decoded->pixels[i] % 17 == 0;
            allAsPainted = allAsPainted && decoded->pixels[i] == painted;
        }
        EXPECT_EQ(allOnLevels, c.fourBit);
        EXPECT_EQ(allAsPainted, !c.fourBit);
    }
}

// The mission's two atlas pages, which hold nearly all of its textures, are flat art at 4 bits,
// and so is the number font's page, which the mission loads for its result screen.
TEST(FourBitPages, TheMissionsPagesAreFourBit) {
    for (const char* name : {"game_ui.png", "inFram.png", "futura-48.png"}) {
        const auto info = eng::readImageInfo(packtest::readBytes(packtest::packDir() / name));
        ASSERT_TRUE(info) << name;
        EXPECT_TRUE(info->fourBit) << name;
    }
}

} // namespace
