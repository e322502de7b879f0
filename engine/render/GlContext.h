// Which GL context the engine's GL objects (textures, programs, buffers) belong to. A phone
// destroys the context when the app goes to the background and makes a new one when it comes
// back; every GL name made before is then dead. Objects remember the generation they were made
// in and neither use nor delete names of another generation. Hosts report the changes.
#pragma once

#include <cstdint>

namespace eng {

class GlContext {
public:
    // A context is current on the engine's thread, so GL objects may be made and used.
    static bool isAvailable();
    // Changes with every new context; 0 before the first.
    static uint64_t generation();
    // The host made a new context current (the first, or one replacing a lost one).
    static void contextCreated();
    // The host's context is gone or about to be destroyed.
    static void contextLost();
    // True when a GL name made in `madeIn` may be used and deleted now.
    static bool isCurrentGeneration(uint64_t madeIn) { return isAvailable() && madeIn == generation(); }
};

} // namespace eng
