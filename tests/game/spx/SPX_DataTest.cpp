/*
 * Checks how the sprite parser turns a byte buffer into bitmaps, tile sets, frames and actions,
 * and which code it returns when the bytes are wrong. Most tests take the sample figure from the
 * builder, change a field or some encoded bytes, and parse the result into a new object through
 * Parse. Tile sets name their bitmap by id, which the parser resolves to an index, so a missing
 * bitmap fails the load, while bad indices in frames and sequences are let through. The last tests
 * cover lookup by name or id, image names and reading from disk.
 */
#include "game/spx/SPX_Data.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/files/FileUtils.h"
#include "tests/game/spx/SpxFileBuilder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace spxtest;

namespace {

class SPX_DataTest : public ::testing::Test {
protected:
    // Drains the pool after each test, so that objects left in it do not live on into the next
    // one.
    void TearDown() override { eng::AutoreleasePool::current().drain(); }

    // Parses `bytes` into a fresh object and returns the result code.
    int Parse(const std::vector<uint8_t>& bytes) {
        data = SPX_Data::create();
        // data() of an empty vector may be null. Passing the address of a real byte with length 0
        // makes the case about the length alone.
        const uint8_t empty = 0;
        return data->ReadBuffer(bytes.empty() ? &empty : bytes.data(), int(bytes.size()));
    }
    int Parse(const SpriteFile& file) { return Parse(file.Encode()); }

    eng::RefPtr<SPX_Data> data;
};

TEST_F(SPX_DataTest, LoadsEveryRecordAsStored) {
    SpriteFile f = SampleFigure();
    // Id 3 occurs twice on purpose, and id 5 sits at index 1, so ids and indices cannot be mixed
    // up unnoticed.
    f.bitmaps = {{3, -2, 300}, {5, 0, 0}, {3, 9, 9}};
    // The first set has mode 2, a list of tiles given by their edges; the second has mode 1, a
    // grid described by four numbers and no tile records.
    f.tileSets = {{2, 3, {}, {{0, 10, 20, 40}, {-4, -6, 4, 6}}}, {1, 5, {16, 16, 4, 3}, {}}};
    f.frames[0].value = -123456789;
    f.frames[0].bounds = {0, 10, 20, 40};
    // In order: type, value, tile set, tile, transform, x and y. The negative tile index and the
    // large coordinates show that signs and 16-bit limits survive the load.
    f.frames[0].elements = {{1, 77, 1, -2, 5, -300, 32767}};
    f.frames[0].boxes = {{0, 10, 20, 40}};
    ASSERT_EQ(Parse(f), SPX_OK);

    ASSERT_EQ(data->bitmaps.size(), 3u);
    EXPECT_EQ(data->bitmaps[0].id, 3);
    EXPECT_EQ(data->bitmaps[0].extraA, -2);
    EXPECT_EQ(data->bitmaps[0].extraB, 300);
    // Parsing alone loads no image.
    EXPECT_EQ(data->bitmaps[0].texture, nullptr);

    ASSERT_EQ(data->tileSets.size(), 2u);
    const SPX_TileSet& list = data->tileSets[0];
    EXPECT_EQ(list.mode, SPX_TILESET_LIST);
    EXPECT_EQ(list.bitmapIndex, 0) << "a bitmap id that occurs twice resolves to the first";
    EXPECT_EQ(list.tileCount, 2);
    ASSERT_EQ(list.tiles.size(), 2u);
    // Rectangles are stored as edges and kept as origin and size: edges 10 and 40 give a height of
    // 30, and -4 to 4 a width of 8.
    EXPECT_EQ(list.tiles[0].rect, eng::Rect(0, 10, 20, 30));
    EXPECT_EQ(list.tiles[1].rect, eng::Rect(-4, -6, 8, 12));
    const SPX_TileSet& grid = data->tileSets[1];
    EXPECT_EQ(grid.mode, SPX_TILESET_GRID);
    EXPECT_EQ(grid.bitmapIndex, 1);
    EXPECT_EQ(grid.gridParam1, 16);
    EXPECT_EQ(grid.gridParam4, 3);
    // A grid has no tile records, so its count is the product of the last two numbers, 4 x 3.
    EXPECT_EQ(grid.tileCount, 12);
    EXPECT_TRUE(grid.tiles.empty());

    ASSERT_EQ(data->frames.size(), 3u);
    const SPX_Frame& frame = data->frames[0];
    EXPECT_EQ(frame.value, -123456789);
    EXPECT_EQ(frame.bounds, eng::Rect(0, 10, 20, 30));
    // A collision box keeps the left edge and the larger y as its origin.
    ASSERT_EQ(frame.collideCount, 1);
    EXPECT_EQ(frame.collides[0], eng::Rect(0, 40, 20, 30));
    ASSERT_EQ(frame.elements.size(), 1u);
    const auto* element = dynamic_cast<const SPX_TileElement*>(frame.elements[0].get());
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->value, 77);
    EXPECT_EQ(element->tileSetIndex, 1);
    EXPECT_EQ(element->tileIndex, -2);
    EXPECT_EQ(element->transform, 5);
    EXPECT_EQ(element->x, -300.0f);
    EXPECT_EQ(element->y, 32767.0f);
    EXPECT_TRUE(data->frames[2].elements.empty());
    EXPECT_EQ(data->frames[2].collideCount, 0);

    ASSERT_EQ(data->actions.size(), 2u);
    EXPECT_STREQ(data->actions[1].name, "fire");
    EXPECT_EQ(data->actions[1].bounds, eng::Rect(-12, -42, 24, 42));
    ASSERT_EQ(data->actions[1].sequence.size(), 3u);
    EXPECT_EQ(data->actions[1].sequence[0].frameIndex, 2);
    EXPECT_EQ(data->actions[1].sequence[0].delay, 50);
}

TEST_F(SPX_DataTest, HeaderNeedsTheMagicAndAVersionFromTenToTwelve) {
    struct Case {
        uint32_t magic;
        int version;
        int expected;
    };
    // Versions 9 and 13 are the nearest ones outside the range. The last magic has the right bytes
    // in reverse order, which shows that the byte order of the file matters.
    const Case cases[] = {
        {0x53505833, 9, SPX_ERROR_BAD_HEADER},
        {0x53505833, 10, SPX_OK},
        {0x53505833, 11, SPX_OK},
        {0x53505833, 12, SPX_OK},
        {0x53505833, 13, SPX_ERROR_BAD_HEADER},
        {0x53505832, 10, SPX_ERROR_BAD_HEADER},
        {0x33585053, 10, SPX_ERROR_BAD_HEADER},
    };
    for (const Case& c : cases) {
        SpriteFile f = SampleFigure();
        f.magic = c.magic;
        f.version = c.version;
        EXPECT_EQ(Parse(f), c.expected) << std::hex << c.magic << " v" << std::dec << c.version;
        if (c.expected == SPX_OK) {
            EXPECT_EQ(data->frames.size(), 3u);
        }
    }
    // Four wrong bytes are enough to tell a foreign file.
    EXPECT_EQ(Parse(std::vector<uint8_t>{'P', 'N', 'G', ' '}), SPX_ERROR_BAD_HEADER);
}

TEST_F(SPX_DataTest, EveryTruncationFailsWithReadError) {
    const std::vector<uint8_t> whole = SampleFigure().Encode();
    // The cuts run from an empty buffer to one byte short. With the right magic, even a cut inside
    // the header is a read error and not a bad header.
    for (size_t length = 0; length < whole.size(); ++length) {
        const std::vector<uint8_t> cut(whole.begin(), whole.begin() + std::ptrdiff_t(length));
        ASSERT_EQ(Parse(cut), SPX_ERROR_READ) << "cut at " << length << " of " << whole.size();
        // A failed load must not leave half-read frames or actions behind.
        EXPECT_TRUE(data->frames.empty() && data->actions.empty());
    }
    std::vector<uint8_t> longer = whole;
    longer.insert(longer.end(), {1, 2, 3});
    EXPECT_EQ(Parse(longer), SPX_OK) << "trailing bytes are ignored";
}

TEST_F(SPX_DataTest, MalformedRecordsGiveTheirCodes) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, as the lambdas below capture nothing. Each one
        // changes a fresh sample, so the cases do not affect one another.
        void (*mutate)(SpriteFile&);
        int expected;
    };
    // Tile set modes 1 and 2 and element type 1 are accepted; the values on either side of them
    // are not.
    const Case cases[] = {
        {"tile set mode 0", [](SpriteFile& f) { f.tileSets[0].mode = 0; }, SPX_ERROR_BAD_RECORD},
        {"tile set mode 3", [](SpriteFile& f) { f.tileSets[0].mode = 3; }, SPX_ERROR_BAD_RECORD},
        {"tile set mode 255", [](SpriteFile& f) { f.tileSets[0].mode = 255; }, SPX_ERROR_BAD_RECORD},
        {"element type 0", [](SpriteFile& f) { f.frames[1].elements[0].type = 0; }, SPX_ERROR_BAD_RECORD},
        {"element type 2", [](SpriteFile& f) { f.frames[1].elements[0].type = 2; }, SPX_ERROR_BAD_RECORD},
        {"unknown bitmap id", [](SpriteFile& f) { f.tileSets[0].bitmapId = 1; }, SPX_ERROR_NO_BITMAP},
        {"no bitmaps at all", [](SpriteFile& f) { f.bitmaps.clear(); }, SPX_ERROR_NO_BITMAP},
        {"grid set without its bitmap",
         [](SpriteFile& f) {
             // Id 9 is not in the sample's bitmap table. A grid set needs its bitmap just as a
             // list set does.
             f.tileSets.push_back({1, 9, {1, 1, 1, 1}, {}});
         },
         SPX_ERROR_NO_BITMAP},
        // Out-of-range indices inside frames and sequences are the player's to skip.
        {"element indices outside the tables",
         [](SpriteFile& f) { f.frames[0].elements[0] = {1, 0, 40, -7, 200, 0, 0}; }, SPX_OK},
        {"sequence frame outside the table", [](SpriteFile& f) { f.actions[0].items[0].first = -300; },
         SPX_OK},
        {"no actions", [](SpriteFile& f) { f.actions.clear(); }, SPX_OK},
    };
    for (const Case& c : cases) {
        SpriteFile f = SampleFigure();
        c.mutate(f);
        EXPECT_EQ(Parse(f), c.expected) << c.what;
    }
}

TEST_F(SPX_DataTest, NegativeAndHugeCountsFailWithoutReadingPastTheData) {
    // Byte offsets of each count in the sample figure's encoding.
    const std::vector<uint8_t> whole = SampleFigure().Encode();
    // Four bytes of magic and one of version come first. Each offset then steps over a two-byte
    // count and the fields behind it, which gives 5, 13, 18, 36 and 50.
    const size_t bitmapCount = 5;
    const size_t tileSetCount = bitmapCount + 2 + 6;
    const size_t tileCount = tileSetCount + 2 + 1 + 2;
    const size_t frameCount = tileCount + 2 + 2 * 8;
    const size_t firstElementCount = frameCount + 2 + 4 + 8;
    // Counts are stored high byte first, so a small one shows in the second byte. These checks
    // stop the test if the sample or its encoding changes and the offsets no longer point at
    // counts.
    ASSERT_EQ(whole[tileSetCount + 1], 1);
    ASSERT_EQ(whole[tileCount + 1], 2);
    ASSERT_EQ(whole[frameCount + 1], 3);
    ASSERT_EQ(whole[firstElementCount + 1], 2);
    for (const size_t at : {bitmapCount, tileSetCount, tileCount, frameCount, firstElementCount}) {
        for (const int count : {-1, -32768, 32767}) {
            std::vector<uint8_t> bad = whole;
            // Overwrites both bytes of the count, high one first: -1 becomes FF FF, -32768 becomes
            // 80 00 and 32767 becomes 7F FF.
            bad[at] = uint8_t(count >> 8);
            bad[at + 1] = uint8_t(count);
            const int result = Parse(bad);
            EXPECT_NE(result, SPX_OK) << "count " << count << " at " << at;
            // With a huge positive count the parser takes later bytes for records and may meet a
            // bad one before the data ends, so just the failure is fixed. A negative count must be
            // a read error.
            if (count < 0) {
                EXPECT_EQ(result, SPX_ERROR_READ) << "count " << count << " at " << at;
            }
        }
    }
}

TEST_F(SPX_DataTest, ActionNamesFitTheirField) {
    struct Case {
        size_t length;
        size_t kept;
    };
    // The field holds 127 characters and the closing zero, so 127 is the longest name kept whole
    // and 128 loses its last character.
    const Case cases[] = {{0, 0}, {1, 1}, {127, 127}, {128, 127}, {255, 127}};
    for (const Case& c : cases) {
        SpriteFile f = SampleFigure();
        std::string name;
        // The letters run through the alphabet, so a copy that started at the wrong place would
        // differ from the expected prefix.
        for (size_t i = 0; i < c.length; ++i)
            name.push_back(char('a' + i % 26));
        f.actions[0].name = name;
        ASSERT_EQ(Parse(f), SPX_OK) << c.length;
        EXPECT_EQ(std::strlen(data->actions[0].name), c.kept);
        EXPECT_EQ(std::string(data->actions[0].name), name.substr(0, c.kept));
        // The rest of the record was read from the right place.
        EXPECT_EQ(data->actions[0].sequence.size(), 2u);
        EXPECT_STREQ(data->actions[1].name, "fire");
    }
}

TEST_F(SPX_DataTest, DelayFlagSetsTheSizeOfSequenceItems) {
    struct Case {
        int flag;
        size_t itemBytes;
        int firstDelay;
    };
    // Flag 1 alone adds a four-byte delay to the two-byte frame index. Other values, 2 and 255
    // included, mean no delay, which then reads as 0.
    const Case cases[] = {{1, 6, 100}, {0, 2, 0}, {2, 2, 0}, {255, 2, 0}};
    // The size of the sample without the first action's items. What an encoding has beyond it is
    // those two items, 12 bytes with delays and 4 without.
    const size_t baseSize = [] {
        SpriteFile f = SampleFigure();
        f.actions[0].items.clear();
        return f.Encode().size();
    }();
    for (const Case& c : cases) {
        SpriteFile f = SampleFigure();
        f.actions[0].delayFlag = c.flag;
        const auto bytes = f.Encode();
        EXPECT_EQ(bytes.size() - baseSize, 2 * c.itemBytes) << c.flag;
        ASSERT_EQ(Parse(bytes), SPX_OK) << c.flag;
        // The second item comes out right only if the first was read at its proper size. The same
        // holds for the next action, which keeps its own flag and delays.
        EXPECT_EQ(data->actions[0].sequence[1].frameIndex, 1);
        EXPECT_EQ(data->actions[0].sequence[0].delay, c.firstDelay);
        EXPECT_EQ(data->actions[1].sequence[2].delay, 50);
    }
    SpriteFile empty = SampleFigure();
    empty.actions[1].items.clear();
    ASSERT_EQ(Parse(empty), SPX_OK);
    EXPECT_TRUE(data->actions[1].sequence.empty());
}

TEST_F(SPX_DataTest, LooksUpActionsAndBitmaps) {
    SpriteFile f = SampleFigure();
    // A second action of the same name goes in at index 2, and the lookup must still return the
    // first, 0. Names must match in full and in case.
    f.actions.push_back({"stand", 0, {}, {{0, 0}}});
    f.bitmaps.push_back({9, 0, 0});
    ASSERT_EQ(Parse(f), SPX_OK);
    EXPECT_EQ(data->GetActionIndex("stand"), 0);
    EXPECT_EQ(data->GetActionIndex("fire"), 1);
    EXPECT_EQ(data->GetActionIndex("Fire"), -1);
    EXPECT_EQ(data->GetActionIndex("fir"), -1);
    EXPECT_EQ(data->GetActionIndex(""), -1);
    EXPECT_EQ(data->GetActionIndex(nullptr), -1);
    EXPECT_EQ(data->GetBitmapIndex(9), 1);
    EXPECT_EQ(data->GetBitmapIndex(1), -1);
    // LoadBitmap takes an id, not an index: 1 is a valid index here but no bitmap's id, so it
    // fails.
    EXPECT_EQ(data->LoadBitmap("x.png", 1), SPX_ERROR_NO_BITMAP);
    EXPECT_EQ(data->LoadBitmap("x.png", 9), SPX_OK);
}

TEST_F(SPX_DataTest, NamesOneImagePerBitmap) {
    struct Case {
        std::vector<int> ids;
        const char* image;
        std::vector<std::string> expected;
    };
    // A single bitmap uses the name as given, with .png added if the name does not contain it.
    // With several, the name is cut at its first .png and the id put in, so a.png.png with id 12
    // becomes a12.png.
    const Case cases[] = {
        {{0}, "npc3.png", {"npc3.png"}},
        {{4}, "npc3", {"npc3.png"}},
        {{0}, "dir/a.png.bak", {"dir/a.png.bak"}},
        {{0, 1}, "npc3.png", {"npc30.png", "npc31.png"}},
        {{0, 1}, "npc3", {"npc30.png", "npc31.png"}},
        {{12, -1}, "a.png.png", {"a12.png", "a-1.png"}},
    };
    for (const Case& c : cases) {
        SpriteFile f = SampleFigure();
        f.bitmaps.clear();
        for (int id : c.ids)
            f.bitmaps.push_back({id, 0, 0});
        // The sample's tile set has to point at a bitmap that is still there, or the parse would
        // end with SPX_ERROR_NO_BITMAP.
        f.tileSets[0].bitmapId = c.ids[0];
        ASSERT_EQ(Parse(f), SPX_OK);
        for (size_t i = 0; i < c.ids.size(); ++i)
            EXPECT_EQ(data->BitmapImageName(c.image, c.ids[i]), c.expected[i]) << c.image;
    }
}

TEST_F(SPX_DataTest, ReadDataFindsFilesByName) {
    // The process id keeps test runs that go on at the same time out of each other's folder.
    const auto folder =
        std::filesystem::path(testing::TempDir()) / ("spx_data_test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto write = [&](const char* name, const std::vector<uint8_t>& bytes) {
        std::ofstream(folder / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    };
    write("good.sprite", SampleFigure().Encode());
    write("empty.sprite", {});
    auto& files = eng::FileUtils::instance();
    // The search paths belong to a shared instance, so they are saved here and put back at the end
    // for the tests that follow.
    const auto savedPaths = files.searchPaths();
    files.setSearchPaths({folder});

    // One object takes all the reads below, so failed reads must not spoil later ones, and a
    // repeated load must replace the records: two actions at the end, not four.
    data = SPX_Data::create();
    EXPECT_EQ(data->ReadData("missing.sprite"), SPX_ERROR_NOT_FOUND);
    EXPECT_EQ(data->ReadData(nullptr), SPX_ERROR_NOT_FOUND);
    // The file is found but holds no bytes, which is a read error and not a missing file.
    EXPECT_EQ(data->ReadData("empty.sprite"), SPX_ERROR_READ);
    EXPECT_EQ(data->ReadData("good.sprite"), SPX_OK);
    EXPECT_EQ(data->name, "good.sprite");
    EXPECT_EQ(data->ReadData("./good.sprite"), SPX_OK);
    EXPECT_EQ(data->name, "./good.sprite") << "the name is kept as passed";
    EXPECT_EQ(data->actions.size(), 2u);

    int result = -1;
    // On failure the factory returns null, so the reason reaches the caller through the result
    // pointer.
    EXPECT_EQ(SPX_Data::createFromFile("missing.sprite", &result), nullptr);
    EXPECT_EQ(result, SPX_ERROR_NOT_FOUND);
    EXPECT_NE(SPX_Data::createFromFile("good.sprite", &result), nullptr);
    EXPECT_EQ(result, SPX_OK);

    files.setSearchPaths(savedPaths);
}

} // namespace
