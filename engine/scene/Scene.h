// The root of what the director shows: fills the design resolution, placed by its origin.
#pragma once

#include "engine/scene/Node.h"

namespace eng {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

protected:
    Scene() = default;
};

} // namespace eng
