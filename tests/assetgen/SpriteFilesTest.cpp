// The soldiers and the hostage as sprite files: they parse (with an independent reader and
// with the game's own), hold the actions the battle plays, and every frame's collision boxes
// (box 0 the head) lie inside the frame and over what the frame draws.
#include "tests/assetgen/PackFixture.h"
#include "tests/assetgen/SpxReader.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "game/spx/SPX_Data.h"
#include "game/spx/SPX_Sprite.h"

#include <gtest/gtest.h>

namespace {

using namespace packtest;

// One test parameter: the number in the names of the figure's files, and how many actions its
// sprite must hold. Eight actions make two postures.
struct Figure {
    int number;
    size_t actions; // four per posture
};

// Each test below runs once for every Figure listed at the end, and reads the files of that figure
// afresh through these helpers.
class AssetgenSprites : public testing::TestWithParam<Figure> {
protected:
    // Releases what a test left in the autorelease pool, so that no such object lives on into the
    // next test.
    void TearDown() override { eng::AutoreleasePool::current().drain(); }

    std::string base() const { return "npc" + std::to_string(GetParam().number); }
    spxcheck::File file() const {
        std::string error;
        const std::optional<spxcheck::File> f =
            spxcheck::parse(readBytes(packDir() / (base() + ".sprite")), &error);
        // ASSERT cannot be used in a function that returns a value. The failure is recorded here
        // and an empty File is handed back, so the caller never dereferences an empty optional.
        EXPECT_TRUE(f) << base() << ": " << error;
        return f.value_or(spxcheck::File{});
    }
    eng::Image sheet() const {
        const std::optional<eng::Image> image = eng::decodeImage(readBytes(packDir() / (base() + ".png")));
        EXPECT_TRUE(image) << base() << ".png";
        return image.value_or(eng::Image{});
    }
};

// Shared edges count as inside, so a box may be as large as the frame around it.
bool inside(const spxcheck::Box& inner, const spxcheck::Box& outer) {
    return inner.x1 >= outer.x1 && inner.y1 >= outer.y1 && inner.x2 <= outer.x2 && inner.y2 <= outer.y2;
}

TEST_P(AssetgenSprites, HoldTheActionsTheBattlePlays) {
    const spxcheck::File f = file();
    EXPECT_GE(f.version, 10);
    EXPECT_LE(f.version, 12);
    ASSERT_EQ(f.bitmapIds.size(), 1u) << "one bitmap, so the image is " << base() << ".png";
    ASSERT_EQ(f.actions.size(), GetParam().actions);
    for (const spxcheck::Action& a : f.actions) {
        EXPECT_FALSE(a.name.empty());
        EXPECT_TRUE(a.hasDelays) << a.name;
        // Besides demanding movement, this makes sure that items.back() below has an element to
        // return.
        ASSERT_GE(a.items.size(), 2u) << a.name << " does not animate";
        for (const spxcheck::Item& item : a.items) {
            // ASSERT for both ends of the range, because the number is used as an index into the
            // frames a few lines on.
            ASSERT_GE(item.frame, 0) << a.name;
            ASSERT_LT(item.frame, static_cast<int>(f.frames.size())) << a.name;
            EXPECT_GT(item.delay, 0) << a.name;
            EXPECT_TRUE(inside(f.frames[static_cast<size_t>(item.frame)].bounds, a.bounds)) << a.name;
        }
    }
    // The die actions end lying down: the held last frame is wider than it is tall.
    for (size_t die = 2; die < f.actions.size(); die += 4) {
        // The die action is the third of each four, so this visits actions 2 and 6 of a figure
        // with eight, and action 2 of one with four.
        const spxcheck::Box& last = f.frames[static_cast<size_t>(f.actions[die].items.back().frame)].bounds;
        EXPECT_GT(last.x2 - last.x1, last.y2 - last.y1) << f.actions[die].name;
    }
}

TEST_P(AssetgenSprites, TilesComeFromTheBitmap) {
    const spxcheck::File f = file();
    const eng::Image image = sheet();
    ASSERT_EQ(f.tileSets.size(), 1u);
    EXPECT_EQ(f.tileSetBitmaps[0], f.bitmapIds[0]);
    for (const spxcheck::Tile& t : f.tileSets[0]) {
        EXPECT_GE(t.x1, 0);
        EXPECT_GE(t.y1, 0);
        // The right and bottom edges are exclusive, so they may equal the image size; the strict
        // comparisons below refuse empty tiles.
        EXPECT_LE(t.x2, image.width);
        EXPECT_LE(t.y2, image.height);
        EXPECT_LT(t.x1, t.x2);
        EXPECT_LT(t.y1, t.y2);
    }
    for (const spxcheck::Frame& fr : f.frames)
        for (const spxcheck::Element& e : fr.elements) {
            EXPECT_EQ(e.tileSet, 0);
            EXPECT_LT(e.tile, static_cast<int>(f.tileSets[0].size()));
            EXPECT_LE(e.transform, 7);
        }
}

// Box 0 is the head, above the body boxes; up to four boxes, each inside the frame and mostly
// over pixels the frame draws.
TEST_P(AssetgenSprites, CollisionBoxesMatchWhatIsDrawn) {
    const spxcheck::File f = file();
    const eng::Image image = sheet();
    for (size_t k = 0; k < f.frames.size(); ++k) {
        const spxcheck::Frame& fr = f.frames[k];
        ASSERT_GE(fr.boxes.size(), 2u) << "frame " << k;
        ASSERT_LE(fr.boxes.size(), 4u) << "frame " << k;
        const int w = fr.bounds.x2 - fr.bounds.x1, h = fr.bounds.y2 - fr.bounds.y1;
        // Draws the frame into an image of the size of its bounds, with their top left corner at
        // pixel 0, 0. The lookups below therefore subtract that corner: with bounds starting at x
        // -20, a box column at -15 reads pixel column 5.
        const eng::Image drawn = spxcheck::render(f, fr, image, fr.bounds.x1, fr.bounds.y1, w, h);
        // In a lying figure the head is beside the body and not above it, so the height comparison
        // is skipped.
        const bool lying = w > h;
        for (size_t b = 0; b < fr.boxes.size(); ++b) {
            const spxcheck::Box& box = fr.boxes[b];
            EXPECT_LT(box.x1, box.x2);
            EXPECT_LT(box.y1, box.y2);
            EXPECT_TRUE(inside(box, fr.bounds)) << "frame " << k << " box " << b;
            int opaque = 0, area = 0;
            for (int y = box.y1; y < box.y2; ++y)
                for (int x = box.x1; x < box.x2; ++x) {
                    ++area;
                    opaque += drawn.pixel(x - fr.bounds.x1, y - fr.bounds.y1)[3] > 100;
                }
            // More than half of the box must be drawn: a box of 10 by 10 needs at least 51 pixels
            // with alpha above 100.
            EXPECT_GT(opaque * 2, area) << "frame " << k << " box " << b << " lies mostly over nothing";
            if (b > 0 && !lying) {
                // Rows run downwards here, so the smaller y1 is the higher box; level tops are
                // allowed.
                EXPECT_LE(fr.boxes[0].y1, box.y1) << "frame " << k << ": the head is not above box " << b;
            }
        }
    }
}

// The game's own reader loads the file, and its sprite plays every action to the end: the
// die actions hold on their last frame, the others loop.
TEST_P(AssetgenSprites, TheGameLoadsAndPlaysEveryAction) {
    const std::vector<uint8_t> bytes = readBytes(packDir() / (base() + ".sprite"));
    eng::RefPtr<SPX_Data> data = SPX_Data::create();
    ASSERT_EQ(data->ReadBuffer(bytes.data(), static_cast<int>(bytes.size())), SPX_OK);
    eng::RefPtr<SPX_Sprite> sprite = SPX_Sprite::create();
    ASSERT_TRUE(sprite->InitSprite(data.get()));
    ASSERT_EQ(sprite->GetActionCount(), static_cast<int>(GetParam().actions));
    for (int action = 0; action < sprite->GetActionCount(); ++action) {
        sprite->SetAction(action, true);
        // The same grouping by four as above: the third action of each posture is the one that
        // must stop at its end.
        const bool dies = action % 4 == 2;
        if (dies)
            sprite->setOnlyPlay();
        const int length = sprite->GetSequenceCount();
        // Steps three times more than the sequence is long, to go past its end. With a length of 5
        // there are 8 steps: a looping action stands at index 3, a die action still at 4.
        for (int step = 0; step < length + 3; ++step) {
            ASSERT_GT(sprite->GetFrameCollideCount(), 0) << "action " << action;
            for (int b = 0; b < sprite->GetFrameCollideCount(); ++b) {
                const eng::Rect r = sprite->GetFrameCollideFromIndex(b);
                EXPECT_GT(r.size.width, 0);
                EXPECT_GT(r.size.height, 0);
                // Heights grow upwards here, unlike in the file's boxes, and a box may reach at
                // most 2 units below the feet.
                EXPECT_GE(r.origin.y, -2) << "boxes stand on or above the figure's feet";
            }
            sprite->NextFrame();
        }
        if (dies) {
            EXPECT_TRUE(sprite->IsPlayEnd()) << "action " << action;
            EXPECT_EQ(sprite->GetSequenceIndex(), length - 1) << "action " << action;
        } else {
            // After length + 3 steps the full round cancels out, leaving 3 modulo the length; a
            // sequence of 2 ends at index 1.
            EXPECT_EQ(sprite->GetSequenceIndex(), 3 % length) << "action " << action << " loops";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Figures, AssetgenSprites,
                         testing::Values(Figure{1, 8}, Figure{2, 8}, Figure{3, 8}, Figure{4, 4}),
                         [](const testing::TestParamInfo<Figure>& info) {
                             // Names the test instances npc1 to npc4 instead of by position, so a
                             // failure shows which sprite file to look at.
                             return "npc" + std::to_string(info.param.number);
                         });

} // namespace
