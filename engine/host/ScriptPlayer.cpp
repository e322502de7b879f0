/*
 * Feeds parsed commands into the running game between frames. The caller must pair beforeFrame,
 * which carries out commands until one starts a wait, with afterFrame, which counts that wait
 * down; without the second call a wait never ends. Position and remaining wait are the only state
 * that changes after construction. Touches, tilt and back go straight to the director's
 * dispatchers, while background changes, files, quitting and desktop input go through the
 * ScriptHost.
 */
#include "engine/host/ScriptPlayer.h"

#include "engine/base/Calendar.h"
#include "engine/base/Clock.h"
#include "engine/core/Director.h"
#include "engine/host/InputBindings.h"
#include "engine/input/InputReceivers.h"
#include "engine/input/TouchDispatcher.h"

namespace eng {

namespace {
// The finger of scripted touches.
constexpr int kScriptTouchId = 0;
// The gamepad of `pad` commands: an id no plugged-in pad gets (SDL counts them up from 0).
constexpr int32_t kScriptPad = -1;
} // namespace

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands) {
    // A tap is a touch down before one frame and its end before the next.
    for (ScriptCommand& c : commands) {
        if (c.kind != ScriptCommand::Kind::Tap) {
            commands_.push_back(std::move(c));
            continue;
        }
        // The copies keep the tap's point and line. Two taps in a row become down, wait, up, wait,
        // down, wait, up, wait and take four frames; the closing wait lets a frame see the finger
        // lifted before the next touch begins.
        ScriptCommand down = c, wait = c, up = c;
        down.kind = ScriptCommand::Kind::Down;
        up.kind = ScriptCommand::Kind::Up;
        wait.kind = ScriptCommand::Kind::Wait;
        wait.frames = 1;
        commands_.insert(commands_.end(), {down, wait, up, wait});
    }
}

void ScriptPlayer::beforeFrame(ScriptHost& host) {
    // Commands without a wait between them all land before the same frame, and "wait 0" does not
    // stop the loop. The index moves on before the command runs, so the position that `quit` sets
    // is not overwritten.
    while (waitLeft_ == 0 && next_ < commands_.size())
        execute(commands_[next_++], host);
}

void ScriptPlayer::afterFrame() {
    // The counter is unsigned, so taking one from zero would wrap round to an almost endless wait.
    if (waitLeft_ > 0)
        --waitLeft_;
}

void ScriptPlayer::execute(const ScriptCommand& c, ScriptHost& host) {
    using Kind = ScriptCommand::Kind;
    Director& director = Director::instance();
    TouchDispatcher& touches = director.touchDispatcher();
    const std::vector<TouchPoint> point{{kScriptTouchId, c.point}};
    switch (c.kind) {
    case Kind::Wait:
        // With "wait 2" set before a frame, that frame and the next one run, and the following
        // command comes before the third.
        waitLeft_ = c.frames;
        break;
    case Kind::Tap:
        break; // expanded in the constructor
    case Kind::Down:
        touches.touchesBegan(point);
        break;
    case Kind::Move:
        touches.touchesMoved(point);
        break;
    case Kind::Up:
        touches.touchesEnded(point);
        break;
    case Kind::Tilt:
        // Stamped with the current clock, which in a headless run is the simulated one, so the
        // time follows the frames and not the wall.
        director.accelerometerDispatcher().deliver(
            {c.tilt[0], c.tilt[1], c.tilt[2], currentClock().nowSeconds()});
        break;
    case Kind::Back:
        director.keypadDispatcher().deliverBack();
        break;
    case Kind::Background:
        host.enterBackground();
        break;
    case Kind::Foreground:
        host.enterForeground();
        break;
    case Kind::SetDate:
        Calendar::instance().setFixedDate(c.date);
        break;
    case Kind::Shot:
        host.writeShot(c.file);
        break;
    case Kind::Dump:
        host.writeDump(c.file);
        break;
    case Kind::KeyDown:
    case Kind::KeyUp:
        if (InputBindings* bindings = host.inputBindings())
            bindings->key(c.code, c.kind == Kind::KeyDown);
        break;
    case Kind::PadDown:
    case Kind::PadUp:
        if (InputBindings* bindings = host.inputBindings())
            bindings->padButton(kScriptPad, static_cast<int>(c.code), c.kind == Kind::PadDown);
        break;
    case Kind::PadAxis:
        if (InputBindings* bindings = host.inputBindings())
            bindings->padAxis(kScriptPad, static_cast<int>(c.code), c.value);
        break;
    case Kind::Quit:
        host.quit();
        // Drops the commands after `quit`, and finished() turns true at once.
        next_ = commands_.size();
        waitLeft_ = 0;
        break;
    }
}

} // namespace eng
