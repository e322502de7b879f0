/*
 * Checks labels that draw text from a TrueType font, from a bitmap font description and from a row
 * of fixed cells in one image. Each test creates a label and compares its measured size with
 * worked-out numbers. The drawing tests then add it to scene_, call step() to render a frame and
 * read pixels or draw counts back. Text, colour and position therefore have to be set before
 * step() to show in the frame that is read.
 */
#include "../assets/TempAssets.h"
#include "GlTest.h"

#include "engine/render/TrueTypeFont.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/LabelTTF.h"

#include <filesystem>

namespace {

using namespace eng;
using testgl::pixelAt;

using Labels = GlSceneTest;

// How many pixels of a region differ from black.
int litPixels(const Image& frame, Rect region) {
    int lit = 0;
    for (int y = static_cast<int>(region.minY()); y < static_cast<int>(region.maxY()); ++y)
        for (int x = static_cast<int>(region.minX()); x < static_cast<int>(region.maxX()); ++x) {
            const Color4B c = pixelAt(frame, x, y);
            // The bitwise or is never smaller than the largest channel, so a pixel with one
            // channel over 40 counts. Dim mixes can count too: 32 and 16 give 48.
            lit += (c.r | c.g | c.b) > 40 ? 1 : 0;
        }
    return lit;
}

TEST(TrueType, ArialResolvesToAFontWithChinese) {
    const std::string path = TrueTypeFont::resolveFontFile("Arial");
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(std::filesystem::exists(path));
    auto font = TrueTypeFont::open("Arial", 20);
    // Asserted rather than expected, because the loop below dereferences the font.
    ASSERT_NE(font, nullptr);
    // Chinese, a digit and a Latin letter are mixed, so a font that covers only one of these
    // scripts fails.
    for (char32_t cp : {U'狙', U'击', U'钞', U'票', U'0', U'A'})
        EXPECT_TRUE(font->hasGlyph(cp)) << static_cast<unsigned>(cp);
}

TEST_F(Labels, TrueTypeTextWrapsChineseToTheBoxWidth) {
    // 19-point glyphs of a square CJK font are 19 wide: five fit in 100.
    LabelTTF* label =
        LabelTTF::create("历史最高当前得分成功领取钞票", "Arial", 19, {100, 0}, TextAlignment::Left);
    // Fourteen characters split 5, 5 and 4: five take 95 and a sixth would reach 114. The assert
    // also guards the indexing below.
    ASSERT_EQ(label->lines().size(), 3u);
    EXPECT_EQ(label->lines()[0], "历史最高当");
    EXPECT_EQ(label->lines()[1], "前得分成功");
    EXPECT_EQ(label->lines()[2], "领取钞票");
    // The width is that of the box, not the 95 of the longest line.
    EXPECT_EQ(label->contentSize().width, 100);
    auto font = TrueTypeFont::open("Arial", 19);
    // The box height of 0 leaves the height free, so it grows to three line heights. The font is
    // opened again at the same size to learn that height.
    EXPECT_EQ(label->contentSize().height, 3 * font->lineHeight());
    EXPECT_EQ(label->anchorPoint(), (Vec2{0.5f, 0.5f}));
}

TEST_F(Labels, TrueTypeTextDrawsInItsColourAndChangesText) {
    LabelTTF* label = LabelTTF::create("狙击", "Arial", 40);
    label->setColor({255, 0, 0});
    label->setPosition(400, 240);
    scene_->addChild(label);
    step();
    // The label is anchored at its centre, so half its size is taken off the position to get the
    // lower-left corner.
    const Rect box{400 - label->contentSize().width / 2, 240 - label->contentSize().height / 2,
                   label->contentSize().width, label->contentSize().height};
    Image frame = testgl::readFrame();
    const int before = litPixels(frame, box);
    // A loose lower bound, since the exact number of lit pixels depends on the font that was
    // found.
    EXPECT_GT(before, 100);
    int red = 0;
    for (int x = static_cast<int>(box.minX()); x < static_cast<int>(box.maxX()); ++x)
        for (int y = static_cast<int>(box.minY()); y < static_cast<int>(box.maxY()); ++y)
            red += pixelAt(frame, x, y).r > 200 && pixelAt(frame, x, y).g < 30 ? 1 : 0;
    EXPECT_GT(red, 50);
    const float oneWidth = label->contentSize().width;
    label->setString("狙击手狙击手");
    EXPECT_EQ(label->string(), "狙击手狙击手");
    // Six characters against two make three times the width; the 2 leaves room for rounding.
    EXPECT_NEAR(label->contentSize().width, 3 * oneWidth, 2);
    EXPECT_TRUE(MissingAssets::instance().names().empty());
}

class BitmapLabels : public GlSceneTest {
protected:
    void SetUp() override {
        GlSceneTest::SetUp();
        // Glyphs '1' and '2', 8 x 16 each, on one 16 x 16 white page.
        assets_.writePng("digits.png", filledImage(16, 16, {255, 255, 255, 255}));
        // The advances 9, 10 and 5 differ from the glyph widths, so adding up widths instead would
        // give other totals. The space has an empty box and takes room only through its advance.
        assets_.writeText("digits.fnt",
                          "info face=\"digits\" size=16\n"
                          "common lineHeight=20 base=16 scaleW=16 scaleH=16 pages=1\n"
                          "page id=0 file=\"digits.png\"\n"
                          "chars count=3\n"
                          "char id=49 x=0 y=0 width=8 height=16 xoffset=0 yoffset=2 xadvance=9 page=0\n"
                          "char id=50 x=8 y=0 width=8 height=16 xoffset=1 yoffset=2 xadvance=10\n"
                          "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=5\n");
    }
    TempAssets assets_;
};

TEST_F(BitmapLabels, LaysOutGlyphsByTheirAdvances) {
    LabelBMFont* label = LabelBMFont::create("12 21", "digits.fnt");
    // Five characters but four glyphs: the space adds width without a picture.
    EXPECT_EQ(label->glyphCount(), 4u);
    // The last glyph counts with its full advance too, and the height is the font's lineHeight of
    // 20.
    EXPECT_EQ(label->contentSize(), (Size{9 + 10 + 5 + 10 + 9, 20}));
    label->setString("1\n2");
    EXPECT_EQ(label->lineCount(), 2u);
    // The width is that of the widest line, the larger of 9 and 10, and two lines of 20 make 40.
    EXPECT_EQ(label->contentSize(), (Size{10, 40}));
}

TEST_F(BitmapLabels, DrawsOnePageInOneCallAndSkipsUnknownCharacters) {
    LabelBMFont* label = LabelBMFont::create("1x2", "digits.fnt");
    // Anchoring at the top left makes y 300 the top of the line, which reaches down to 280.
    label->setAnchorPoint({0, 1});
    label->setPosition(100, 300);
    label->setColor({0, 255, 0});
    scene_->addChild(label);
    step();
    EXPECT_EQ(lastStats().drawCalls, 1u);
    // Three characters give two quads, because 'x' has no entry in the font.
    EXPECT_EQ(lastStats().quads, 2u);
    const Image frame = testgl::readFrame();
    // '1' covers x 100..108 and, 2 below the line's top, y 282..298.
    EXPECT_TRUE(colorNear(pixelAt(frame, 104, 290), {0, 255, 0, 255}));
    // Height 299 lies in the gap that yoffset=2 leaves above the glyph, so the background shows.
    EXPECT_TRUE(colorNear(pixelAt(frame, 104, 299), {0, 0, 0, 255}));
    EXPECT_TRUE(MissingAssets::instance().names().empty());
}

TEST_F(BitmapLabels, AMissingFontIsRecordedAndDrawsNothing) {
    LabelBMFont* label = LabelBMFont::create("12", "nofont.fnt");
    // Creation gives a label even when the font file is absent, so callers get an empty node
    // instead of null.
    ASSERT_NE(label, nullptr);
    scene_->addChild(label);
    step();
    EXPECT_EQ(lastStats().quads, 0u);
    EXPECT_EQ(MissingAssets::instance().names(), (std::vector<std::string>{"nofont.fnt"}));
}

TEST_F(Labels, CharacterMapCutsCellsFromTheStartCharacter) {
    TempAssets assets;
    // Three 2 x 2 cells in a row: red '0', green '1', blue '2'.
    Image map = filledImage(6, 2, {255, 0, 0, 255});
    // Columns 2 to 5 are repainted, 2 and 3 green and 4 and 5 blue; columns 0 and 1 keep the red
    // fill.
    for (int y = 0; y < 2; ++y)
        for (int x = 2; x < 6; ++x) {
            uint8_t* p = map.pixel(x, y);
            p[0] = 0;
            p[1] = x < 4 ? 255 : 0;
            p[2] = x < 4 ? 0 : 255;
        }
    assets.writePng("digits.png", map);
    LabelAtlas* label = LabelAtlas::create("2109", "digits.png", 2, 2, '0');
    // Four characters of width 2 make 8: '9' keeps its place in the line although it has no cell.
    EXPECT_EQ(label->contentSize(), (Size{8, 2}));
    // Unsmoothed sampling keeps neighbouring cells from blending when they are enlarged 20 times.
    label->texture()->setAliasTexParameters();
    label->setAnchorPoint({0, 0});
    // Each cell becomes 40 pixels wide, so x 20, 60, 100 and 140 fall in the middle of the four
    // characters.
    label->setScale(20);
    scene_->addChild(label);
    step();
    const Image frame = testgl::readFrame();
    EXPECT_TRUE(colorNear(pixelAt(frame, 20, 20), {0, 0, 255, 255}));
    EXPECT_TRUE(colorNear(pixelAt(frame, 60, 20), {0, 255, 0, 255}));
    EXPECT_TRUE(colorNear(pixelAt(frame, 100, 20), {255, 0, 0, 255}));
    EXPECT_TRUE(colorNear(pixelAt(frame, 140, 20), {0, 0, 0, 255})); // '9' is past the map
    label->setString("1");
    EXPECT_EQ(label->contentSize(), (Size{2, 2}));
}

} // namespace
