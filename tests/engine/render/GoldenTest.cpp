// Engine test scenes rendered headless and compared with their committed pictures.
#include "Golden.h"
#include "../assets/TempAssets.h"
#include "GlTest.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/MenuItemToggle.h"
#include "engine/scene/MotionStreak.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"

#include <cmath>

namespace {

using namespace eng;

// Here y counts rows from the top of the picture, unlike the scene's y, which counts from the
// bottom.
void setPixel(Image& image, int x, int y, Color4B c) {
    uint8_t* p = image.pixel(x, y);
    p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
}

// A 64 x 64 badge: a diagonal colour gradient in a soft-edged disc, transparent outside.
Image badge(Color4B from, Color4B to) {
    Image image = filledImage(64, 64, {0, 0, 0, 0});
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Runs from 0 at the top-left pixel to 1 at the bottom-right, where x + y = 63 + 63 =
            // 126.
            const float t = static_cast<float>(x + y) / 126.0f;
            // Distance from the centre of the picture, which lies between pixels 31 and 32 on both
            // axes.
            const float d = std::hypot(x - 31.5f, y - 31.5f);
            // Opaque up to 29 pixels from the centre, then down to 0 at 30: at a distance of 29.5
            // alpha is 0.5, stored as 127.
            const float alpha = std::clamp(30.0f - d, 0.0f, 1.0f);
            // The difference is taken in int, so a channel may fall as well as rise. Halfway from
            // 80 to 230 gives 155.
            auto mix = [t](int a, int b) { return static_cast<uint8_t>(a + (b - a) * t); };
            setPixel(
                image, x, y,
                {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), static_cast<uint8_t>(255 * alpha)});
        }
    return image;
}

// Ten 16 x 24 digit cells: each cell a bar chart of its digit, so each digit looks different.
Image digitStrip() {
    Image image = filledImage(160, 24, {0, 0, 0, 0});
    for (int d = 0; d < 10; ++d)
        for (int y = 0; y < 24; ++y)
            for (int x = 2; x < 14; ++x)
                if (23 - y <= 2 + 2 * d)
                    setPixel(image, d * 16 + x, y, {255, 255, 255, 255});
    return image;
}

// Writes the pictures that the scenes load by name and lays a dark background under everything a
// test adds.
class EngineGolden : public GlSceneTest {
protected:
    void SetUp() override {
        // Has to come first: it creates scene_, which the background is added to, and clears the
        // caches before any picture is loaded.
        GlSceneTest::SetUp();
        assets_.writePng("badge_a.png", badge({255, 80, 0, 255}, {255, 230, 0, 255}));
        assets_.writePng("badge_b.png", badge({0, 120, 255, 255}, {0, 255, 160, 255}));
        assets_.writePng("digits.png", digitStrip());
        scene_->addChild(LayerColor::create({30, 40, 60, 255}));
    }
    // A member, so the picture files are there for the whole test body and not just during SetUp.
    TempAssets assets_;
};

TEST_F(EngineGolden, SpritesLayersAndBatches) {
    LayerColor* panel = LayerColor::create({255, 255, 255, 90}, 300, 200);
    panel->setPosition(460, 240);
    scene_->addChild(panel);
    SpriteBatchNode* batch = SpriteBatchNode::create("badge_a.png");
    for (int i = 0; i < 8; ++i) {
        // The children use the batch's own texture, which lets all eight go out as one run.
        Sprite* s = Sprite::createWithTexture(batch->texture());
        // Each value varies with i, so one batch covers a range of transforms: the last sprite is
        // at x 410, at scale 1.2, turned by 140 degrees and at opacity 80.
        s->setPosition(60 + 50.0f * i, 400);
        s->setScale(0.5f + 0.1f * i);
        s->setRotation(20.0f * i);
        s->setOpacity(static_cast<uint8_t>(255 - 25 * i));
        batch->addChild(s);
    }
    scene_->addChild(batch);
    Sprite* flipped = Sprite::create("badge_b.png");
    flipped->setFlipX(true);
    flipped->setPosition(120, 200);
    flipped->setScale(2);
    scene_->addChild(flipped);
    Sprite* tinted = Sprite::create("badge_b.png");
    tinted->setColor({255, 100, 100});
    tinted->setPosition(560, 300);
    scene_->addChild(tinted);
    Sprite* cropped = Sprite::create("badge_a.png", {0, 0, 64, 20}); // a bar cut from the top
    // Anchored at its corner, so scaling by 3 widens it to the right only: it covers x 480..672
    // and y 160..180.
    cropped->setAnchorPoint({0, 0});
    cropped->setPosition(480, 160);
    cropped->setScaleX(3);
    // Uses badge_a like the batch, but the badge_b sprites are drawn in between, so it needs a run
    // of its own.
    scene_->addChild(cropped);
    step();
    // The two colour layers share a run, as do the two sprites of badge_b: four runs in all.
    EXPECT_EQ(lastStats().drawCalls, 4u);
    expectMatchesGolden("sprites_layers_batches", testgl::readFrame());
}

TEST_F(EngineGolden, Labels) {
    // Describes the strip as a bitmap font with just the digits 0 to 3 and a space, which are the
    // characters the score below uses. Each digit is 16 wide but advances 17, and the space draws
    // nothing and advances 10, so "3210 0123" spans 8 x 17 + 10 = 146.
    assets_.writeText(
        "digits.fnt",
        "common lineHeight=26 base=24 scaleW=160 scaleH=24 pages=1\npage id=0 file=\"digits.png\"\n"
        "char id=48 x=0 y=0 width=16 height=24 xoffset=0 yoffset=1 xadvance=17\n"
        "char id=49 x=16 y=0 width=16 height=24 xoffset=0 yoffset=1 xadvance=17\n"
        "char id=50 x=32 y=0 width=16 height=24 xoffset=0 yoffset=1 xadvance=17\n"
        "char id=51 x=48 y=0 width=16 height=24 xoffset=0 yoffset=1 xadvance=17\n"
        "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=10\n");
    // A width of 260 makes the text wrap, and the mix of Chinese and Latin covers line breaks with
    // and without spaces.
    LabelTTF* wrapped = LabelTTF::create("历史最高：当前得分，成功领取钞票一万 Sniper ready", "Arial", 24,
                                         {260, 0}, TextAlignment::Left);
    wrapped->setPosition(200, 330);
    scene_->addChild(wrapped);
    LabelTTF* title = LabelTTF::create("狙击手", "Arial", 48);
    title->setColor({255, 220, 80});
    title->setPosition(600, 400);
    scene_->addChild(title);
    LabelBMFont* score = LabelBMFont::create("3210 0123", "digits.fnt");
    score->setAnchorPoint({0, 1});
    score->setPosition(450, 250);
    score->setColor({120, 255, 120});
    scene_->addChild(score);
    // Needs no font file: the strip is cut into 16 x 24 cells, the first standing for '0', so '9'
    // is the cell at x 144.
    LabelAtlas* counter = LabelAtlas::create("9876543210", "digits.png", 16, 24, '0');
    counter->setPosition(600, 120);
    counter->setScale(1.5f);
    scene_->addChild(counter);
    step();
    // Checked before the comparison, so an asset that failed to load is reported by name and not
    // just as a picture that differs.
    EXPECT_TRUE(MissingAssets::instance().names().empty());
    // Allows more stray pixels than the default 0.002, since this picture is mostly text.
    expectMatchesGolden("labels", testgl::readFrame(), 3, 0.005);
}

TEST_F(EngineGolden, MenuAndMotionStreak) {
    MenuItemImage* button = MenuItemImage::create("badge_a.png", "badge_b.png");
    button->setPosition(200, 240);
    MenuItemToggle* toggle = MenuItemToggle::create(
        {MenuItemImage::create("badge_b.png", ""), MenuItemImage::create("badge_a.png", "")});
    toggle->setPosition(400, 240);
    toggle->setScale(1.5f);
    Menu* menu = Menu::create({button, toggle});
    scene_->addChild(menu);
    // A full tap on the toggle, down and up at its centre, so that it is drawn in its switched
    // state.
    Director::instance().touchDispatcher().touchesBegan({{1, {400, 240}}});
    Director::instance().touchDispatcher().touchesEnded({{1, {400, 240}}});
    Director::instance().touchDispatcher().touchesBegan({{1, {200, 240}}}); // held: shows selected
    MotionStreak* streak = MotionStreak::create(0.5f, 3, 12, {255, 255, 0}, "badge_a.png");
    streak->setPosition(520, 100);
    scene_->addChild(streak);
    // 20 steps take 0.33 s, less than the streak's 0.5 s, so the picture holds the whole trail
    // from its first point, partly faded towards the old end. The path runs from x 520 to 748 and
    // swings 120 about y 200.
    for (int i = 0; i < 20; ++i) {
        streak->setPosition(520 + 12.0f * i, 100 + 120 * std::sin(i * 0.3f) + 100);
        step();
    }
    expectMatchesGolden("menu_streak", testgl::readFrame());
    // Ends the press that was held for the picture, so no touch is left open when the fixture
    // resets the Director.
    Director::instance().touchDispatcher().touchesCancelled({{1, {200, 240}}});
}

} // namespace
