/*
 * Creates a node that keeps a texture for sprites to share; the capacity reserves nothing, and a
 * null texture still yields a node.
 */
#include "engine/scene/SpriteBatchNode.h"

#include "engine/render/TextureCache.h"

namespace eng {

SpriteBatchNode* SpriteBatchNode::create(std::string_view fileName, unsigned capacity) {
    return createWithTexture(TextureCache::instance().addImage(fileName), capacity);
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, unsigned capacity) {
    (void)capacity;
    return adoptCreated(new SpriteBatchNode, [&](SpriteBatchNode* batch) {
        batch->texture_ = texture;
        return batch->init();
    });
}

} // namespace eng
