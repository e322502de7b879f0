/*
 * Finds the z for a notice by scanning the host's children; without a host, `atLeast` comes back
 * unchanged.
 */
#include "game/shell/OverEverything.h"

#include "engine/controls/MenuFocus.h"
#include "engine/scene/Node.h"

#include <algorithm>

int zOverEverything(const eng::Node* host, int atLeast) {
    int z = atLeast;
    if (host)
        for (const eng::Node* child : host->children())
            if (child->zOrder() < eng::MenuFocus::kFrameZ)
                z = std::max(z, child->zOrder());
    return z;
}
