// A node whose children draw only inside a rectangle fixed in its parent's space: the node and
// its children may move (a log scrolling up) while the window they show through stays. The
// rectangle goes through the parent's transform to the screen; under a turned parent it
// becomes the upright box around the turned one.
#pragma once

#include "engine/scene/Node.h"

namespace eng {

class ClippingNode : public Node {
public:
    static ClippingNode* create(const Rect& windowInParent);

    void setWindow(const Rect& windowInParent) { window_ = windowInParent; }
    const Rect& window() const { return window_; }

    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

protected:
    ClippingNode() = default;

private:
    Rect window_;
};

} // namespace eng
