// Linked into every test binary: tests never open a window or a sound device, unless the
// person running them asks for one by setting the variables themselves.
#include <cstdlib>

namespace {
const bool kHeadlessEnvironment = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();
} // namespace
