// The generated pack, read back: pictures decode at their listed sizes, atlases and bitmap
// fonts parse with the engine's readers and stay inside their pages, the digit strips and
// the prize wheel are laid out as the game cuts and turns them, and the sounds are MP3.
#include "tests/assetgen/PackFixture.h"

#include "engine/assets/AtlasPlist.h"
#include "engine/assets/BitmapFontFile.h"
#include "engine/render/Image.h"
#include "game/shell/GameMessages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>

namespace {

using namespace packtest;
namespace fs = std::filesystem;

// Decodes a picture of the pack by file name. The result is empty when decoding fails, so callers
// assert on it before they read through it.
std::optional<eng::Image> decode(const std::string& name) {
    const std::vector<uint8_t> bytes = readBytes(packDir() / name);
    return eng::decodeImage(bytes);
}

// The length test must come first: with a tail longer than the string the unsigned subtraction
// would wrap round to a huge offset and compare would throw.
bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(AssetgenPack, EveryListedFileExists) {
    // Frames are left out here because they have no file of their own; the atlas test below finds
    // them inside their pages.
    for (const Listed& l : listing())
        if (l.where == "file") {
            EXPECT_TRUE(fs::is_regular_file(packDir() / l.name)) << l.name;
        }
}

TEST(AssetgenPack, PicturesDecodeAtTheirListedSizes) {
    int pictures = 0;
    for (const Listed& l : listing()) {
        // A width of 0 means the line gave no size, as with sounds, so there is nothing to
        // compare.
        if (l.where != "file" || l.width == 0)
            continue;
        const std::optional<eng::Image> image = decode(l.name);
        ASSERT_TRUE(image) << l.name << " does not decode";
        EXPECT_EQ(image->width, l.width) << l.name;
        EXPECT_EQ(image->height, l.height) << l.name;
        ++pictures;
    }
    // Guards the skip above: if the listing stopped giving sizes, the loop would compare nothing
    // and still pass.
    EXPECT_GT(pictures, 40);
}

// The picture an atlas frame lies on: its own page, or the atlas's first.
const std::string& pictureOf(const eng::AtlasDescription& atlas, const eng::AtlasFrame& frame) {
    // Returns a reference into one of the arguments, so it is valid only while the atlas lives.
    return frame.textureFileName.empty() ? atlas.textureFileName : frame.textureFileName;
}

// Compares three accounts of an atlas: the listing, the plist and the page pictures. The listing
// says which frames belong to which plist, the plist says where they lie, and the decoded pages
// bound the rectangles. Frames are grouped by page first, since positions on different pages can't
// collide.
TEST(AssetgenPack, AtlasFramesLieInsideTheirPagesAndMatchTheListing) {
    std::map<std::string, std::set<std::string>> listedFrames;
    for (const Listed& l : listing())
        if (l.where != "file")
            listedFrames[l.where].insert(l.name);
    ASSERT_EQ(listedFrames.size(), 6u);
    std::set<std::string> allFrames;
    int pages = 0;
    for (const auto& [plist, names] : listedFrames) {
        const std::optional<eng::AtlasDescription> atlas = eng::parseAtlasPlist(readText(packDir() / plist));
        ASSERT_TRUE(atlas) << plist;
        EXPECT_EQ(atlas->format, 2);
        // Holds pointers into atlas->frames, which is neither changed nor destroyed before the end
        // of this round of the loop.
        std::map<std::string, std::vector<const eng::AtlasFrame*>> framesByPage;
        std::set<std::string> inFile;
        for (const eng::AtlasFrame& f : atlas->frames) {
            framesByPage[pictureOf(*atlas, f)].push_back(&f);
            EXPECT_TRUE(inFile.insert(f.name).second) << plist << " repeats " << f.name;
            // This set outlives the loop over atlases, unlike inFile, and so catches a frame name
            // that two plists share.
            EXPECT_TRUE(allFrames.insert(f.name).second) << f.name << " is in two atlases";
            // frameAsSeen copies a frame's rectangle without turning it, so it relies on this.
            EXPECT_FALSE(f.rotated) << f.name;
            // at() throws for a frame the listing doesn't know, which also fails the test.
            const Listed& l = listingByName().at(f.name);
            EXPECT_EQ(f.rect.size.width, l.width) << f.name;
            EXPECT_EQ(f.rect.size.height, l.height) << f.name;
        }
        // Equality works both ways: it catches a listed frame that is absent from the plist as
        // well as an extra one.
        EXPECT_EQ(inFile, names) << plist << " holds other frames than the listing says";
        ASSERT_TRUE(framesByPage.contains(atlas->textureFileName)) << plist << ": nothing on its first page";
        for (const auto& [picture, frames] : framesByPage) {
            ++pages;
            const std::optional<eng::Image> page = decode(picture);
            ASSERT_TRUE(page) << picture;
            // The plist's texture size describes the first page, so other pages are checked only
            // against their own decoded size.
            if (picture == atlas->textureFileName) {
                EXPECT_EQ(atlas->textureSize.width, page->width) << plist;
                EXPECT_EQ(atlas->textureSize.height, page->height) << plist;
            }
            EXPECT_LE(page->width, 2048);
            EXPECT_LE(page->height, 2048);
            // Cropped to what it holds (frames and their padding), and already premultiplied.
            float right = 0, bottom = 0;
            for (const eng::AtlasFrame* f : frames) {
                EXPECT_GE(f->rect.origin.x, 0) << f->name;
                EXPECT_GE(f->rect.origin.y, 0) << f->name;
                EXPECT_LE(f->rect.origin.x + f->rect.size.width, page->width) << f->name;
                EXPECT_LE(f->rect.origin.y + f->rect.size.height, page->height) << f->name;
                right = std::max(right, f->rect.origin.x + f->rect.size.width);
                bottom = std::max(bottom, f->rect.origin.y + f->rect.size.height);
            }
            // With right at 510 a page 512 wide passes, and one 513 wide fails. Two pixels leave
            // room for padding, but not for an unused strip.
            EXPECT_LE(page->width - right, 2) << picture;
            EXPECT_LE(page->height - bottom, 2) << picture;
            EXPECT_TRUE(page->premultiplied) << picture;
            // No two frames share a pixel.
            for (size_t a = 0; a < frames.size(); ++a)
                for (size_t b = a + 1; b < frames.size(); ++b) {
                    // Rectangles are half-open: a frame ending at x = 64 and one starting at 64
                    // only touch. One separating axis, in either direction, is enough to keep two
                    // frames apart.
                    const eng::Rect& r = frames[a]->rect;
                    const eng::Rect& s = frames[b]->rect;
                    const bool apart =
                        r.origin.x + r.size.width <= s.origin.x || s.origin.x + s.size.width <= r.origin.x ||
                        r.origin.y + r.size.height <= s.origin.y || s.origin.y + s.size.height <= r.origin.y;
                    EXPECT_TRUE(apart) << frames[a]->name << " overlaps " << frames[b]->name;
                }
        }
    }
    // Each of the six atlases has at least its first page by the assertion above, so a count over
    // six means that some atlas has a further page.
    EXPECT_GT(pages, 6) << "the front end's atlases have a page for what the menu shows";
}

// Gathers the code points the fonts must draw, then holds both fonts to the same set. The set
// combines printable ASCII with what the game's message texts contain, so a new message with a new
// character needs that glyph in both fonts.
TEST(AssetgenPack, BitmapFontsCoverAsciiAndTheMessageTexts) {
    std::set<uint32_t> needed;
    for (uint32_t c = 33; c < 127; ++c)
        needed.insert(c);
    for (const char* message : g_sMessage)
        for (size_t i = 0; message[i];) {
            // Unsigned, because plain char may be signed and bytes from 0x80 up would then compare
            // as negative.
            const unsigned char c = static_cast<unsigned char>(message[i]);
            // Decodes UTF-8 by hand: the lead byte tells how many bytes follow, and each of those
            // adds six bits. The bytes e4 b8 ad give extra = 2, then 0x4, 0x138 and finally
            // U+4E2D. The texts must be well-formed, since the following bytes aren't checked.
            const int extra = c < 0x80 ? 0 : c < 0xe0 ? 1 : c < 0xf0 ? 2 : 3;
            uint32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1fu) : extra == 2 ? (c & 0x0fu) : (c & 0x07u);
            for (int k = 1; k <= extra; ++k)
                cp = (cp << 6) | (static_cast<unsigned char>(message[i + k]) & 0x3fu);
            i += 1 + extra;
            // Control characters, the space and the ideographic space U+3000 are left out, as a
            // blank glyph may have no width and the test below demands some. The plain space is
            // looked up on its own at the end.
            if (cp > 32 && cp != 0x3000)
                needed.insert(cp);
        }
    for (const char* name : {"arial-unicode-26.fnt", "futura-48.fnt"}) {
        const std::optional<eng::BitmapFontFile> font = eng::parseBitmapFont(readText(packDir() / name));
        ASSERT_TRUE(font) << name;
        // One page exactly, because the glyph rectangles below are all measured against page 0.
        ASSERT_EQ(font->pages.size(), 1u) << name;
        const std::optional<eng::Image> page = decode(font->pages[0]);
        ASSERT_TRUE(page) << font->pages[0];
        EXPECT_EQ(font->scaleW, page->width);
        EXPECT_EQ(font->scaleH, page->height);
        EXPECT_GT(font->lineHeight, 0);
        EXPECT_GT(font->base, 0);
        for (uint32_t cp : needed) {
            const eng::BitmapGlyph* g = font->glyph(cp);
            ASSERT_NE(g, nullptr) << name << " lacks U+" << std::hex << cp;
            EXPECT_GT(g->width, 0) << name << " U+" << std::hex << cp;
            EXPECT_GT(g->xAdvance, 0) << name << " U+" << std::hex << cp;
            EXPECT_LE(g->x + g->width, page->width);
            EXPECT_LE(g->y + g->height, page->height);
            EXPECT_GE(g->yOffset, 0) << name << " U+" << std::hex << cp << " starts above the line";
            // Allows two pixels below the line height; anything lower would run into the next line
            // of text.
            EXPECT_LE(g->yOffset + g->height, font->lineHeight + 2) << name << " U+" << std::hex << cp;
        }
        EXPECT_NE(font->glyph(' '), nullptr);
    }
}

// Digit atlases: cells of a fixed size from "0", so cell d must hold the digit d: each cell
// has ink, and no two cells look alike.
TEST(AssetgenPack, DigitStripsHoldOneDigitPerCell) {
    const struct {
        const char* name;
        int cellW, cellH;
    } strips[] = {{"fps_images.png", 23, 32}, {"fps_images_1.png", 23, 32}, {"sys_num.png", 61, 72}};
    for (const auto& s : strips) {
        const std::optional<eng::Image> image = decode(s.name);
        ASSERT_TRUE(image) << s.name;
        // Exactly ten cells with no margin: ten of 23 make 230 pixels, ten of 61 make 610. The
        // cell arithmetic below relies on this.
        ASSERT_EQ(image->width, s.cellW * 10) << s.name;
        ASSERT_EQ(image->height, s.cellH) << s.name;
        std::vector<std::vector<uint8_t>> cells(10);
        for (int d = 0; d < 10; ++d) {
            int ink = 0;
            for (int y = 0; y < s.cellH; ++y)
                for (int x = 0; x < s.cellW; ++x) {
                    // Cell d starts at d times the cell width, so digit 3 of a 23-pixel strip
                    // starts at x = 69. Only alpha is read, so colour plays no part in telling
                    // digits apart.
                    const uint8_t a = image->pixel(d * s.cellW + x, y)[3];
                    cells[static_cast<size_t>(d)].push_back(a);
                    ink += a > 128;
                }
            // At least a twelfth of the cell must be more than half opaque: for 23 x 32 that means
            // over 61 pixels of 736.
            EXPECT_GT(ink, s.cellW * s.cellH / 12) << s.name << " digit " << d;
        }
        for (int a = 0; a < 10; ++a)
            for (int b = a + 1; b < 10; ++b) {
                // Shows that the cells differ, not which digit each one holds; a single differing
                // alpha value is enough.
                EXPECT_NE(cells[static_cast<size_t>(a)], cells[static_cast<size_t>(b)])
                    << s.name << " " << a << "/" << b;
            }
    }
}

// The wheel turns clockwise by 18 + 36 k degrees to bring prize k under the pointer at the
// top: sector k is centred 18 + 36 k degrees anticlockwise from the top of the picture, and
// its edges lie on multiples of 36 degrees.
TEST(AssetgenPack, PrizeWheelSectorsCentreOnTheirAngles) {
    // A missing atlas or frame turns into an empty image, which the width check below stops before
    // a pixel is read.
    const eng::Image wheel =
        frameAsSeen(listingByName().at("prize_road.png").where, "prize_road.png").value_or(eng::Image{});
    ASSERT_GT(wheel.width, 0);
    const double cx = wheel.width / 2.0, cy = wheel.height / 2.0, r = wheel.width * 0.18;
    auto colourAt = [&](double anticlockwiseFromTop) {
        const double a = anticlockwiseFromTop * std::numbers::pi / 180;
        // Picture y grows downwards, so subtracting the cosine moves up and subtracting the sine
        // moves left. An angle of 0 samples straight above the centre and 90 straight to its left.
        const int x = static_cast<int>(cx - std::sin(a) * r), y = static_cast<int>(cy - std::cos(a) * r);
        const uint8_t* p = wheel.pixel(x, y);
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    // Compares the summed difference of the three channels, leaving slack for shading and
    // dithering within a sector.
    auto near = [](const std::array<int, 3>& a, const std::array<int, 3>& b) {
        return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) < 24;
    };
    for (int k = 0; k < 10; ++k) {
        const double centre = 18 + 36.0 * k;
        const auto c = colourAt(centre);
        // A sector reaches 18 degrees to either side of its centre, so samples 12 degrees off stay
        // 6 degrees clear of the edges. A wheel drawn half a sector out would fail here.
        EXPECT_TRUE(near(c, colourAt(centre - 12))) << "sector " << k;
        EXPECT_TRUE(near(c, colourAt(centre + 12))) << "sector " << k;
        // For k = 9 the angle is 378 degrees, which is 18 again, so the last sector is compared
        // with the first.
        EXPECT_FALSE(near(c, colourAt(centre + 36))) << "sectors " << k << " and " << k + 1 << " look alike";
    }
}

// MPEG audio: layer III frames from the first byte, long enough to be the sound they name.
double mp3Seconds(const std::vector<uint8_t>& b) {
    // The MPEG-1 sample rates; the other versions divide them below. In the bitrate table the
    // first row is for MPEG-1 and the second for MPEG-2 and 2.5, in kbit/s.
    static const int kRates[3] = {44100, 48000, 32000};
    static const int kBitrates[2][15] = {{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},
                                         {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}};
    size_t at = 0;
    double seconds = 0;
    // Walks from header to header by computed frame length, so an error in one length shows up as
    // a missing sync at the next step. Returns -1 for a bad header and 0 for a file too short to
    // hold one.
    while (at + 4 <= b.size()) {
        // Eleven set bits mark a frame. A leading ID3 tag fails here, as the stream must start
        // with audio.
        if (b[at] != 0xff || (b[at + 1] & 0xe0) != 0xe0)
            return -1;
        const int version = (b[at + 1] >> 3) & 3; // 3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5
        const int layer = (b[at + 1] >> 1) & 3;   // 1 = layer III
        const int bitrate = b[at + 2] >> 4, rateIndex = (b[at + 2] >> 2) & 3, padding = (b[at + 2] >> 1) & 1;
        // Rejects reserved values, and bitrate index 0, which states no rate. This also keeps the
        // table lookups in range and the frame length above zero, without which the walk would
        // never advance.
        if (version == 1 || layer != 1 || bitrate == 0 || bitrate == 15 || rateIndex == 3)
            return -1;
        const bool mpeg1 = version == 3;
        const int rate = kRates[rateIndex] / (mpeg1 ? 1 : version == 2 ? 2 : 4);
        const int kbps = kBitrates[mpeg1 ? 0 : 1][bitrate];
        // For MPEG-1 at 128 kbit/s and 44100 Hz this is 144 * 128000 / 44100 = 417 bytes, or 418
        // with padding. Such a frame holds 1152 samples, about 0.026 s.
        const size_t length = static_cast<size_t>((mpeg1 ? 144 : 72) * kbps * 1000 / rate + padding);
        seconds += (mpeg1 ? 1152.0 : 576.0) / rate;
        at += length;
    }
    return seconds;
}

TEST(AssetgenPack, SoundsAreMp3OfTheirKind) {
    int sounds = 0;
    for (const Listed& l : listing()) {
        if (!endsWith(l.name, ".mp3"))
            continue;
        const double seconds = mp3Seconds(readBytes(packDir() / l.name));
        ASSERT_GT(seconds, 0) << l.name << " is not a clean MP3 stream";
        // The kind is read from the name, and the least length follows from it. A new spoken sound
        // with another prefix would get only the weak 0.05 s bound.
        if (l.name.rfind("music_", 0) == 0) {
            EXPECT_GT(seconds, 10) << l.name;
        } else if (l.name.rfind("say_", 0) == 0 || l.name.rfind("Ghost_Count_", 0) == 0 ||
                   l.name == "gogogo_0.mp3") {
            EXPECT_GT(seconds, 0.25) << l.name << " is too short to be speech";
        } else {
            EXPECT_GT(seconds, 0.05) << l.name;
        }
        EXPECT_LT(seconds, 60) << l.name;
        ++sounds;
    }
    // Keeps the test from passing when the listing has lost its sounds.
    EXPECT_GE(sounds, 50);
}

} // namespace
