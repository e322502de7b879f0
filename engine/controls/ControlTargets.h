// The on-screen controls that keys, mouse buttons and gamepads reach without the pointer. A host
// binds its buttons to named actions; the game says, for each action, which control carries it
// out on the screen now (or none). The host then puts a finger of its own on that control
// (VirtualFingers.h), so a key does exactly what a finger there does: the control's receiver
// claims it under the control's own rules, and whatever covers the control takes it instead.
//
// The actions the desktop host binds: "fire", "breath", "shield", "medkit", "pause", "scope".
#pragma once

#include "engine/base/Geometry.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Node;

struct ControlTarget {
    Node* node = nullptr; // the finger goes down only while this node is on show
    Vec2 point;           // where it goes down, in design points
};

using ControlFinder = std::function<std::optional<ControlTarget>()>;
// Nodes a tap acts on that are not menu items (a layer tests its touches against them itself).
using FocusFinder = std::function<std::vector<Node*>()>;

// Replaces the finder of `action`; an empty finder removes it.
void setControlFinder(const std::string& action, ControlFinder finder);
// The control of `action` that is on show now, if any.
std::optional<ControlTarget> findControl(std::string_view action);
// A target at the centre of the node's box; none for a null node.
std::optional<ControlTarget> controlAtCentre(Node* node);

void setFocusFinder(FocusFinder finder);
std::vector<Node*> extraFocusTargets();

// The node is in the running scene, and neither it nor any ancestor is hidden.
bool isOnShow(const Node* node);
// The centre of the node's box, in design points.
Vec2 worldCentreOf(const Node* node);
// The node's box in design points (the smallest upright rectangle around it).
Rect worldBoxOf(const Node* node);

} // namespace eng
