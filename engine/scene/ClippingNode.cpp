/*
 * Brackets the drawing of a node and its children with a clip push and pop.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace eng {

ClippingNode* ClippingNode::create(const Rect& windowInParent) {
    return adoptCreated(new ClippingNode, [&](ClippingNode* node) {
        node->setWindow(windowInParent);
        return node->init();
    });
}

void ClippingNode::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible())
        return;
    // Hidden nodes return before this push, so the push and the pop stay paired.
    renderer.pushClip(parentToWorld.apply(window_));
    Node::visit(renderer, parentToWorld);
    renderer.popClip();
}

} // namespace eng
