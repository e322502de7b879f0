// One finger on the screen, in design points (origin bottom-left).
#pragma once

#include "engine/base/Geometry.h"

namespace eng {

struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;
};

} // namespace eng
