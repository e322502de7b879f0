// Finding a screen on its host: the host's children are the screens on it.
#pragma once

#include "engine/scene/Node.h"

// The first child of `parent` that is a T, or null (also for a null parent).
template <class T> T* childOf(const eng::Node* parent) {
    if (parent)
        for (eng::Node* child : parent->children())
            if (auto* found = dynamic_cast<T*>(child))
                return found;
    return nullptr;
}
