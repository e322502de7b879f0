// The web build in a real browser: Debian's chromium, headless, on the loopback only, driven by
// puppeteer-core. The game's built-in player decides what to do, but everything it does reaches
// the game as the browser's own input: emulated touches, emulated device motion and a pressed
// Escape key (the page hands each of its moves to window.sniperTestHands, and the host runs no
// frame until the browser's event for it has come back).
//
// It checks: the page loads with no console error; the intro plays and the menu appears; touches
// reach the map and the hub; a mission is played to its result screen (slide aiming), and a
// second one with tilt aiming, where device motion moves the view; pictures of the menu, the hub
// and the scope match the desktop's; progress survives a reload; a damaged store is moved aside
// and the game starts fresh, as on the desktop; the sounds load through SDL_mixer.
//
// Usage: node tests/web/browser-test.mjs --web build/web --sniper build/release/sniper --out DIR
// (DIR, emptied first, receives both sides' pictures, the console log and the state dumps)
// Exits 0 when all holds, 1 with the failures listed, 77 when the web build is missing.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {spawnSync} from 'node:child_process';
import {fileURLToPath} from 'node:url';
import {runInChromium} from './chromium.mjs';
import {serveWebBuild} from './page-host.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const options = parseArguments(process.argv.slice(2));
const webDir = path.resolve(options.web ?? path.join(here, '../../build/web'));
const sniper = path.resolve(options.sniper ?? path.join(here, '../../build/release/sniper'));
const outDir = path.resolve(options.out ?? fs.mkdtempSync(path.join(os.tmpdir(), 'sniper-web-')));
const chromium = options.chromium ?? process.env.CHROMIUM ?? '/usr/bin/chromium';
const SEED = 5, DATE = '2026-12-22', MISSIONS = 2;
// Mean absolute difference per colour channel (0..255) allowed between the browser's picture
// and the desktop's, and the share of pixels that may differ by more than kFarApart.
const kMeanTolerance = 4, kFarApart = 64, kFarShare = 0.02;

if (!fs.existsSync(path.join(webDir, 'sniper.html'))) {
  console.log(`SKIP: no web build at ${webDir} (bash scripts/web --build makes it)`);
  process.exit(77);
}
// The packages come after the check, so a machine without the web build skips without them.
const {PNG} = await import('pngjs');
const {default: puppeteer} = await import('puppeteer-core');
fs.mkdirSync(outDir, {recursive: true});
const failures = [];
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
}

// --- The desktop's run of the same game: the pictures to compare with -----------------------
// A new game on both sides: nothing of an earlier run is left in the folder.
for (const name of fs.readdirSync(outDir))
  fs.rmSync(path.join(outDir, name), {recursive: true, force: true});
const refDir = path.join(outDir, 'desktop');
const desktop = spawnSync(sniper, ['--headless', '--autoplay', '--missions', String(MISSIONS), '--shots', refDir,
  '--seed', String(SEED), '--date', DATE, '--save', path.join(outDir, 'desktop.db')], {encoding: 'utf8'});
check(desktop.status === 0, `the desktop's headless run of the same game ends well (${desktop.stderr.trim()})`);
const desktopShots = fs.existsSync(refDir) ? fs.readdirSync(refDir).filter(f => f.endsWith('.png')).sort() : [];

// --- The page on the loopback ---------------------------------------------------------------------
const {server, origin} = await serveWebBuild(webDir);
let browser;
const ranThrough = await runInChromium(puppeteer, chromium, server, async started => {
  browser = started;
  await run();
});
const exitCode = ranThrough && !failures.length ? 0 : 1;
if (failures.length) console.log(`${failures.length} checks failed:\n  ${failures.join('\n  ')}`);
console.log(`pictures and logs in ${outDir}`);
process.exit(exitCode);

async function run() {
  const page = await browser.newPage();
  // The picture at 800 x 480 in the top left corner, the fullscreen button in the strip beside it.
  await page.setViewport({width: 852, height: 480, deviceScaleFactor: 1, hasTouch: true, isMobile: true});
  const cdp = await page.createCDPSession();
  const consoleErrors = [];
  const log = [];
  page.on('console', message => {
    log.push(`${message.type()}: ${message.text()}`);
    if (message.type() === 'error') consoleErrors.push(message.text());
  });
  page.on('pageerror', error => consoleErrors.push(`page error: ${error.message}`));
  page.on('requestfailed', request => consoleErrors.push(`request failed: ${request.url()}`));

  // The player's hands: each move becomes the browser's own input, one after the other.
  const fingers = new Map();
  const shots = [];
  let queue = Promise.resolve();
  let tiltsSent = 0;
  await page.exposeFunction('sniperTestHand', hand => { queue = queue.then(() => perform(hand)).catch(noteError); });
  await page.exposeFunction('sniperTestShotDue', name => { queue = queue.then(() => takeShot(name)).catch(noteError); });
  await page.evaluateOnNewDocument(() => {
    window.sniperTestHands = hand => window.sniperTestHand(hand);
    window.sniperTestShot = name => window.sniperTestShotDue(name);
  });
  function noteError(error) { consoleErrors.push(`test hands: ${error.message}`); }

  async function perform(hand) {
    if (hand.kind === 'back') {
      await page.keyboard.press('Escape');
      return;
    }
    if (hand.kind === 'tilt') {
      // The reading a phone held in the page's orientation (angle 0 here) reports: the host
      // turns it back into the game's.
      ++tiltsSent;
      await page.evaluate((x, y, z) => {
        const g = 9.80665;
        window.dispatchEvent(new DeviceMotionEvent('devicemotion',
          {accelerationIncludingGravity: {x: -x * g, y: -y * g, z: -z * g}, interval: 16}));
      }, hand.x, hand.y, hand.z);
      return;
    }
    // Design points (origin bottom-left) to the page's pixels: the canvas is 800 x 480 at (0, 0).
    const point = {x: Math.round(hand.x), y: Math.round(480 - hand.y), id: hand.finger};
    const previous = fingers.get(hand.finger);
    if (hand.phase === 1 && previous && previous.x === point.x && previous.y === point.y) {
      // No event comes of a move to where the finger is.
      await page.evaluate(() => Module._sniper_hand_dropped());
      return;
    }
    let type;
    if (hand.phase === 0 || hand.phase === 1) {
      fingers.set(hand.finger, point);
      type = hand.phase === 0 ? 'touchStart' : 'touchMove';
    } else {
      fingers.delete(hand.finger);
      type = hand.phase === 2 ? 'touchEnd' : 'touchCancel';
    }
    await cdp.send('Input.dispatchTouchEvent', {type, touchPoints: [...fingers.values()]});
  }

  async function takeShot(name) {
    const file = path.join(outDir, `web-${String(shots.length + 1).padStart(2, '0')}-${name}.png`);
    await page.screenshot({path: file, clip: {x: 0, y: 0, width: 800, height: 480}});
    shots.push({name, file});
    await page.evaluate(() => Module._sniper_shot_taken());
  }

  const state = () => page.evaluate(() => Module.sniperState());

  // --- The built-in player's two missions, all through the browser's input --------------------
  await page.goto(`${origin}/sniper.html?seed=${SEED}&date=${DATE}&autoplay&missions=${MISSIONS}&shots`);
  await page.waitForFunction('window.sniperFirstFrameAt', {timeout: 60000});
  const firstFrame = await page.evaluate(() => window.sniperFirstFrameAt);
  console.log(`first frame ${firstFrame.toFixed(0)} ms after the page began to load`);
  fs.writeFileSync(path.join(outDir, 'first-frame-ms.txt'), `${firstFrame.toFixed(0)}\n`);

  // The view over the battlefield in tilt aiming, while the player tilts the phone.
  const tiltViews = [];
  const deadline = Date.now() + 15 * 60 * 1000;
  while (!(await page.evaluate(() => window.sniperPlayerDone === true))) {
    if (Date.now() > deadline) throw new Error('the player did not finish its missions within 15 minutes');
    await new Promise(resolve => setTimeout(resolve, 250));
    const now = await state();
    const mission = now.state && now.state.mission;
    if (mission && mission.scopeOpen && tiltsSent > 0 && typeof mission.fieldX === 'number')
      tiltViews.push({x: mission.fieldX, y: mission.fieldY, tilts: tiltsSent});
  }
  await queue;
  const played = await state();
  fs.writeFileSync(path.join(outDir, 'console.log'), log.join('\n') + '\n');
  fs.writeFileSync(path.join(outDir, 'state-after-missions.json'), JSON.stringify(played, null, 1));

  const names = shots.map(s => s.name);
  const at = name => names.findIndex(n => n.endsWith(name));
  check(at('intro') >= 0 && at('menu') > at('intro'), `the intro plays and the menu follows (${names.join(', ')})`);
  check(at('map') > at('menu') && at('hub') > at('map'), 'touches reach the map and the hub');
  check(played.web.handsLost === 0, `every move of the player came back as the browser's event (lost ${played.web.handsLost})`);
  check(played.web.browserTouches > 50, `the game took the browser's touches (${played.web.browserTouches})`);
  const results = log.filter(line => /autoplay: mission \d/.test(line));
  check(results.length === MISSIONS, `both missions were played to their result screen (${results.join(' | ')})`);
  check(names.some(n => n.endsWith('success') || n.endsWith('failure')), 'a result screen was shown');
  check(played.web.motionReadings > 0 && tiltsSent > 0, `device motion reached the game (${played.web.motionReadings} readings)`);
  const moved = tiltViews.some(v => Math.hypot(v.x - tiltViews[0].x, v.y - tiltViews[0].y) > 5);
  check(moved, `device motion moved the view in tilt aiming (${tiltViews.length} samples)`);

  // --- The pictures against the desktop's ---------------------------------------------------------
  for (const name of ['menu', 'hub', 'scope']) {
    const web = shots.find(s => s.name.endsWith(name));
    const reference = desktopShots.find(f => f.replace(/\.png$/, '').endsWith(`-${name}`));
    if (!web || !reference) {
      check(false, `a ${name} picture from both the browser and the desktop`);
      continue;
    }
    const difference = comparePictures(web.file, path.join(refDir, reference));
    check(difference.mean <= kMeanTolerance && difference.far <= kFarShare,
      `the browser's ${name} matches the desktop's (mean difference ${difference.mean.toFixed(2)}, ` +
      `${(difference.far * 100).toFixed(2)}% of pixels far apart)`);
  }

  // --- Progress survives a reload ---------------------------------------------------------------
  await page.waitForFunction(() => Module.sniperStoreIdle(), {timeout: 30000});
  const before = played.progress;
  await page.goto(`${origin}/sniper.html?seed=${SEED}&date=${DATE}`);
  await page.waitForFunction('window.sniperFirstFrameAt', {timeout: 60000});
  const reloaded = await state();
  const after = reloaded.progress;
  check(reloaded.web.musicPlaying && /music_\d+\.mp3/.test(JSON.stringify(reloaded.music)),
    `the menu's music plays through SDL_mixer's own decoder (${JSON.stringify(reloaded.music)})`);
  const keys = Object.keys(before);
  const differing = keys.filter(k => JSON.stringify(before[k]) !== JSON.stringify(after[k]));
  check(keys.length > 0 && differing.length === 0, `progress survives a reload (differing: ${differing.join(', ') || 'none'})`);
  check(before.GameMoney !== undefined && before.g_GameLevelStar0 > 0, `the missions' progress was saved (money ${before.GameMoney}, stars ${before.g_GameLevelStar0})`);

  // --- A hidden page is the app in the background: no frames run until it shows again ----------
  const setHidden = hidden => page.evaluate(value => {
    Object.defineProperty(document, 'hidden', {value, configurable: true});
    Object.defineProperty(document, 'visibilityState', {value: value ? 'hidden' : 'visible', configurable: true});
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await setHidden(true);
  await page.waitForFunction(() => Module.sniperState().web.background, {timeout: 10000}).catch(() => {});
  const hiddenAt = (await state()).web;
  await new Promise(resolve => setTimeout(resolve, 500));
  const stillHidden = (await state()).web;
  check(hiddenAt.background && stillHidden.frames === hiddenAt.frames, 'a hidden page runs no frames (the background)');
  await setHidden(false);
  await page.waitForFunction(n => Module.sniperState().web.frames > n + 10, {timeout: 10000}, stillHidden.frames)
    .catch(() => {});
  const shown = (await state()).web;
  check(!shown.background && shown.frames > stillHidden.frames, 'the page shown again runs on (the foreground)');

  // --- The browser's back button is the back key ---------------------------------------------------
  const backsBefore = (await state()).web.backKeys;
  await page.goBack();
  await page.waitForFunction(n => Module.sniperState().web.backKeys > n, {timeout: 10000}, backsBefore).catch(() => {});
  check((await state()).web.backKeys === backsBefore + 1, "the browser's back button reaches the game as the back key");

  // --- A damaged store is moved aside and the game starts afresh --------------------------------
  await page.evaluate(() => {
    FS.writeFile('/persist/progress.db', 'this is not a progress store, only damaged bytes '.repeat(200));
    Module.sniperStoreCommitted();
  });
  await page.waitForFunction(() => Module.sniperStoreIdle(), {timeout: 30000});
  await page.goto(`${origin}/sniper.html?seed=${SEED}&date=${DATE}`);
  await page.waitForFunction('window.sniperFirstFrameAt', {timeout: 60000});
  const fresh = await state();
  const files = await page.evaluate(() => FS.readdir('/persist'));
  check(files.some(f => f.startsWith('progress.db.broken-')), `the damaged store was kept aside (${files.join(', ')})`);
  check(fresh.progress.g_GameLevelStar0 === 0 || fresh.progress.g_GameLevelStar0 === undefined,
    'the game started afresh after a damaged store');

  fs.writeFileSync(path.join(outDir, 'console.log'), log.join('\n') + '\n');
  check(consoleErrors.length === 0, `no console error (${consoleErrors.slice(0, 5).join(' | ')})`);
  // Only emscripten's JavaScript stand-in for the mixer looks for sounds the browser decoded;
  // SDL_mixer reads the files itself.
  const standIn = log.filter(line => line.includes('Cannot find preloaded audio'));
  check(standIn.length === 0, `the sounds load through SDL_mixer, not emscripten's stand-in (${standIn.slice(0, 3).join(' | ')})`);
}

function comparePictures(fileA, fileB) {
  const a = PNG.sync.read(fs.readFileSync(fileA));
  const b = PNG.sync.read(fs.readFileSync(fileB));
  if (a.width !== b.width || a.height !== b.height) return {mean: Infinity, far: 1};
  let sum = 0, far = 0;
  const pixels = a.width * a.height;
  for (let i = 0; i < pixels; ++i) {
    let worst = 0;
    for (let c = 0; c < 3; ++c) {
      const d = Math.abs(a.data[i * 4 + c] - b.data[i * 4 + c]);
      sum += d;
      worst = Math.max(worst, d);
    }
    if (worst > kFarApart) ++far;
  }
  return {mean: sum / (pixels * 3), far: far / pixels};
}

function parseArguments(list) {
  const parsed = {};
  for (let i = 0; i < list.length; i += 2) parsed[list[i].replace(/^--/, '')] = list[i + 1];
  return parsed;
}
