// One loaded ".sprite" file: its bitmaps, tile sets, frames and named actions. The data is
// shared by every sprite made from the file and reference-counted like any engine object.
//
// File layout (big-endian, no padding): "SPX3", a version byte 10..12, then four counted
// tables in order (bitmaps, tile sets, frames, actions), each an int16 count followed by its
// records. Indices inside frames and sequences are not checked here; playback and drawing
// skip what does not resolve.
#pragma once

#include "engine/base/Ref.h"
#include "game/spx/SPX_Records.h"

#include <string>
#include <vector>

// Results of ReadData.
inline constexpr int SPX_OK = 0;
inline constexpr int SPX_ERROR_NO_BITMAP = 4; // a tile set names a bitmap id that no bitmap has
inline constexpr int SPX_ERROR_NOT_FOUND = 5; // the name does not resolve, or the memory stream cannot open
inline constexpr int SPX_ERROR_BAD_RECORD =
    7;                                    // a tile set mode other than 1 or 2, an element type other than 1
inline constexpr int SPX_ERROR_READ = 11; // unreadable, truncated inside a record, or a negative count
inline constexpr int SPX_ERROR_BAD_HEADER = 12; // wrong magic or a version outside 10..12

class SPX_Data : public eng::Ref {
public:
    // An empty data object, autoreleased.
    static SPX_Data* create();
    // A data object loaded from the named file, autoreleased; null when loading fails, with
    // the result code in *result when given.
    static SPX_Data* createFromFile(char const* name, int* result = nullptr);

    // Loads the named file (looked up through the engine's file utilities). Returns SPX_OK or
    // an error code; after an error the object is empty.
    int ReadData(char const* name);
    // Parses a whole file image held in memory; the bytes are not kept. Same results as ReadData.
    int ReadBuffer(void const* bytes, int size);

    // Loads a texture for every bitmap. With one bitmap the image is `imageName` (".png" added
    // when missing); with several, bitmap id N uses the part of `imageName` before ".png",
    // then N, then ".png". Images that cannot be loaded leave the bitmap without a texture.
    int LoadBitmap(char const* imageName);
    // Loads one image as the texture of the first bitmap with the id; 4 when there is none.
    int LoadBitmap(char const* imageFileName, int bitmapId);

    // The image file name LoadBitmap(imageName) uses for the bitmap with `bitmapId`.
    std::string BitmapImageName(char const* imageName, int bitmapId) const;

    int GetActionIndex(char const* actionName) const;
    int GetBitmapIndex(int bitmapId) const;

    // Lookups that tolerate indices from the file that point outside the tables.
    const SPX_Frame* FrameAt(int index) const;
    const SPX_Action* ActionAt(int index) const;

    std::string name;
    std::vector<SPX_Bitmap> bitmaps;
    std::vector<SPX_TileSet> tileSets;
    std::vector<SPX_Frame> frames;
    std::vector<SPX_Action> actions;

protected:
    SPX_Data() = default;
    ~SPX_Data() override = default;

private:
    void Clear();
};
