// A built-in player that the runner consults before every frame. It acts only through the
// input a player has (the dispatchers for touches, tilt and the back key) and may ask the host
// for shots; the game supplies it, since only the game knows its screens.
#pragma once

#include "engine/host/Options.h"

#include <functional>
#include <memory>

namespace eng {

class ScriptHost;

class AutoPlayer {
public:
    virtual ~AutoPlayer() = default;
    virtual void beforeFrame(ScriptHost& host) = 0;
    // The run may end (with exit status 0): the missions asked for have been played.
    virtual bool finished() const = 0;
};

using AutoPlayerFactory = std::function<std::unique_ptr<AutoPlayer>(const Options&)>;

} // namespace eng
