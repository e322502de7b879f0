// Runs the game under the host the options choose: the desktop window, or headless with
// simulated time. Returns the process's exit status (2 for a bad script).
#pragma once

#include "engine/host/AutoPlayer.h"
#include "engine/host/Options.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace eng {

class Application;

// Builds the game's application object once the services (assets, store, calendar, random,
// audio) are ready.
using ApplicationFactory = std::function<std::unique_ptr<Application>()>;

// The asset pack an executable in `exeDir` uses without --assets: the pack built beside it
// (exeDir/assets), or else the installed one (exeDir/../share/sniper/assets). The first when
// neither exists, so that the error names where a build puts it.
std::filesystem::path defaultAssetDir(const std::filesystem::path& exeDir);

// With --autoplay, `makeAutoPlayer` gives the player (the run refuses --autoplay without one).
int runGame(const Options& options, const ApplicationFactory& makeApplication,
            const AutoPlayerFactory& makeAutoPlayer = {});

} // namespace eng
