/*
 * Counts each input given to the page as pending until its event arrives, the page drops it or the
 * wait runs out.
 */
#include "engine/host/web/PageHands.h"

#include "engine/input/InputReceivers.h"

#include <emscripten.h>

namespace eng {

namespace {
// About two seconds of frame callbacks.
constexpr int kPatienceTicks = 120;
} // namespace

void PageHands::touch(Phase phase, int finger, Vec2 at) {
    ++touches_;
    EM_ASM({ Module.sniperPlayerHand({kind : 'touch', phase : $0, finger : $1, x : $2, y : $3}); },
           static_cast<int>(phase), finger, at.x, at.y);
}

void PageHands::tilt(const Acceleration& reading) {
    ++tilts_;
    EM_ASM({ Module.sniperPlayerHand({kind : 'tilt', x : $0, y : $1, z : $2}); }, reading.x, reading.y,
           reading.z);
}

void PageHands::back() {
    ++backs_;
    EM_ASM({ Module.sniperPlayerHand({kind : 'back'}); });
}

void PageHands::dropped() {
    // Whatever kind it was, the oldest wait is the one the page gave up on.
    if (touches_ > 0)
        --touches_;
    else if (tilts_ > 0)
        --tilts_;
    else if (backs_ > 0)
        --backs_;
    waitedTicks_ = 0;
}

void PageHands::settle(int& pending) {
    // An event with nothing pending, such as a real finger's, is not counted as performed, but
    // still restarts the wait.
    if (pending > 0) {
        --pending;
        ++performed_;
    }
    waitedTicks_ = 0;
}

void PageHands::waitedOneTick() {
    // Ticks count only while something is pending; at the 120th, two touches and a tilt would add
    // 3 to lost_.
    if (!waiting() || ++waitedTicks_ < kPatienceTicks)
        return;
    lost_ += touches_ + tilts_ + backs_;
    touches_ = tilts_ = backs_ = 0;
    waitedTicks_ = 0;
}

} // namespace eng
