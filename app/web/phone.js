// The page as a phone's app: the canvas laid out in the viewport with the fullscreen button
// beside the picture, the drawing resolution the device keeps up with, and the game sent to the
// background (no frames, no sound) while the page is hidden or the phone is held upright.
'use strict';
window.sniperPhone = (function () {
  const DESIGN_W = 800, DESIGN_H = 480;
  // A thumb's target (CSS px) and the gap it keeps from the picture and the viewport's edge.
  const BUTTON = 44, GAP = 4;
  const STRIP = BUTTON + 2 * GAP;

  let canvas = null, button = null;
  // The device's pixel ratio as the page opened (a phone's does not change), and the share of it
  // the canvas is drawn at (see the frame watch below).
  const FULL_RATIO = window.devicePixelRatio || 1;
  let density = 1;

  // Where the picture and the button go in a viewport: the picture as large as the design's 5:3
  // allows, centred; the button in a margin beside it or above it when one is wide enough, else
  // the picture gives up a strip on the right for it. The button never lies over the picture.
  function layout(vw, vh) {
    let scale = Math.min(vw / DESIGN_W, vh / DESIGN_H);
    let w = Math.round(DESIGN_W * scale), h = Math.round(DESIGN_H * scale);
    let left = Math.floor((vw - w) / 2), top = Math.floor((vh - h) / 2);
    let bx, by;
    if (vw - (left + w) >= STRIP) {
      bx = left + w + GAP;
      by = top + GAP;
    } else if (top >= STRIP) {
      bx = left + w - BUTTON - GAP;
      by = top - BUTTON - GAP;
    } else {
      scale = Math.min((vw - STRIP) / DESIGN_W, vh / DESIGN_H);
      w = Math.round(DESIGN_W * scale);
      h = Math.round(DESIGN_H * scale);
      left = Math.max(0, Math.floor((vw - STRIP - w) / 2));
      top = Math.floor((vh - h) / 2);
      bx = left + w + GAP;
      by = top + GAP;
    }
    return {picture: {left, top, width: w, height: h}, button: {left: bx, top: by, size: BUTTON}};
  }

  function fit() {
    const place = layout(window.innerWidth, window.innerHeight);
    const p = place.picture;
    canvas.style.width = p.width + 'px';
    canvas.style.height = p.height + 'px';
    canvas.style.left = p.left + 'px';
    canvas.style.top = p.top + 'px';
    button.style.left = place.button.left + 'px';
    button.style.top = place.button.top + 'px';
    button.style.width = button.style.height = place.button.size + 'px';
    // SDL sizes the canvas's pixels from its CSS size and the window's pixel ratio whenever the
    // window resizes (after this), and the game draws over what SDL says: the ratio the page
    // draws at is handed to it as the window's (a replaceable property, by the standard).
    const ratio = drawingRatio(p.width);
    if (window.devicePixelRatio !== ratio) window.devicePixelRatio = ratio;
    const cw = Math.floor(p.width * ratio), ch = Math.floor(p.height * ratio);
    if (canvas.width !== cw || canvas.height !== ch) {
      canvas.width = cw;
      canvas.height = ch;
    }
    layoutChanged();
  }

  // Canvas pixels per CSS pixel: the device's full density scaled down by `density`, but never
  // fewer pixels than the design has (the game's art is drawn for 800 x 480).
  function drawingRatio(cssWidth) {
    // (Half a pixel more: the canvas's size is the product rounded down.)
    return Math.min(FULL_RATIO, Math.max(FULL_RATIO * density, (DESIGN_W + 0.5) / cssWidth));
  }

  // --- The drawing resolution the device keeps up with -------------------------------------
  // density.js judges the frames; here they are fed to it and its choice applied.
  // The game's own frames are timed, at the start of each of its main loop's turns: a second
  // animation-frame callback of the page's would cost the frame more than the judging does.
  let judge = null;
  let watching = false;
  function watchFrame() {
    if (!watching) return;
    const now = performance.now();
    // (`away` follows the page's visibility too, without a DOM read a frame.)
    if (away) judge.settle(now);
    else if (judge.frame(now)) applyDensity(judge.density());
  }
  // The deepest step worth taking: below it the canvas would have fewer pixels than the design.
  function lowestStep() {
    const floor = (DESIGN_W + 0.5) / parseFloat(canvas.style.width) / FULL_RATIO;
    return floor >= 1 ? 0 : Math.ceil(Math.log(floor) / Math.log(SniperDensity.STEP) - 1e-9);
  }
  function applyDensity(value) {
    density = Math.max(value, Math.min(1, (DESIGN_W + 0.5) / parseFloat(canvas.style.width) / FULL_RATIO));
    // As if the window resized: SDL takes the new ratio (and the page lays out again).
    window.dispatchEvent(new Event('resize'));
  }
  function startWatch() {
    if (watching) return;
    watching = true;
    if (!judge) judge = SniperDensity.create(lowestStep());
    judge.packWhole = whole;
    judge.settle(performance.now());
    const before = Module.preMainLoop;
    Module.preMainLoop = function () {
      watchFrame();
      return before ? before() : undefined;
    };
  }
  // The layout changed (the window, the phone turned): the canvas's size and the floor with it.
  function layoutChanged() {
    if (!judge) return;
    judge.setLowest(lowestStep());
    judge.settle(performance.now());
  }
  // Frames count only once the pack is whole, and not the first after a new screen.
  let whole = false;
  function packWhole() {
    whole = true;
    if (judge) judge.packWhole = true;
  }
  function screenChanged() {
    if (judge) judge.settle(performance.now());
  }

  // --- Away: hidden, or held upright -------------------------------------------------------
  // The same rule as the page's style sheet, which shows the turn-the-phone notice.
  const upright = window.matchMedia('(orientation: portrait) and (pointer: coarse)');
  let away = null;
  let soundHeld = false;
  function audioContext() {
    return window.Module && Module.SDL2 && Module.SDL2.audioContext;
  }
  function updateAway() {
    const now = document.visibilityState === 'hidden' || upright.matches;
    if (now === away) return;
    away = now;
    // The sound stops at once: while the page is hidden no frame comes to pause the music.
    const audio = audioContext();
    if (away && audio && audio.state === 'running') {
      soundHeld = true;
      audio.suspend();
    } else if (!away && audio && soundHeld) {
      soundHeld = false;
      audio.resume();
    }
    if (window.Module && Module.calledRun && Module._sniper_page_away) Module._sniper_page_away(away ? 1 : 0);
    // The first frame back comes after the pause: not a late one.
    if (judge) judge.settle(performance.now());
  }

  function start(canvasElement, fullscreenButton) {
    canvas = canvasElement;
    button = fullscreenButton;
    window.addEventListener('resize', fit, true);
    fit();
    document.addEventListener('visibilitychange', updateAway);
    upright.addEventListener('change', updateAway);
  }

  // Once the game runs: it learns where the page stands, and frames are watched.
  function gameStarted() {
    away = null;
    updateAway();
    startWatch();
  }

  // A density chosen from outside (a developer's console, a test) stays: the watch stops.
  function holdDensity(value) {
    watching = false;
    applyDensity(value);
  }

  return {start, gameStarted, packWhole, screenChanged, holdDensity, density: () => density,
    judge: () => judge, isAway: () => away === true};
})();
