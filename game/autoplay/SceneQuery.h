// What the built-in player sees: the nodes of the running scene, found by their class, and
// where on the screen a button or a picture is. The player only trusts what it finds in the
// running scene: a pointer it kept may name a screen that is gone.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <vector>

namespace eng {
class MenuItem;
}

namespace autoplay {

// Calls fn for every node under `root` (root included), depth first in draw order.
template <class Fn> void forEachNode(eng::Node* root, Fn&& fn) {
    if (!root)
        return;
    fn(root);
    // A copy: the caller only reads, but a child list is cheap to copy and never invalidated.
    const std::vector<eng::Node*> children = root->children();
    for (eng::Node* child : children)
        forEachNode(child, fn);
}

inline eng::Node* runningScene() {
    return eng::Director::instance().runningScene();
}

// Every node of class T under `root` (the running scene by default).
template <class T> std::vector<T*> findAll(eng::Node* root = runningScene()) {
    std::vector<T*> out;
    forEachNode(root, [&](eng::Node* n) {
        if (auto* t = dynamic_cast<T*>(n))
            out.push_back(t);
    });
    return out;
}

// The last (topmost in draw order) node of class T under `root`, or null.
template <class T> T* findTop(eng::Node* root = runningScene()) {
    T* found = nullptr;
    forEachNode(root, [&](eng::Node* n) {
        if (auto* t = dynamic_cast<T*>(n))
            found = t;
    });
    return found;
}

// The same, among the direct children of `parent` only.
template <class T> T* findChild(eng::Node* parent) {
    T* found = nullptr;
    if (parent)
        for (eng::Node* child : parent->children())
            if (auto* t = dynamic_cast<T*>(child))
                found = t;
    return found;
}

// Whether `node` is part of the running scene (so a pointer kept to it may be read).
bool isInRunningScene(const eng::Node* node);
// Whether the node and all its ancestors are visible.
bool isShown(const eng::Node* node);
// The centre of the node's content on the screen, in design points.
eng::Vec2 screenCentre(const eng::Node* node);
// The node's content rectangle on the screen (axis-aligned, rotation ignored).
eng::Rect screenRect(const eng::Node* node);

// The shown menu item under `root` that its menu places at `position` (in the menu's own
// coordinates, the numbers a screen's layout table gives), or null.
eng::MenuItem* findItemAt(eng::Node* root, eng::Vec2 position);
// Whether a shown menu item anywhere in the running scene covers the screen point.
bool isOnShownItem(eng::Vec2 point);

} // namespace autoplay
