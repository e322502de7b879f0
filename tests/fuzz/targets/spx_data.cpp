// Sprite files from untrusted bytes: the loader must give one of its result codes, and data
// that loads must play and draw every action without reading outside its tables.
#include "game/spx/SPX_Data.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"
#include "game/spx/SPX_Sprite.h"

#include <cstddef>
#include <cstdint>
#include <limits>

namespace {

class CountingCanvas : public SPX_TileCanvas {
public:
    void DrawTile(const SPX_TileQuad& quad) override {
        // Touch what a real canvas reads, so that a bad quad shows up under the sanitizers.
        for (int i = 0; i < 4; ++i)
            sum += quad.Corner(i).x + quad.CornerPixel(i).y;
        sum += float(quad.texture->pixelsWide());
        ++tiles;
    }
    float sum = 0;
    size_t tiles = 0;
};

bool knownResult(int result) {
    switch (result) {
    case SPX_OK:
    case SPX_ERROR_NO_BITMAP:
    case SPX_ERROR_NOT_FOUND:
    case SPX_ERROR_BAD_RECORD:
    case SPX_ERROR_READ:
    case SPX_ERROR_BAD_HEADER:
        return true;
    default:
        return false;
    }
}

void play(SPX_Data* data) {
    eng::Image pixels;
    pixels.width = pixels.height = 4;
    pixels.pixels.assign(64, 255);
    for (auto& bitmap : data->bitmaps)
        bitmap.texture = eng::Texture2D::createFromPixels(pixels);
    SPX_Sprite* sprite = SPX_Sprite::createWithData(data);
    if (!sprite)
        return;
    CountingCanvas canvas;
    unsigned now = 0;
    for (int action = 0; action < sprite->GetActionCount() && action < 64; ++action) {
        sprite->SetAction(action, true);
        sprite->SetAction(sprite->GetActionName(action));
        for (int code = 0; code < 9; ++code) {
            sprite->SetTransform(code);
            sprite->RenderTo(canvas, 1, 2);
            for (int box = -1; box <= sprite->GetFrameCollideCount(); ++box)
                sprite->GetFrameCollideFromIndex(box);
            sprite->Update(now += 37);
            sprite->NextFrame();
            sprite->PrevFrame();
            sprite->NextFrame();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    if (size > size_t(std::numeric_limits<int>::max()))
        return 0;
    {
        eng::RefPtr<SPX_Data> data = SPX_Data::create();
        const int result = data->ReadBuffer(bytes, int(size));
        if (!knownResult(result))
            __builtin_trap();
        if (result == SPX_OK)
            play(data.get());
    }
    eng::AutoreleasePool::current().drain();
    return 0;
}
