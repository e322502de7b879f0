// The gamepad's focus over the buttons on the screen: a frame around one of them that the d-pad
// moves to the nearest button in its direction. The buttons are the items of the menus that take
// touches, and the nodes the game adds (ControlTargets.h), each only where a touch at its centre
// would reach it, so a button under a pop-up's touch shield cannot be focused. The host presses
// the focused button with a finger of its own at that centre. Where no button lies that way and
// the focused button is in a list that scrolls (ScrollTargets.h), the list scrolls instead and the
// focus moves onto what came into view.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/controls/ScrollTargets.h"

#include <vector>

namespace eng {

class Node;

class MenuFocus {
public:
    using Direction = ScrollWay;

    MenuFocus();
    ~MenuFocus();
    MenuFocus(const MenuFocus&) = delete;
    MenuFocus& operator=(const MenuFocus&) = delete;

    // Shows the focus, or moves it to the nearest button within 45 degrees of that direction.
    // With none there, a list holding the focused button scrolls a step that way and the focus
    // lands on the button that came into view nearest where it was; a list at its limit, or no
    // list, lets the focus go to the nearest button anywhere ahead, else it stays. A focus that
    // shows nothing yet lands on the button nearest where it last was.
    void move(Direction direction);
    // The focused button while the focus shows, else null.
    Node* focused() const { return focused_.get(); }
    void hide();
    // Keeps the frame on its button as it moves; drops the focus once the button cannot be
    // pressed any more (it went, was hidden or got covered).
    void refresh();

    // The buttons the focus may land on now, in the order touches would reach them.
    static std::vector<Node*> candidates();
    // The box the frame goes round, in world coordinates: a menu item's box that takes touches,
    // else the node's own box.
    static Rect frameBoxOf(const Node* button);

    // The frame's z in the running scene: over everything a screen puts up, so nothing the game
    // adds may reach it.
    static constexpr int kFrameZ = 1 << 30;
    // Space between a button and its frame, and the frame's width, in design points.
    static constexpr float kFrameMargin = 3;
    static constexpr float kFrameWidth = 3;

private:
    void focus(Node* node);
    void placeFrame();

    RefPtr<Node> focused_;
    RefPtr<Node> frame_;
    Vec2 lastCentre_{400, 240};
};

} // namespace eng
