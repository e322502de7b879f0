// The web host: the game in a browser page, built with emscripten. It draws on the page's
// canvas through WebGL (SDL2's emscripten video), takes the browser's touches, keys, device
// motion and page visibility, keeps the progress store on IndexedDB, and runs frames from the
// browser's animation callback. app/web/shell.html is the page it expects.
#pragma once

#include "engine/host/Runner.h"

namespace eng {

// Sets everything up and starts the frame callback; returns at once (the page keeps running the
// game). Returns non-zero when the game cannot start.
int startWebGame(const Options& options, const ApplicationFactory& makeApplication,
                 const AutoPlayerFactory& makeAutoPlayer = {});

} // namespace eng
