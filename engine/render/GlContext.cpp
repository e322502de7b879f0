/*
 * Keeps one availability flag and one context counter for the whole process; losing a context
 * clears the flag but leaves the count.
 */
#include "engine/render/GlContext.h"

namespace eng {

namespace {
bool available = false;
uint64_t currentGeneration = 0;
} // namespace

bool GlContext::isAvailable() {
    return available;
}
uint64_t GlContext::generation() {
    return currentGeneration;
}

void GlContext::contextCreated() {
    ++currentGeneration;
    available = true;
}

void GlContext::contextLost() {
    available = false;
}

} // namespace eng
