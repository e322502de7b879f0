/*
 * Keeps one finder per action name, plus one for extra focus targets, and runs it afresh at every
 * lookup, so an answer reflects the screen of that moment. A lookup filters the answer through the
 * on-show test, which makes a hidden control look the same to the caller as an absent one. The box
 * helpers put a node's content size through its transform to get world coordinates.
 */
#include "engine/controls/ControlTargets.h"

#include "engine/scene/Node.h"

#include <map>

namespace eng {

namespace {

struct Registry {
    std::map<std::string, ControlFinder, std::less<>> finders;
    FocusFinder focusFinder;
};

Registry& registry() {
    static Registry r;
    return r;
}

} // namespace

void setControlFinder(const std::string& action, ControlFinder finder) {
    if (finder)
        registry().finders[action] = std::move(finder);
    else
        registry().finders.erase(action);
}

std::optional<ControlTarget> findControl(std::string_view action) {
    const auto& finders = registry().finders;
    auto it = finders.find(action);
    if (it == finders.end())
        return std::nullopt;
    std::optional<ControlTarget> target = it->second();
    // A finder need not test visibility itself: a null, hidden or stopped node ends here.
    if (!target || !isOnShow(target->node))
        return std::nullopt;
    return target;
}

std::optional<ControlTarget> controlAtCentre(Node* node) {
    if (!node)
        return std::nullopt;
    return ControlTarget{node, worldCentreOf(node)};
}

void setFocusFinder(FocusFinder finder) {
    registry().focusFinder = std::move(finder);
}

std::vector<Node*> extraFocusTargets() {
    const FocusFinder& finder = registry().focusFinder;
    return finder ? finder() : std::vector<Node*>{};
}

bool isOnShow(const Node* node) {
    if (!node || !node->isRunning())
        return false;
    // A node's own flag says nothing about its parents, so a visible button in a hidden layer
    // fails on the way up.
    for (const Node* n = node; n; n = n->parent())
        if (!n->isVisible())
            return false;
    return true;
}

Rect worldBoxOf(const Node* node) {
    const Size size = node->contentSize();
    return node->nodeToWorldTransform().apply(Rect{0, 0, size.width, size.height});
}

Vec2 worldCentreOf(const Node* node) {
    const Size size = node->contentSize();
    // A node of 100 by 40 gives the local point (50, 20). The node must not be null.
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

} // namespace eng
