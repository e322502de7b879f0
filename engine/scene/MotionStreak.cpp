/*
 * Records where the node has been and draws a textured ribbon through those points. Each update
 * ages the points, drops the expired ones and may add one at the current position. Drawing turns
 * the remaining points into one quad per neighbouring pair, sharing edges so that the ribbon has
 * no gaps at bends.
 */
#include "engine/scene/MotionStreak.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <vector>

namespace eng {

MotionStreak* MotionStreak::create(float fadeSeconds, float minSegment, float strokeWidth, Color3B color,
                                   std::string_view textureFile) {
    return create(fadeSeconds, minSegment, strokeWidth, color,
                  TextureCache::instance().addImage(textureFile));
}

MotionStreak* MotionStreak::create(float fadeSeconds, float minSegment, float strokeWidth, Color3B color,
                                   Texture2D* texture) {
    return adoptCreated(new MotionStreak, [&](MotionStreak* streak) {
        if (!streak->init())
            return false;
        streak->texture_ = texture;
        // Keeps the fade above zero, since the age is divided by it when drawing.
        streak->fade_ = std::max(fadeSeconds, 1e-3f);
        streak->minSegment_ = std::max(minSegment, 0.0f);
        streak->stroke_ = strokeWidth;
        streak->setColor(color);
        return true;
    });
}

void MotionStreak::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void MotionStreak::addPointIfMoved() {
    const Vec2 here = position();
    if (!points_.empty() && points_.back().position.distance(here) < minSegment_)
        return;
    points_.push_back({here, 0});
}

void MotionStreak::update(float dt) {
    for (TrailPoint& p : points_)
        p.age += dt;
    // Points are added at the back with age 0 and age together, so the oldest is at the front and
    // the loop can stop at the first live one.
    while (!points_.empty() && points_.front().age >= fade_)
        points_.pop_front();
    addPointIfMoved();
}

void MotionStreak::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!texture_ || points_.size() < 2)
        return;
    // Points are in the parent's space; undo this node's own transform.
    const AffineTransform parentToWorld = nodeToWorld * nodeToParentTransform().inverted();
    const float half = stroke_ / 2;
    const uint8_t opacity = displayedOpacity();
    // Opacity falls linearly with age: at opacity 200, a point aged 0.5 s of a 2 s fade has life
    // 0.75 and is drawn at 150.
    auto edgeColor = [&](const TrailPoint& p) {
        const float life = std::clamp(1 - p.age / fade_, 0.0f, 1.0f);
        return premultipliedColor(color(), static_cast<uint8_t>(static_cast<float>(opacity) * life));
    };
    // The ribbon's normal at each point, from its neighbours.
    std::vector<Vec2> normals(points_.size());
    for (size_t i = 0; i < points_.size(); ++i) {
        // The direction runs from the previous point to the next; an end point stands in for its
        // missing neighbour. A quarter turn gives the normal, so d = (10, 0) yields (0, 1).
        // Neighbours at the same place have no direction and get (0, 1) instead of a division by
        // zero.
        const Vec2 a = points_[i == 0 ? 0 : i - 1].position;
        const Vec2 b = points_[i + 1 < points_.size() ? i + 1 : i].position;
        Vec2 d = b - a;
        const float len = d.length();
        normals[i] = len > 0 ? Vec2{-d.y / len, d.x / len} : Vec2{0, 1};
    }
    std::vector<Quad> quads;
    quads.reserve(points_.size() - 1);
    for (size_t i = 0; i + 1 < points_.size(); ++i) {
        const TrailPoint& p = points_[i];
        const TrailPoint& q = points_[i + 1];
        // The texture runs once along the whole trail, from 0 at the oldest point to 1 at the
        // newest; with five points each quad covers 0.25.
        const float v0 = static_cast<float>(i) / static_cast<float>(points_.size() - 1);
        const float v1 = static_cast<float>(i + 1) / static_cast<float>(points_.size() - 1);
        const Color4B cp = edgeColor(p), cq = edgeColor(q);
        Quad quad;
        quad.corners[0] = {p.position - normals[i] * half, cp, 0, v0};
        quad.corners[1] = {q.position - normals[i + 1] * half, cq, 0, v1};
        quad.corners[2] = {q.position + normals[i + 1] * half, cq, 1, v1};
        quad.corners[3] = {p.position + normals[i] * half, cp, 1, v0};
        quads.push_back(quad);
    }
    renderer.drawQuads(quads, DrawState{.texture = texture_.get()}, parentToWorld);
}

} // namespace eng
