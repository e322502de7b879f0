/*
 * Parses a sprite file into the record tables of SPX_Data and ties textures to its bitmaps.
 * ReadData finds the file and hands its bytes to ReadBuffer, which checks the header and reads the
 * four tables in file order through readTable and one reader per record kind. Readers pass result
 * codes upwards, and the first failure ends the parse and empties the object. Tile sets get their
 * bitmap indexes once the tables are read; textures come later, through LoadBitmap.
 */
#include "game/spx/SPX_Data.h"

#include "engine/files/FileUtils.h"
#include "game/io/IO_InputBuffer.h"
#include "game/io/IO_InputDataStream.h"
#include "game/spx/SPX_Texture.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>

namespace {

constexpr int kMagic = 0x53505833; // "SPX3"

// Smallest encoded size of each record, used only to bound reservations by the bytes that
// are really there, so that a huge count in a tiny file allocates nothing up front.
constexpr int kMinBitmapBytes = 6;
// The mode byte, the bitmap id and a list's count: 1 + 2 + 2. A grid is longer.
constexpr int kMinTileSetBytes = 5;
// An int, four corner shorts and the two counts of an empty frame: 4 + 8 + 2 + 2.
constexpr int kMinFrameBytes = 16;
// An empty name's length byte, the delay flag, four corner shorts and the count: 1 + 1 + 8 + 2.
constexpr int kMinActionBytes = 12;
// The type byte, an int, two indexes, the transform byte and two offsets: 1 + 4 + 2 + 2 + 1 + 2 +
// 2.
constexpr int kElementBytes = 14;
constexpr int kBoxBytes = 8;
constexpr int kTileBytes = 8;
constexpr int kMinItemBytes = 2;

// A count of 30000 with 80 bytes left and 8 bytes a record reserves 10 places. This only limits
// the reservation; the reading loop still goes by the count and fails when the data ends. The
// count must not be negative, which readCount sees to.
template <class T> void reserveFor(std::vector<T>& table, int count, IO_InputDataStream& in, int minBytes) {
    const int remaining = std::max(0, in.GetInputSize() - in.GetPosition());
    table.reserve(static_cast<size_t>(std::min(count, remaining / minBytes)));
}

// A table's length; nullopt for a negative one, which no table can have.
std::optional<int> readCount(IO_InputDataStream& in) {
    const int count = in.ReadShort();
    if (count < 0)
        return std::nullopt;
    return count;
}

// (x1, y1, x2, y2) as the rectangle (x1, y1, x2 - x1, y2 - y1).
eng::Rect readCornerRect(IO_InputDataStream& in) {
    // Each value is read in a statement of its own, which fixes the order of the reads. Corners
    // (10, 20, 50, 80) give origin (10, 20) and size 40 x 60.
    const int x1 = in.ReadShort();
    const int y1 = in.ReadShort();
    const int x2 = in.ReadShort();
    const int y2 = in.ReadShort();
    return {float(x1), float(y1), float(x2 - x1), float(y2 - y1)};
}

// Every record reader turns whatever goes wrong while reading into SPX_ERROR_READ.
template <class Body> int guarded(Body&& body) {
    try {
        return body();
    } catch (...) {
        return SPX_ERROR_READ;
    }
}

int readBitmap(IO_InputDataStream& in, SPX_Bitmap& bitmap) {
    return guarded([&] {
        bitmap.id = in.ReadShort();
        bitmap.extraA = in.ReadShort();
        bitmap.extraB = in.ReadShort();
        return SPX_OK;
    });
}

int readTileSet(IO_InputDataStream& in, SPX_TileSet& set) {
    return guarded([&] {
        set.mode = in.ReadByte();
        if (set.mode != SPX_TILESET_GRID && set.mode != SPX_TILESET_LIST)
            return SPX_ERROR_BAD_RECORD;
        set.bitmapId = in.ReadShort();
        if (set.mode == SPX_TILESET_GRID) {
            set.gridParam1 = in.ReadShort();
            set.gridParam2 = in.ReadShort();
            set.gridParam3 = in.ReadShort();
            set.gridParam4 = in.ReadShort();
            // Two 16-bit factors cannot overflow the int. A grid stores no tiles, so its tile list
            // stays empty whatever this count says.
            set.tileCount = set.gridParam3 * set.gridParam4;
            return SPX_OK;
        }
        const auto count = readCount(in);
        if (!count)
            return SPX_ERROR_READ;
        set.tileCount = *count;
        reserveFor(set.tiles, *count, in, kTileBytes);
        for (int i = 0; i < *count; ++i)
            set.tiles.push_back({readCornerRect(in)});
        return SPX_OK;
    });
}

// `out` is set only after the last field was read, so a failed element leaves it empty.
int readElement(IO_InputDataStream& in, std::unique_ptr<SPX_Element>& out) {
    return guarded([&] {
        if (in.ReadByte() != SPX_ELEMENT_TILE)
            return SPX_ERROR_BAD_RECORD;
        auto element = std::make_unique<SPX_TileElement>();
        element->value = in.ReadInt();
        element->tileSetIndex = in.ReadShort();
        element->tileIndex = in.ReadShort();
        element->transform = in.ReadByte();
        element->x = float(in.ReadShort());
        element->y = float(in.ReadShort());
        out = std::move(element);
        return SPX_OK;
    });
}

int readFrame(IO_InputDataStream& in, SPX_Frame& frame) {
    return guarded([&] {
        frame.value = in.ReadInt();
        frame.bounds = readCornerRect(in);
        const auto elementCount = readCount(in);
        if (!elementCount)
            return SPX_ERROR_READ;
        reserveFor(frame.elements, *elementCount, in, kElementBytes);
        for (int i = 0; i < *elementCount; ++i) {
            std::unique_ptr<SPX_Element> element;
            // Records carry no length to skip by, so nothing after a bad element could be found;
            // the whole frame fails.
            if (const int result = readElement(in, element); result != SPX_OK)
                return result;
            frame.elements.push_back(std::move(element));
        }
        const auto boxCount = readCount(in);
        if (!boxCount)
            return SPX_ERROR_READ;
        reserveFor(frame.collides, *boxCount, in, kBoxBytes);
        for (int i = 0; i < *boxCount; ++i) {
            // Unlike readCornerRect this keeps y2 as the origin, while the height is still y2 -
            // y1: corners (10, -60, 30, 0) give origin (10, 0) and size 20 x 60.
            const int x1 = in.ReadShort();
            const int y1 = in.ReadShort();
            const int x2 = in.ReadShort();
            const int y2 = in.ReadShort();
            // The origin is the left edge and the larger y, so that turning the y-down box
            // into y-up scene space only has to negate y.
            frame.collides.emplace_back(float(x1), float(y2), float(x2 - x1), float(y2 - y1));
        }
        frame.collideCount = static_cast<int>(frame.collides.size());
        return SPX_OK;
    });
}

int readAction(IO_InputDataStream& in, SPX_Action& action) {
    return guarded([&] {
        const int length = in.ReadByte();
        // Names longer than the field are cut; the whole name is still consumed so that the
        // rest of the record is read from the right place.
        char text[256] = {};
        // A one-byte length is at most 255, so the name fits the buffer. The floor of 0 keeps a
        // negative result from becoming a huge size in the copy.
        const int got = std::max(0, in.Read(text, length));
        // A name of 200 bytes keeps its first 127, with the NUL in the last place of the field.
        const int kept = std::min(got, SPX_ACTION_NAME_SIZE - 1);
        std::memcpy(action.name, text, static_cast<size_t>(kept));
        action.name[kept] = '\0';

        const bool hasDelays = in.ReadByte() == 1;
        action.bounds = readCornerRect(in);
        const auto count = readCount(in);
        if (!count)
            return SPX_ERROR_READ;
        // With delays an item takes 6 bytes, a short and an int; without them just the short.
        reserveFor(action.sequence, *count, in, hasDelays ? kMinItemBytes + 4 : kMinItemBytes);
        for (int i = 0; i < *count; ++i) {
            SPX_SequenceItem item;
            item.frameIndex = static_cast<int16_t>(in.ReadShort());
            if (hasDelays)
                item.delay = in.ReadInt();
            action.sequence.push_back(item);
        }
        return SPX_OK;
    });
}

// Reads one counted table of records with `readOne`, stopping at the first failure.
template <class T, class ReadOne>
int readTable(IO_InputDataStream& in, std::vector<T>& table, int minBytes, ReadOne&& readOne) {
    // Records are built in place, so a failed one stays in the table half filled until ReadBuffer
    // clears everything.
    const auto count = readCount(in);
    if (!count)
        return SPX_ERROR_READ;
    reserveFor(table, *count, in, minBytes);
    for (int i = 0; i < *count; ++i) {
        T& record = table.emplace_back();
        if (const int result = readOne(in, record); result != SPX_OK)
            return result;
    }
    return SPX_OK;
}

} // namespace

SPX_Data* SPX_Data::create() {
    return eng::adoptCreated(new SPX_Data());
}

SPX_Data* SPX_Data::createFromFile(char const* name, int* result) {
    int code = SPX_OK;
    // The loader runs inside adoptCreated, so the result code is carried out through the captured
    // variable; it is still there to report when no object comes back.
    SPX_Data* data = eng::adoptCreated(new SPX_Data(), [&](SPX_Data* d) {
        code = d->ReadData(name);
        return code == SPX_OK;
    });
    if (result)
        *result = code;
    return data;
}

void SPX_Data::Clear() {
    name.clear();
    bitmaps.clear();
    tileSets.clear();
    frames.clear();
    actions.clear();
}

int SPX_Data::ReadData(char const* fileName) {
    Clear();
    if (fileName == nullptr)
        return SPX_ERROR_NOT_FOUND;
    const auto& files = eng::FileUtils::instance();
    const std::string path = files.fullPathForName(fileName);
    if (path.empty())
        return SPX_ERROR_NOT_FOUND;
    const auto bytes = files.readAll(path);
    // ReadBuffer takes its size as an int, so a larger file is refused before the cast could cut
    // its size.
    if (!bytes || bytes->empty() || bytes->size() > size_t(std::numeric_limits<int>::max()))
        return SPX_ERROR_READ;
    const int result = ReadBuffer(bytes->data(), static_cast<int>(bytes->size()));
    // The name is set after the parse because ReadBuffer clears it along with the tables. A buffer
    // parsed directly therefore leaves the name empty.
    if (result == SPX_OK)
        name = fileName;
    return result;
}

int SPX_Data::ReadBuffer(void const* bytes, int size) {
    Clear();
    IO_InputBuffer buffer;
    if (!buffer.Open(bytes, size))
        return SPX_ERROR_NOT_FOUND;
    IO_InputDataStream in;
    if (!in.Open(&buffer))
        return SPX_ERROR_READ;

    int result = SPX_OK;
    // This catches what the guarded record readers do not cover: the magic, the version and the
    // tables' own counts.
    try {
        // A wrong magic is reported as such even when the file is too short for a version.
        if (in.ReadInt() != kMagic)
            result = SPX_ERROR_BAD_HEADER;
        if (result == SPX_OK) {
            const int version = in.ReadByte();
            if (version < 10 || version > 12)
                result = SPX_ERROR_BAD_HEADER;
        }
        if (result == SPX_OK)
            result = readTable(in, bitmaps, kMinBitmapBytes, readBitmap);
        if (result == SPX_OK)
            result = readTable(in, tileSets, kMinTileSetBytes, readTileSet);
        if (result == SPX_OK)
            result = readTable(in, frames, kMinFrameBytes, readFrame);
        if (result == SPX_OK)
            result = readTable(in, actions, kMinActionBytes, readAction);
    } catch (...) {
        result = SPX_ERROR_READ;
    }

    if (result == SPX_OK) {
        // Bitmap ids are the file's own numbers, not positions. With ids 7 and 9, a set naming 9
        // gets index 1. The bitmap table must not be reordered after this, or the stored indexes
        // would point at other images.
        for (auto& set : tileSets) {
            set.bitmapIndex = GetBitmapIndex(set.bitmapId);
            if (set.bitmapIndex < 0) {
                result = SPX_ERROR_NO_BITMAP;
                break;
            }
        }
    }
    // A half-read file is never left behind for a caller to draw from.
    if (result != SPX_OK)
        Clear();
    return result;
}

// For "npc3.png", one bitmap gives "npc3.png" whatever its id; with several, id 2 gives
// "npc32.png". Without ".png" in the name the substr takes all of it, so "npc3" gives the same.
std::string SPX_Data::BitmapImageName(char const* imageName, int bitmapId) const {
    const std::string image = imageName ? imageName : "";
    const size_t png = image.find(".png");
    if (bitmaps.size() == 1)
        return png != std::string::npos ? image : image + ".png";
    return image.substr(0, png) + std::to_string(bitmapId) + ".png";
}

int SPX_Data::LoadBitmap(char const* imageName) {
    for (auto& bitmap : bitmaps) {
        // The old reference is dropped before the new image is asked for. A failed load then
        // leaves the bitmap empty, and the result is still SPX_OK.
        bitmap.texture = nullptr;
        bitmap.texture = SPX_CreateTexture(BitmapImageName(imageName, bitmap.id).c_str());
    }
    return SPX_OK;
}

int SPX_Data::LoadBitmap(char const* imageFileName, int bitmapId) {
    const int index = GetBitmapIndex(bitmapId);
    if (index < 0)
        return SPX_ERROR_NO_BITMAP;
    bitmaps[size_t(index)].texture = SPX_CreateTexture(imageFileName);
    return SPX_OK;
}

// The match is exact and case-sensitive, and the first of equal names wins. Stored names are cut
// to 127 bytes, so a longer name is not found by its full text.
int SPX_Data::GetActionIndex(char const* actionName) const {
    if (actionName == nullptr)
        return -1;
    for (size_t i = 0; i < actions.size(); ++i)
        if (std::strcmp(actions[i].name, actionName) == 0)
            return static_cast<int>(i);
    return -1;
}

int SPX_Data::GetBitmapIndex(int bitmapId) const {
    for (size_t i = 0; i < bitmaps.size(); ++i)
        if (bitmaps[i].id == bitmapId)
            return static_cast<int>(i);
    return -1;
}

// The pointer leads into the table itself, so it holds only until the data is read anew or
// destroyed.
const SPX_Frame* SPX_Data::FrameAt(int index) const {
    return index >= 0 && size_t(index) < frames.size() ? &frames[size_t(index)] : nullptr;
}

const SPX_Action* SPX_Data::ActionAt(int index) const {
    return index >= 0 && size_t(index) < actions.size() ? &actions[size_t(index)] : nullptr;
}
