#include "engine/render/Texture2D.h"

#include "engine/assets/FileUtils.h"
#include "engine/render/GlContext.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <vector>

namespace eng {

namespace {

// Never destroyed: textures held by other statics (caches) leave after it at exit.
std::vector<Texture2D*>& liveTextures() {
    static auto* textures = new std::vector<Texture2D*>;
    return *textures;
}

} // namespace

Texture2D::Texture2D() {
    liveTextures().push_back(this);
}

Texture2D::~Texture2D() {
    deleteName();
    auto& textures = liveTextures();
    textures.erase(std::remove(textures.begin(), textures.end(), this), textures.end());
}

Texture2D* Texture2D::createFromFile(Image image, std::string path) {
    auto* texture = new Texture2D;
    texture->path_ = std::move(path);
    texture->upload(std::move(image));
    return adoptCreated(texture);
}

Texture2D* Texture2D::createFromPixels(Image image) {
    auto* texture = new Texture2D;
    texture->keptPixels_ = image;
    texture->upload(std::move(image));
    return adoptCreated(texture);
}

unsigned Texture2D::glName() const {
    return GlContext::isCurrentGeneration(generation_) ? name_ : 0;
}

void Texture2D::deleteName() {
    if (name_ && GlContext::isCurrentGeneration(generation_))
        glDeleteTextures(1, &name_);
    name_ = 0;
}

bool Texture2D::upload(Image image) {
    width_ = image.width;
    height_ = image.height;
    deleteName();
    if (!GlContext::isAvailable() || width_ <= 0 || height_ <= 0)
        return false;
    GLint maxSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    if (width_ > maxSide || height_ > maxSide)
        return false;
    premultiplyAlpha(image);
    while (glGetError() != GL_NO_ERROR) {
    }
    glGenTextures(1, &name_);
    generation_ = GlContext::generation();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, name_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Sizes that are not powers of two need clamping (and no mipmaps) in GLES2.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    applyFilter();
    if (glGetError() != GL_NO_ERROR) {
        deleteName();
        return false;
    }
    return true;
}

void Texture2D::setFilter(Filter filter) {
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

bool Texture2D::reload() {
    if (keptPixels_)
        return upload(*keptPixels_);
    auto bytes = FileUtils::instance().readAll(path_);
    if (!bytes)
        return false;
    auto image = decodeImage(*bytes);
    if (!image)
        return false;
    return upload(std::move(*image));
}

void Texture2D::reloadAll() {
    // Reloading makes no textures, so the list is stable while it runs.
    for (Texture2D* texture : liveTextures())
        texture->reload();
}

size_t Texture2D::liveCount() {
    return liveTextures().size();
}

} // namespace eng
