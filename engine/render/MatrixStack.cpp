/*
 * Pops without emptying the stack, so back() stays valid.
 */
#include "engine/render/MatrixStack.h"

namespace eng {

void MatrixStack::pop() {
    if (stack_.size() > 1)
        stack_.pop_back();
    else
        stack_.back() = Mat4::identity();
}

} // namespace eng
