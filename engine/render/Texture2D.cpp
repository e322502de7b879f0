#include "engine/render/Texture2D.h"

#include "engine/base/RefPtr.h"
#include "engine/files/FileUtils.h"
#include "engine/render/GlContext.h"
#include "engine/render/TextureLoader.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace eng {

namespace {

// Never destroyed: textures held by other statics (caches) leave after it at exit.
std::vector<Texture2D*>& liveTextures() {
    static auto* textures = new std::vector<Texture2D*>;
    return *textures;
}

// In WebGL each glGetError waits for the GPU process to carry out everything it was given before
// (7 to 15 ms behind a screen's uploads). A page reads it once for all the storage one frame made,
// at the start of the next frame's uploads, when the queue has drained with the last picture.
#ifdef __EMSCRIPTEN__
constexpr bool kStorageCheckedLater = true;
#else
constexpr bool kStorageCheckedLater = false;
#endif

// Never destroyed, like the list above.
std::vector<RefPtr<Texture2D>>& uncheckedStorage() {
    static auto* textures = new std::vector<RefPtr<Texture2D>>;
    return *textures;
}

struct GlFormat {
    GLenum format;
    GLenum type;
};

GlFormat glFormatOf(TextureFormat format) {
    switch (format) {
    case TextureFormat::RGB565:
        return {GL_RGB, GL_UNSIGNED_SHORT_5_6_5};
    case TextureFormat::LA88:
        return {GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE};
    case TextureFormat::RGBA4444:
        return {GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4};
    case TextureFormat::RGBA8888:
        break;
    }
    return {GL_RGBA, GL_UNSIGNED_BYTE};
}

// About this many bytes of decoded RGBA per strip: small beside an atlas, large enough that
// the per-call costs of the decoder and the GL vanish.
constexpr size_t kStripBytes = 256 * 1024;

} // namespace

const char* textureFormatName(TextureFormat format) {
    switch (format) {
    case TextureFormat::RGB565:
        return "rgb565";
    case TextureFormat::LA88:
        return "la88";
    case TextureFormat::RGBA4444:
        return "rgba4444";
    case TextureFormat::RGBA8888:
        break;
    }
    return "rgba8888";
}

size_t bytesPerTexel(TextureFormat format) {
    return format == TextureFormat::RGBA8888 ? 4 : 2;
}

TextureFormat textureFormatFor(const ImageInfo& info) {
    if (info.opaque)
        return TextureFormat::RGB565;
    if (info.grey)
        return TextureFormat::LA88;
    if (info.fourBit)
        return TextureFormat::RGBA4444;
    return TextureFormat::RGBA8888;
}

namespace {

// One loop per format, with the choices made once outside it: the start's first picture goes
// through here before its frame, and a loop that asks which format at every pixel costs about
// three times as much.
template <bool kPremultiplied, typename Store>
void convertEach(const uint8_t* rgba, size_t pixelCount, uint8_t* out, Store store) {
    for (size_t i = 0; i < pixelCount; ++i) {
        const uint8_t* p = rgba + i * 4;
        unsigned r = p[0], g = p[1], b = p[2];
        const unsigned a = p[3];
        if (!kPremultiplied && a != 255) {
            r = (r * a + 127) / 255;
            g = (g * a + 127) / 255;
            b = (b * a + 127) / 255;
        }
        store(out, i, r, g, b, a);
    }
}

template <typename Store>
void convertEach(const uint8_t* rgba, size_t pixelCount, bool premultiplied, uint8_t* out, Store store) {
    if (premultiplied)
        convertEach<true>(rgba, pixelCount, out, store);
    else
        convertEach<false>(rgba, pixelCount, out, store);
}

// Each channel's level, rounded to the nearest so the error is half a step at most, and moved to
// its place in the texel: three lookups a texel instead of three divisions.
template <unsigned kMax, unsigned kShift> constexpr std::array<uint16_t, 256> levelTable() {
    std::array<uint16_t, 256> table{};
    for (unsigned v = 0; v < 256; ++v)
        table[v] = static_cast<uint16_t>((v * kMax + 127) / 255 << kShift);
    return table;
}
constexpr auto kRed565 = levelTable<31, 11>();
constexpr auto kGreen565 = levelTable<63, 5>();
constexpr auto kBlue565 = levelTable<31, 0>();
constexpr auto kLevel4 = levelTable<15, 0>();

void storeTexel16(uint8_t* out, size_t i, unsigned v) {
    const auto texel = static_cast<uint16_t>(v);
    std::copy_n(reinterpret_cast<const uint8_t*>(&texel), 2, out + i * 2);
}

} // namespace

void convertToTexels(const uint8_t* rgba, size_t pixelCount, bool premultiplied, TextureFormat format,
                     uint8_t* out) {
    switch (format) {
    case TextureFormat::RGBA8888:
        if (premultiplied && out == rgba)
            return; // already what the GPU takes
        convertEach(rgba, pixelCount, premultiplied, out,
                    [](uint8_t* to, size_t i, unsigned r, unsigned g, unsigned b, unsigned a) {
                        to[i * 4] = static_cast<uint8_t>(r);
                        to[i * 4 + 1] = static_cast<uint8_t>(g);
                        to[i * 4 + 2] = static_cast<uint8_t>(b);
                        to[i * 4 + 3] = static_cast<uint8_t>(a);
                    });
        return;
    case TextureFormat::RGB565:
        convertEach(rgba, pixelCount, premultiplied, out,
                    [](uint8_t* to, size_t i, unsigned r, unsigned g, unsigned b, unsigned) {
                        storeTexel16(to, i, kRed565[r] | kGreen565[g] | kBlue565[b]);
                    });
        return;
    case TextureFormat::LA88:
        convertEach(rgba, pixelCount, premultiplied, out,
                    [](uint8_t* to, size_t i, unsigned r, unsigned, unsigned, unsigned a) {
                        to[i * 2] = static_cast<uint8_t>(r);
                        to[i * 2 + 1] = static_cast<uint8_t>(a);
                    });
        return;
    case TextureFormat::RGBA4444:
        convertEach(rgba, pixelCount, premultiplied, out,
                    [](uint8_t* to, size_t i, unsigned r, unsigned g, unsigned b, unsigned a) {
                        storeTexel16(to, i,
                                     kLevel4[r] << 12 | kLevel4[g] << 8 | kLevel4[b] << 4 | kLevel4[a]);
                    });
        return;
    }
}

Texture2D::Texture2D() {
    liveTextures().push_back(this);
}

Texture2D::~Texture2D() {
    deleteName();
    auto& textures = liveTextures();
    textures.erase(std::remove(textures.begin(), textures.end(), this), textures.end());
}

Texture2D* Texture2D::createFromFile(std::span<const uint8_t> bytes, std::string path) {
    auto decoder = ImageStripDecoder::open(bytes);
    if (!decoder)
        return nullptr;
    auto* texture = new Texture2D;
    texture->path_ = std::move(path);
    texture->width_ = decoder->info().width;
    texture->height_ = decoder->info().height;
    texture->format_ = textureFormatFor(decoder->info());
    // Drawing off: the size is all anyone needs, and the header gives it.
    if (GlContext::isAvailable() && !texture->streamFrom(*decoder)) {
        texture->release();
        return nullptr;
    }
    return adoptCreated(texture);
}

Texture2D* Texture2D::createPending(std::span<const uint8_t> bytes, std::string path) {
    const auto info = readImageInfo(bytes);
    if (!info)
        return nullptr;
    auto* texture = new Texture2D;
    texture->path_ = std::move(path);
    texture->width_ = info->width;
    texture->height_ = info->height;
    texture->format_ = textureFormatFor(*info);
    // Until endStrips() clears this, glName() gives 0, so a half-filled texture is not drawn from.
    texture->pending_ = true;
    return adoptCreated(texture);
}

Texture2D* Texture2D::createFromPixels(Image image) {
    auto* texture = new Texture2D;
    texture->width_ = image.width;
    texture->height_ = image.height;
    texture->keptPixels_ = std::move(image);
    // The result can be ignored: the pixels are kept, so without a context the texture still has
    // its size and reload() can upload it later.
    texture->uploadKept();
    return adoptCreated(texture);
}

bool Texture2D::waitUntilReady() {
    if (pending_)
        TextureLoader::instance().finish(this);
    return !failed_;
}

unsigned Texture2D::glName() const {
    return !pending_ && GlContext::isCurrentGeneration(generation_) ? name_ : 0;
}

void Texture2D::deleteName() {
    // After a context loss the number may name someone else's texture in the new context, so it is
    // deleted only in the generation that made it.
    if (name_ && GlContext::isCurrentGeneration(generation_))
        glDeleteTextures(1, &name_);
    name_ = 0;
}

bool Texture2D::beginStrips() {
    deleteName();
    if (!GlContext::isAvailable() || width_ <= 0 || height_ <= 0)
        return false;
    GLint maxSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    if (width_ > maxSide || height_ > maxSide)
        return false;
    if (!kStorageCheckedLater) {
        while (glGetError() != GL_NO_ERROR) {
        }
    }
    glGenTextures(1, &name_);
    generation_ = GlContext::generation();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, name_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Sizes that are not powers of two need clamping (and no mipmaps) in GLES2.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const GlFormat gl = glFormatOf(format_);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(gl.format), width_, height_, 0, gl.format, gl.type,
                 nullptr);
    const GLint mode = filter_ == Filter::Linear ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mode);
    if (kStorageCheckedLater) {
        uncheckedStorage().emplace_back(this);
        return true;
    }
    if (glGetError() != GL_NO_ERROR) {
        deleteName();
        return false;
    }
    return true;
}

void Texture2D::checkStorageMadeSinceLastCheck() {
    auto& unchecked = uncheckedStorage();
    if (unchecked.empty())
        return;
    // The size and the format were checked before the storage was asked for: what is left to
    // fail is memory. Other errors belong to other calls and are not the textures'.
    bool outOfMemory = false;
    for (GLenum error; (error = glGetError()) != GL_NO_ERROR;)
        outOfMemory = outOfMemory || error == GL_OUT_OF_MEMORY;
    if (outOfMemory) {
        // Which of them failed GL does not say: all go, and draw nothing, like a picture the
        // GPU cannot hold.
        for (const RefPtr<Texture2D>& texture : unchecked)
            texture->deleteName();
        std::fprintf(stderr, "sniper: the GPU ran out of memory for %zu textures; they draw nothing\n",
                     unchecked.size());
    }
    unchecked.clear();
}

void Texture2D::uploadStrip(int firstRow, int rows, const uint8_t* texels) {
    // Drops strips when beginStrips() made no storage or the context has changed since.
    if (!name_ || !GlContext::isCurrentGeneration(generation_))
        return;
    const GlFormat gl = glFormatOf(format_);
    glActiveTexture(GL_TEXTURE0);
    // Binds again for each strip, because other textures may have been bound between two of them.
    glBindTexture(GL_TEXTURE_2D, name_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, width_, rows, gl.format, gl.type, texels);
}

void Texture2D::endStrips(bool complete) {
    pending_ = false;
    awaitingUse_ = false;
    // Storage was checked when it was made; the strips only fill it.
    if (!complete) {
        deleteName();
        failed_ = true;
    }
}

bool Texture2D::streamFrom(ImageStripDecoder& decoder) {
    // A picture the GPU cannot hold is still a picture: it draws nothing, like one without GL.
    if (!beginStrips()) {
        // Counts as complete, so the texture becomes ready without being marked failed.
        endStrips(true);
        return true;
    }
    const size_t stride = static_cast<size_t>(width_) * 4;
    // A picture 1024 wide has rows of 4096 bytes, so a strip holds 64 of them. A row larger than
    // the whole budget still gets a strip of one.
    const int stripRows = static_cast<int>(std::max<size_t>(1, kStripBytes / stride));
    std::vector<uint8_t> strip(stride * stripRows);
    const bool premultiplied = decoder.info().premultiplied;
    for (int y = decoder.rowsRead(); y < height_; y += stripRows) {
        // The last strip may be shorter: 150 rows in strips of 64 go as 64, 64 and 22.
        const int rows = std::min(stripRows, height_ - y);
        if (!decoder.readRows(strip.data(), rows)) {
            endStrips(false);
            return false;
        }
        // Converts inside the strip buffer, which the next readRows() fills afresh.
        convertToTexels(strip.data(), static_cast<size_t>(width_) * rows, premultiplied, format_,
                        strip.data());
        uploadStrip(y, rows, strip.data());
    }
    endStrips(true);
    return true;
}

bool Texture2D::uploadKept() {
    if (!keptPixels_ || !beginStrips())
        return false;
    // Converts into a separate buffer so the kept pixels stay as they were for the next context.
    std::vector<uint8_t> texels(keptPixels_->pixels.size());
    convertToTexels(keptPixels_->pixels.data(), keptPixels_->pixels.size() / 4, keptPixels_->premultiplied,
                    format_, texels.data());
    uploadStrip(0, height_, texels.data());
    endStrips(true);
    return isUploaded();
}

void Texture2D::setFilter(Filter filter) {
    // Stored before it is applied, so a texture without storage yet gets the choice from
    // beginStrips().
    filter_ = filter;
    applyFilter();
}

void Texture2D::applyFilter() {
    if (!glName())
        return;
    const GLint mode = filter_ == Filter::Linear ? GL_LINEAR : GL_NEAREST;
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mode);
}

// Kept pixels come first, as such a texture has no file to read. A pending one is finished through
// the loader, and only then is the file opened again.
bool Texture2D::reload() {
    if (keptPixels_)
        return uploadKept();
    if (pending_)
        return waitUntilReady();
    auto bytes = FileUtils::instance().readAll(path_);
    if (!bytes)
        return false;
    auto decoder = ImageStripDecoder::open(*bytes);
    // The size must match: streamFrom() sizes its buffer and storage from width_ and height_, and
    // layouts may already rest on contentSize().
    if (!decoder || decoder->info().width != width_ || decoder->info().height != height_)
        return false;
    return streamFrom(*decoder);
}

void Texture2D::reloadAll() {
    // Reloading makes no textures, so the list is stable while it runs.
    for (Texture2D* texture : std::vector<Texture2D*>(liveTextures()))
        texture->reload();
}

size_t Texture2D::liveCount() {
    return liveTextures().size();
}

TextureTotals Texture2D::totals() {
    TextureTotals totals;
    for (const Texture2D* texture : liveTextures()) {
        // Failed textures hold no storage and those awaiting use have none yet. One whose strips
        // are still arriving counts at its full size.
        if (texture->failed_ || texture->awaitingUse_)
            continue;
        ++totals.count;
        totals.bytes += texture->gpuBytes();
        // The enum value is the array index, so kTextureFormatCount must grow with TextureFormat.
        totals.bytesByFormat[static_cast<size_t>(texture->format_)] += texture->gpuBytes();
    }
    return totals;
}

} // namespace eng
