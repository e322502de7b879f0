// A built-in player that the runner consults before every frame. It acts only through the
// input a player has (the dispatchers for touches, tilt and the back key) and may ask the host
// for shots; the game supplies it, since only the game knows its screens.
#pragma once

#include "engine/base/Geometry.h"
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

struct Acceleration;

// What a built-in player touches, tilts and presses goes through its hands. They give it to the
// dispatchers at once, unless a host routes it through its own input: the web host hands it to
// the page, whose touches and device motion then come back as the browser's own events.
class PlayerHands {
public:
    enum class Phase { Began, Moved, Ended, Cancelled };
    virtual ~PlayerHands() = default;
    virtual void touch(Phase phase, int finger, Vec2 at);
    virtual void tilt(const Acceleration& reading);
    virtual void back();
};

// The hands in use (the dispatchers' own unless a host set others); null restores those.
PlayerHands& playerHands();
void setPlayerHands(PlayerHands* hands);

} // namespace eng
