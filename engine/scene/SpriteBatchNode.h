// A node that holds one texture for its children: sprites made from its texture and added to it
// draw one after another, which the renderer sends as one draw call. Several screens make one
// only to load a picture and cut sprites from its texture.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

#include <string_view>

namespace eng {

class SpriteBatchNode : public Node {
public:
    // `capacity` is a hint of the number of children, kept for callers that pass one.
    static SpriteBatchNode* create(std::string_view fileName, unsigned capacity = 29);
    static SpriteBatchNode* createWithTexture(Texture2D* texture, unsigned capacity = 29);

    // Null when the picture is missing.
    Texture2D* texture() const { return texture_.get(); }

protected:
    SpriteBatchNode() = default;

private:
    RefPtr<Texture2D> texture_;
};

} // namespace eng
