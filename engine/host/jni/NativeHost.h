// The phone host's way in: the entry points of the Java class "zorvwerk/engine/NativeHost"
// drive the engine as the desktop loop does (frames, touches, tilt, back key, life cycle).
// They are compiled into the game's shared library only.
#pragma once

#include "engine/host/Runner.h"

namespace eng {

// The game's shared library names its application object when it is loaded.
void setJniApplicationFactory(ApplicationFactory factory);

} // namespace eng
