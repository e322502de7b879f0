// A picture on the GPU, premultiplied, one texel per design point. It keeps where its pixels
// came from (a file, or pixels made in code such as a label's text) so that every live texture
// can be uploaded again into a new GL context. Without a GL context (drawing off) a texture
// still knows its size; it just has no GL name and draws nothing.
//
// A texture from a file is kept in the smallest format that shows the picture as it is: opaque
// pictures in 16-bit RGB565, grey pictures with alpha (bitmap-font pages) as luminance-alpha,
// pictures whose channels hold 4 bits (flat art the asset pack dithered) as RGBA4444, the rest
// as RGBA. Its pixels arrive in strips, either at once (`createFromFile`) or from the
// texture loader over the next frames (`createPending`); until then it is not ready, and
// drawing it waits for it.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Image.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace eng {

enum class TextureFormat { RGBA8888, RGB565, LA88, RGBA4444 };
inline constexpr size_t kTextureFormatCount = 4;
const char* textureFormatName(TextureFormat format); // "rgba8888", "rgb565", "la88", "rgba4444"
size_t bytesPerTexel(TextureFormat format);
// Opaque pictures -> RGB565; grey ones with alpha -> LA88; 4-bit ones -> RGBA4444; the rest
// RGBA8888.
TextureFormat textureFormatFor(const ImageInfo& info);
// Turns decoded RGBA rows into texels of `format`, premultiplying unless they already are. May
// work in place (`out` == `rgba`): texels are never wider than the RGBA they come from.
void convertToTexels(const uint8_t* rgba, size_t pixelCount, bool premultiplied, TextureFormat format,
                     uint8_t* out);

// What the live textures hold, as a phone's GPU would: width x height x bytes per texel.
struct TextureTotals {
    size_t count = 0;
    size_t bytes = 0;
    std::array<size_t, kTextureFormatCount> bytesByFormat{};
};

class Texture2D : public Ref {
public:
    enum class Filter { Linear, Nearest };

    // A picture file's bytes, decoded and uploaded strip by strip now; without a GL context only
    // the header is read. Null when the bytes are not a whole, valid picture. `path` is where
    // to read it again after a context loss.
    static Texture2D* createFromFile(std::span<const uint8_t> bytes, std::string path);
    // A texture of the header's size whose pixels the texture loader will bring; null when the
    // header is not a picture's.
    static Texture2D* createPending(std::span<const uint8_t> bytes, std::string path);
    // From pixels made in code; the texture keeps a copy to upload again after a context loss.
    static Texture2D* createFromPixels(Image image);

    int pixelsWide() const { return width_; }
    int pixelsHigh() const { return height_; }
    Size contentSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    const std::string& path() const { return path_; }
    TextureFormat format() const { return format_; }
    // Bytes on the GPU: width x height x bytes per texel, from the moment its decoding starts.
    size_t gpuBytes() const {
        return failed_ ? 0 : static_cast<size_t>(width_) * height_ * bytesPerTexel(format_);
    }

    // False while the loader still brings its pixels.
    bool isReady() const { return !pending_; }
    // Pending and left until it is first drawn or preloaded: nothing of it is on the GPU yet.
    bool isAwaitingUse() const { return awaitingUse_; }
    // Brings the rest of its pixels now (GL thread); true unless the picture turned out broken.
    bool waitUntilReady();
    bool hasFailed() const { return failed_; }

    // The GL name in the current context; 0 when there is none (no context, upload failed, not
    // loaded yet).
    unsigned glName() const;
    bool isUploaded() const { return glName() != 0; }

    // Linear ("anti-aliased") is the default: pictures are scaled all the time.
    void setFilter(Filter filter);
    Filter filter() const { return filter_; }
    void setAntiAliasTexParameters() { setFilter(Filter::Linear); }
    void setAliasTexParameters() { setFilter(Filter::Nearest); }

    // Uploads again into the current context, from the file or the kept pixels. False when the
    // source can no longer be read.
    bool reload();
    // Reloads every live texture (after the host made a new context).
    static void reloadAll();
    // Where storage is not checked as it is made (a page: each check stalls WebGL), drops the
    // storage made since the last call if GL ran out of memory meanwhile. Once a frame.
    static void checkStorageMadeSinceLastCheck();
    static size_t liveCount();
    static TextureTotals totals();

    // The loader's side (GL thread): storage for the whole picture, then strips of texels in
    // this texture's format, then the end (false: the picture was broken). `streamFrom` does it
    // all from a decoder; false when the picture turns out broken.
    void setAwaitingUse(bool awaiting) { awaitingUse_ = awaiting; }
    bool beginStrips();
    void uploadStrip(int firstRow, int rows, const uint8_t* texels);
    void endStrips(bool complete);
    bool streamFrom(ImageStripDecoder& decoder);

private:
    Texture2D();
    ~Texture2D() override;
    bool uploadKept();
    void deleteName();
    void applyFilter();

    int width_ = 0, height_ = 0;
    TextureFormat format_ = TextureFormat::RGBA8888;
    std::string path_;
    std::optional<Image> keptPixels_;
    unsigned name_ = 0;
    uint64_t generation_ = 0;
    Filter filter_ = Filter::Linear;
    bool pending_ = false;
    bool awaitingUse_ = false;
    bool failed_ = false;
};

} // namespace eng
