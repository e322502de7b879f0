// Runs the game under the host the options choose: the desktop window, or headless with
// simulated time. Returns the process's exit status (2 for a bad script).
#pragma once

#include "engine/host/Options.h"

#include <functional>
#include <memory>

namespace eng {

class Application;

// Builds the game's application object once the services (assets, store, calendar, random,
// audio) are ready.
using ApplicationFactory = std::function<std::unique_ptr<Application>()>;

int runGame(const Options& options, const ApplicationFactory& makeApplication);

} // namespace eng
