/*
 * Answers where things are on the screen by walking parent chains upwards and the node tree
 * downwards. Both button searches take only visible items that sit directly in a menu, so a button
 * on a hidden panel is not found. One compares layout coordinates inside the menu, the other the
 * converted rectangle on the screen.
 */
#include "game/autoplay/SceneQuery.h"

#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"

#include <algorithm>
#include <cmath>

namespace autoplay {

namespace {
// Layout tables give positions in whole points; anything closer than this is the same place.
constexpr float kSamePlace = 0.5f;
} // namespace

bool isInRunningScene(const eng::Node* node) {
    const eng::Node* scene = runningScene();
    for (const eng::Node* n = node; n; n = n->parent())
        if (n == scene)
            return true;
    return false;
}

bool isShown(const eng::Node* node) {
    for (const eng::Node* n = node; n; n = n->parent())
        if (!n->isVisible())
            return false;
    // The loop above lets null through, so null is refused here.
    return node != nullptr;
}

// Both corners are converted and then sorted, so a flipped node still gives a positive size. The
// node must not be null.
eng::Rect screenRect(const eng::Node* node) {
    const eng::Size size = node->contentSize();
    const eng::Vec2 a = node->convertToWorldSpace({0, 0});
    const eng::Vec2 b = node->convertToWorldSpace({size.width, size.height});
    const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

eng::Vec2 screenCentre(const eng::Node* node) {
    const eng::Rect r = screenRect(node);
    return {r.midX(), r.midY()};
}

eng::MenuItem* findItemAt(eng::Node* root, eng::Vec2 position) {
    eng::MenuItem* found = nullptr;
    forEachNode(root, [&](eng::Node* n) {
        auto* item = dynamic_cast<eng::MenuItem*>(n);
        if (!item || !dynamic_cast<eng::Menu*>(item->parent()) || !isShown(item))
            return;
        // A button at 400.3 answers to 400, one at 400.5 does not. A later match replaces an
        // earlier one.
        const eng::Vec2 at = item->position();
        if (std::abs(at.x - position.x) < kSamePlace && std::abs(at.y - position.y) < kSamePlace)
            found = item;
    });
    return found;
}

bool isOnShownItem(eng::Vec2 point) {
    bool on = false;
    forEachNode(runningScene(), [&](eng::Node* n) {
        auto* item = dynamic_cast<eng::MenuItem*>(n);
        if (item && dynamic_cast<eng::Menu*>(item->parent()) && isShown(item) &&
            screenRect(item).contains(point))
            on = true;
    });
    return on;
}

} // namespace autoplay
