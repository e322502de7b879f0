/*
 * Keeps named finders that report scrolling lists, and passes a scroll step to the first list on
 * show that holds a given node or lies under a given point. The finders run at each request, in
 * the order of their names, which settles which list answers when several match.
 */
#include "engine/controls/ScrollTargets.h"

#include "engine/controls/ControlTargets.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Node.h"

#include <map>

namespace eng {

namespace {

std::map<std::string, ScrollFinder, std::less<>>& finders() {
    static std::map<std::string, ScrollFinder, std::less<>> f;
    return f;
}

bool holds(const Node* view, const Node* node) {
    // Starts at the node itself, so a view also holds itself.
    for (const Node* n = node; n; n = n->parent())
        if (n == view)
            return true;
    return false;
}

} // namespace

void setScrollFinder(const std::string& name, ScrollFinder finder) {
    if (finder)
        finders()[name] = std::move(finder);
    else
        finders().erase(name);
}

std::vector<ScrollTarget> scrollTargetsOnShow() {
    std::vector<ScrollTarget> out;
    for (const auto& [name, finder] : finders())
        for (ScrollTarget& target : finder())
            if (target.scroll && isOnShow(target.view))
                out.push_back(std::move(target));
    return out;
}

bool scrollListHolding(const Node* node, ScrollWay way) {
    if (!node)
        return false;
    // The first match gives the final answer: at its limit it returns false, and no list around it
    // is tried.
    for (const ScrollTarget& target : scrollTargetsOnShow())
        if (holds(target.view, node))
            return target.scroll(way);
    return false;
}

bool scrollListAt(Vec2 at, ScrollWay way) {
    // A button outside the list, or a pop-up's touch shield, would take a touch there instead.
    const MenuItem* item = menuItemTakingTouchAt(at);
    // An item inside the list does not block the scroll, only one outside it.
    for (const ScrollTarget& target : scrollTargetsOnShow())
        if (worldBoxOf(target.view).contains(at) && (!item || holds(target.view, item)))
            return target.scroll(way);
    return false;
}

} // namespace eng
