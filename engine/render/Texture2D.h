// A picture on the GPU, premultiplied, one texel per design point. It keeps where its pixels
// came from (a file, or pixels made in code such as a label's text) so that every live texture
// can be uploaded again into a new GL context. Without a GL context (drawing off) a texture
// still knows its size; it just has no GL name and draws nothing.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Image.h"

#include <cstdint>
#include <optional>
#include <string>

namespace eng {

class Texture2D : public Ref {
public:
    enum class Filter { Linear, Nearest };

    // From a decoded file; `path` is where to decode it from again after a context loss.
    static Texture2D* createFromFile(Image image, std::string path);
    // From pixels made in code; the texture keeps a copy to upload again after a context loss.
    static Texture2D* createFromPixels(Image image);

    int pixelsWide() const { return width_; }
    int pixelsHigh() const { return height_; }
    Size contentSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    const std::string& path() const { return path_; }

    // The GL name in the current context; 0 when there is none (no context, upload failed).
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
    static size_t liveCount();

private:
    Texture2D();
    ~Texture2D() override;
    // Premultiplies and uploads (when a context is available).
    bool upload(Image image);
    void deleteName();
    void applyFilter();

    int width_ = 0, height_ = 0;
    std::string path_;
    std::optional<Image> keptPixels_;
    unsigned name_ = 0;
    uint64_t generation_ = 0;
    Filter filter_ = Filter::Linear;
};

} // namespace eng
