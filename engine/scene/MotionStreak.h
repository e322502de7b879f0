// A fading trail behind a moving node: while the streak moves, it leaves points (one each time it
// has moved at least `minSegment` points), draws a ribbon `strokeWidth` wide through them with
// its texture stretched across the ribbon, and fades each point out over `fadeSeconds`. The trail
// lies in the parent's space, so moving the streak node draws the trail rather than carrying it.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

#include <deque>
#include <string_view>

namespace eng {

class MotionStreak : public Node {
public:
    static MotionStreak* create(float fadeSeconds, float minSegment, float strokeWidth, Color3B color,
                                std::string_view textureFile);
    static MotionStreak* create(float fadeSeconds, float minSegment, float strokeWidth, Color3B color,
                                Texture2D* texture);

    Texture2D* texture() const { return texture_.get(); }
    size_t pointCount() const { return points_.size(); }
    // Drops the whole trail.
    void reset() { points_.clear(); }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    MotionStreak() = default;

private:
    struct TrailPoint {
        Vec2 position; // in the parent's space
        float age = 0;
    };
    void addPointIfMoved();

    RefPtr<Texture2D> texture_;
    float fade_ = 1, minSegment_ = 1, stroke_ = 1;
    std::deque<TrailPoint> points_;
};

} // namespace eng
