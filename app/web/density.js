// The drawing density the device keeps up with, judged from the page's frame times alone (no
// DOM here: phone.js feeds it and applies what it picks; a test feeds it made-up times).
//
// Densities are steps: step n draws at STEP^n of the device's full pixel ratio. Frames are
// judged in windows of two seconds, and only frames that say something about the drawing: none
// while the pack is still coming (writing its pieces into memory stalls frames whatever the
// density), none in the first second after a screen change or a change of density (a new
// screen's textures upload, a resized canvas is reallocated), none while the page is away.
// A window with more than a tenth of its frames late steps down; a window with at most one in
// fifty late is on time, and a run of on-time windows steps back up. The run a step needs grows
// each time that step has run late after a climb, so a device on the edge between two densities
// settles on the lower one instead of swinging between them, yet climbs back when it has kept
// up for long (a heavy screen left, another tab stopped drawing).
'use strict';
globalThis.SniperDensity = (function () {
  const WINDOW_MS = 2000, SETTLE_MS = 1000;
  // A frame is late when it missed a display frame: 60 Hz frames come 16.7 ms apart, a missed
  // one makes a gap of about 33 ms.
  const LATE_MS = 25;
  const DOWN_SHARE = 0.1, CALM_SHARE = 0.02;
  const STEP = 0.75;
  const CALM_WINDOWS = 5, MOST_CALM_WINDOWS = 60;

  // `lowest` is the deepest step worth taking (below it the canvas would have fewer pixels
  // than the design); phone.js sets it as the layout changes.
  function create(lowest) {
    const judge = {
      step: 0,
      lowest: Math.max(0, lowest | 0),
      packWhole: false,
      // Times the step at each index ran late right after a climb to it.
      relapses: [],
      steps: 0,
    };
    let windowStart = 0, last = 0, frames = 0, late = 0, calm = 0;
    let settleUntil = 0, climbedTo = -1;

    function restart(now) {
      windowStart = now;
      frames = late = 0;
      last = 0;
    }

    function calmNeeded(step) {
      return Math.min(MOST_CALM_WINDOWS, CALM_WINDOWS << Math.min(judge.relapses[step] || 0, 4));
    }

    function moveTo(step, now) {
      judge.step = step;
      ++judge.steps;
      calm = 0;
      settleUntil = now + SETTLE_MS;
      restart(now);
    }

    // A frame began at `now` (ms). Returns true when the step changed.
    judge.frame = function (now) {
      if (!judge.packWhole || now < settleUntil) {
        restart(now);
        return false;
      }
      if (last) {
        ++frames;
        if (now - last >= LATE_MS) ++late;
      } else {
        windowStart = now;
      }
      last = now;
      if (now - windowStart < WINDOW_MS || frames === 0) return false;
      const share = late / frames;
      restart(now);
      last = now;
      if (share > DOWN_SHARE) {
        if (climbedTo === judge.step) judge.relapses[judge.step] = (judge.relapses[judge.step] || 0) + 1;
        climbedTo = -1;
        if (judge.step < judge.lowest) {
          moveTo(judge.step + 1, now);
          return true;
        }
        calm = 0;
        return false;
      }
      if (share > CALM_SHARE) {
        calm = 0;
        return false;
      }
      ++calm;
      // A climb that has held for a whole run of windows is no longer on trial.
      if (climbedTo === judge.step && calm >= CALM_WINDOWS) climbedTo = -1;
      if (judge.step > 0 && calm >= calmNeeded(judge.step - 1)) {
        moveTo(judge.step - 1, now);
        climbedTo = judge.step;
        return true;
      }
      return false;
    };

    // Frames stop counting for a while: a new screen, a resize, the page coming back.
    judge.settle = function (now) {
      settleUntil = Math.max(settleUntil, now + SETTLE_MS);
      restart(now);
    };

    judge.setLowest = function (step) {
      judge.lowest = Math.max(0, step | 0);
      if (judge.step > judge.lowest) judge.step = judge.lowest;
    };

    judge.density = function () { return Math.pow(STEP, judge.step); };
    return judge;
  }

  return {create, STEP, WINDOW_MS, SETTLE_MS, LATE_MS};
})();
