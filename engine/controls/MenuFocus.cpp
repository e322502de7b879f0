/*
 * Moves a frame from button to button and keeps it in place. Each move gathers the pressable
 * buttons afresh, picks one by its direction and distance from the focused one, and turns to
 * scrolling a list when nothing lies that way. The last focused centre outlives the focus itself,
 * so a later move can start from there. The frame hangs on the scene and not on the button, so it
 * follows a moving button only through refresh.
 */
#include "engine/controls/MenuFocus.h"

#include "engine/controls/ControlTargets.h"
#include "engine/controls/ScrollTargets.h"
#include "engine/core/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"

#include <cmath>
#include <limits>

namespace eng {

namespace {

constexpr Color4B kFrameColour{255, 214, 0, 255};

// The item a touch beginning at `at` would go to, if a menu takes it.
MenuItem* menuItemTaking(const std::vector<Menu*>& menus, Vec2 at) {
    // The first menu with an item there wins, so the order of the list decides between overlapping
    // menus.
    for (Menu* menu : menus)
        if (MenuItem* item = menu->itemAt(at))
            return item;
    return nullptr;
}

bool onScreen(Vec2 p) {
    const Size design = Director::instance().designSize();
    return p.x >= 0 && p.y >= 0 && p.x <= design.width && p.y <= design.height;
}

Vec2 directionVector(MenuFocus::Direction d) {
    switch (d) {
    case MenuFocus::Direction::Up:
        // In design points y grows upwards, hence +1 for Up.
        return {0, 1};
    case MenuFocus::Direction::Down:
        return {0, -1};
    case MenuFocus::Direction::Left:
        return {-1, 0};
    case MenuFocus::Direction::Right:
        break;
    }
    return {1, 0};
}

bool contains(const std::vector<Node*>& nodes, const Node* node) {
    for (const Node* n : nodes)
        if (n == node)
            return true;
    return false;
}

Node* nearestTo(const std::vector<Node*>& buttons, Vec2 point) {
    Node* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (Node* b : buttons) {
        const Vec2 d = worldCentreOf(b) - point;
        const float distance = d.x * d.x + d.y * d.y;
        // Strictly less, so of two equally near buttons the earlier one stays. Squared distances
        // rank like real ones without a root. An empty list leaves the result null.
        if (distance < best) {
            best = distance;
            nearest = b;
        }
    }
    return nearest;
}

// The nearest button ahead of `from`, where being off to the side counts twice as far as being
// ahead; within 45 degrees of the direction only, or anywhere ahead.
Node* nearestAhead(const std::vector<Node*>& buttons, const Node* from, MenuFocus::Direction direction,
                   bool withinCone) {
    const Vec2 at = worldCentreOf(from);
    const Vec2 ahead = directionVector(direction);
    Node* next = nullptr;
    float best = std::numeric_limits<float>::max();
    for (Node* b : buttons) {
        if (b == from)
            continue;
        const Vec2 d = worldCentreOf(b) - at;
        // Parts of the offset along and across the unit vector: for Right and an offset of (30,
        // -10), along is 30 and aside is 10.
        const float along = d.x * ahead.x + d.y * ahead.y;
        const float aside = std::fabs(d.x * ahead.y - d.y * ahead.x);
        // Less than one point ahead counts as level or behind, so a button in the same row is no
        // target for Up. The cone test keeps a button whose aside equals its along, exactly 45
        // degrees.
        if (along < 1 || (withinCone && aside > along))
            continue;
        // The button 30 ahead and 10 aside scores 50, so one 45 straight ahead beats it.
        const float score = along + 2 * aside;
        if (score < best) {
            best = score;
            next = b;
        }
    }
    return next;
}

} // namespace

MenuFocus::MenuFocus() = default;

MenuFocus::~MenuFocus() {
    hide();
}

std::vector<Node*> MenuFocus::candidates() {
    const std::vector<Menu*> menus = menusTakingTouches();
    std::vector<Node*> out;
    for (Menu* menu : menus) {
        for (Node* child : menu->children()) {
            auto* item = dynamic_cast<MenuItem*>(child);
            // An item without a callback is a touch shield, not a button.
            if (!item || !item->hasCallback() || !item->isVisible() || !item->isEnabled())
                continue;
            const Vec2 centre = worldCentreOf(item);
            // The item must be the one the touch finds at its own centre; one covered there by
            // another item drops out although it is visible and enabled.
            if (onScreen(centre) && menuItemTaking(menus, centre) == item)
                out.push_back(item);
        }
    }
    // The game's own buttons lie under every menu: a menu item over one takes its touches.
    for (Node* node : extraFocusTargets()) {
        if (!isOnShow(node))
            continue;
        const Vec2 centre = worldCentreOf(node);
        if (onScreen(centre) && !menuItemTaking(menus, centre))
            out.push_back(node);
    }
    return out;
}

Rect MenuFocus::frameBoxOf(const Node* button) {
    if (auto* item = dynamic_cast<const MenuItem*>(button))
        return item->worldTouchBox();
    return worldBoxOf(button);
}

void MenuFocus::move(Direction direction) {
    const std::vector<Node*> buttons = candidates();
    if (buttons.empty())
        return;
    // With no focus yet, or one whose button can no longer be pressed, the direction is ignored
    // and this move only lands the focus.
    if (!focused_ || !contains(buttons, focused_.get())) {
        focus(nearestTo(buttons, lastCentre_));
        return;
    }
    if (Node* next = nearestAhead(buttons, focused_.get(), direction, true)) {
        focus(next);
        return;
    }
    // Nothing lies that way on the screen: a list holding the focus brings its next row in, and
    // the focus lands on the button that came into view nearest where it was.
    const Vec2 was = worldCentreOf(focused_.get());
    // `was` is taken before this call because the scroll can carry the focused button along with
    // the list.
    if (scrollListHolding(focused_.get(), direction)) {
        // Gathered again, since the scroll changes which centres are on the screen. Buttons absent
        // from the earlier list count as arrived. If none arrived, the focus stays where it is
        // still pressable, then tries the nearest button, and hides when no button is left.
        const std::vector<Node*> now = candidates();
        std::vector<Node*> arrived;
        for (Node* b : now)
            if (!contains(buttons, b))
                arrived.push_back(b);
        if (Node* next = nearestTo(arrived, was))
            focus(next);
        else if (contains(now, focused_.get()))
            focus(focused_.get());
        else if (Node* next = nearestTo(now, was))
            focus(next);
        else
            hide();
        return;
    }
    // Last resort without the cone; if this finds nothing either, the focus stays put.
    if (Node* next = nearestAhead(buttons, focused_.get(), direction, false))
        focus(next);
}

void MenuFocus::focus(Node* node) {
    focused_ = node;
    // Kept apart from the node, so it survives hide() and gives the next move its starting point.
    lastCentre_ = worldCentreOf(node);
    placeFrame();
}

void MenuFocus::hide() {
    focused_ = nullptr;
    if (frame_) {
        frame_->removeFromParent(true);
        frame_ = nullptr;
    }
}

void MenuFocus::refresh() {
    if (!focused_)
        return;
    // Being visible is not enough to keep the focus: a button that another item now covers is
    // missing from the candidates too.
    if (!contains(candidates(), focused_.get())) {
        hide();
        return;
    }
    lastCentre_ = worldCentreOf(focused_.get());
    placeFrame();
}

void MenuFocus::placeFrame() {
    Scene* scene = Director::instance().runningScene();
    if (!scene || !focused_) {
        hide();
        return;
    }
    if (!frame_) {
        frame_ = Node::create();
        // The bars start with no size; the loop at the end of this function matches them to their
        // rectangles by index.
        for (int i = 0; i < 4; ++i)
            if (LayerColor* bar = LayerColor::create(kFrameColour, 0, 0))
                frame_->addChild(bar);
    }
    // True for a new frame, which has no parent yet, and when the running scene is not the one the
    // frame was put in.
    if (frame_->parent() != scene) {
        frame_->removeFromParent(false);
        scene->addChild(frame_.get(), kFrameZ);
    }
    const Rect box = frameBoxOf(focused_.get());
    const float m = kFrameMargin, w = kFrameWidth;
    // With margin and width both 3, a box of 100 by 40 at (50, 20) gets a frame from (44, 14) that
    // measures 112 by 52 outside.
    const float left = box.minX() - m - w, bottom = box.minY() - m - w;
    const float width = box.size.width + 2 * (m + w), height = box.size.height + 2 * (m + w);
    const Rect bars[] = {
        {left, bottom, width, w},              // bottom
        {left, bottom + height - w, width, w}, // top
        {left, bottom, w, height},             // left
        {left + width - w, bottom, w, height}, // right
    };
    const std::vector<Node*>& kids = frame_->children();
    for (size_t i = 0; i < kids.size() && i < 4; ++i) {
        kids[i]->setPosition(bars[i].origin);
        kids[i]->setContentSize(bars[i].size);
    }
}

} // namespace eng
