// The web page as a phone's game, in Debian's headless chromium emulating a phone (844 x 390 CSS
// px at a pixel ratio of 3, touch), the page served gzip-compressed on the loopback as a web
// server would.
//
// It checks: what the page fetches before its first frame (at most 3 MiB on the wire) and that
// no file of the build is over 2 MiB; that the intro and the menu run on the first piece alone
// while the rest is held back, with no asset missing, and that a touch meanwhile waits, under the
// page's progress bar, and reaches the game once the rest is in; the app manifest and its icons
// as the browser reads them (no installability error); the fullscreen button's box in several
// viewports (a thumb's size, never over the picture); the mission clock standing still while the
// phone is held upright, and going on when it is turned back; silence within a second of the page
// being hidden and the music back when it shows; a reload with no network after the first visit,
// which still plays; a second build that replaces the first whole in the offline copy (the old
// one plays until the page is opened again, no file of it is left) and plays with no network; that
// the density judge hears of the pack's arrival. It reports, and does not judge, the time to the
// first frame on a throttled phone (CPU 4x slower, 9 Mbit/s, 170 ms round trip) cold and warm,
// beside an unthrottled load.
//
// Usage: node tests/web/page-test.mjs --web build/web --out DIR
// Exits 0 when all holds, 1 with the failures listed, 77 when the web build is missing.
import crypto from 'node:crypto';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import {fileURLToPath} from 'node:url';
import {runInChromium} from './chromium.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const options = parseArguments(process.argv.slice(2));
const webDir = path.resolve(options.web ?? path.join(here, '../../build/web'));
const outDir = path.resolve(options.out ?? fs.mkdtempSync(path.join(os.tmpdir(), 'sniper-page-')));
const chromium = options.chromium ?? process.env.CHROMIUM ?? '/usr/bin/chromium';
const MiB = 1048576;
const kFirstFrameBudget = 3 * MiB, kFileLimit = 2 * MiB;
const PHONE = {width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true};
const UPRIGHT = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: false};
const THROTTLE = {offline: false, latency: 170, downloadThroughput: 9e6 / 8, uploadThroughput: 9e6 / 8};

if (!fs.existsSync(path.join(webDir, 'sniper.html')) || !fs.existsSync(path.join(webDir, 'pieces.json'))) {
  console.log(`SKIP: no web build at ${webDir} (bash scripts/web --build makes it)`);
  process.exit(77);
}
const {default: puppeteer} = await import('puppeteer-core');
fs.mkdirSync(outDir, {recursive: true});
const failures = [];
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
}
const report = [];
function note(line) {
  console.log(`     ${line}`);
  report.push(line);
}
const mib = bytes => (bytes / MiB).toFixed(2);
const pieces = JSON.parse(fs.readFileSync(path.join(webDir, 'pieces.json'), 'utf8'));

// --- A static server that compresses as a web server does, logs what it sent and when, and can
// hold back the files a check names until it lets them go --------------------------------------
const types = {'.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.json': 'application/json', '.webmanifest': 'application/manifest+json', '.png': 'image/png',
  '.data': 'application/octet-stream'};
const gzipped = new Map();
let sent = [];
let held = null; // {names: Set, waiting: [callbacks]}
let servedDir = webDir; // a second build takes its place to test the update
const server = http.createServer((request, response) => {
  const name = path.normalize(decodeURIComponent(new URL(request.url, 'http://localhost').pathname)).replace(/^\/+/, '');
  const file = path.join(servedDir, name);
  if (!file.startsWith(servedDir + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
    response.writeHead(404);
    response.end();
    return;
  }
  const answer = () => {
    let body = fs.readFileSync(file);
    const headers = {'Content-Type': types[path.extname(file)] ?? 'application/octet-stream', 'Cache-Control': 'no-cache'};
    if (/\bgzip\b/.test(request.headers['accept-encoding'] ?? '')) {
      if (!gzipped.has(file)) gzipped.set(file, zlib.gzipSync(body, {level: 9}));
      body = gzipped.get(file);
      headers['Content-Encoding'] = 'gzip';
    }
    headers['Content-Length'] = body.length;
    response.writeHead(200, headers);
    response.end(body, () => sent.push({name, bytes: body.length, at: Date.now()}));
  };
  if (held && held.names.has(name)) held.waiting.push(answer);
  else answer();
});
await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
const origin = `http://127.0.0.1:${server.address().port}`;
const pageUrl = `${origin}/sniper.html?seed=5&date=2026-12-22`;
function holdBack(names) { held = {names: new Set(names), waiting: []}; }
function letGo() {
  const waiting = held ? held.waiting : [];
  held = null;
  for (const answer of waiting) answer();
}

let browser;
const ranThrough = await runInChromium(puppeteer, chromium, server, async started => {
  browser = started;
  await run();
});
const exitCode = ranThrough && !failures.length ? 0 : 1;
fs.writeFileSync(path.join(outDir, 'figures.txt'), report.join('\n') + '\n');
if (failures.length) console.log(`${failures.length} checks failed:\n  ${failures.join('\n  ')}`);
console.log(`figures and logs in ${outDir}`);
process.exit(exitCode);

// A new tab in its own profile (no cache, no service worker, no storage of another check's), as
// a phone, with a tap on the analyser between the page's sound and the speaker.
async function phonePage(context, viewport = PHONE) {
  const page = await context.newPage();
  await page.setViewport(viewport);
  const cdp = await page.createCDPSession();
  const errors = [], log = [];
  page.on('console', message => {
    log.push(`${message.type()}: ${message.text()}`);
    if (message.type() === 'error') errors.push(message.text());
  });
  page.on('pageerror', error => errors.push(`page error: ${error.stack ?? error.message}`));
  await page.evaluateOnNewDocument(() => {
    // What reaches the speaker: every node connected to a context's destination is also
    // connected to an analyser, read by `sniperLoudness`.
    const connect = AudioNode.prototype.connect;
    AudioNode.prototype.connect = function (target, ...rest) {
      if (target instanceof AudioDestinationNode) {
        const context = target.context;
        if (!context.sniperAnalyser) {
          context.sniperAnalyser = context.createAnalyser();
          context.sniperAnalyser.fftSize = 2048;
          window.sniperAudioContext = context;
        }
        connect.call(this, context.sniperAnalyser);
      }
      return connect.call(this, target, ...rest);
    };
    // The mission's clock once the module runs and a mission is on, else NaN.
    window.sniperMissionClock = () => {
      const mission = window.Module && Module.calledRun ? Module.sniperState().state.mission : null;
      return mission && typeof mission.missionClock === 'number' ? mission.missionClock : NaN;
    };
    window.sniperLoudness = () => {
      const context = window.sniperAudioContext;
      if (!context || context.state !== 'running') return 0;
      const samples = new Float32Array(context.sniperAnalyser.fftSize);
      context.sniperAnalyser.getFloatTimeDomainData(samples);
      let sum = 0;
      for (const v of samples) sum += v * v;
      return Math.sqrt(sum / samples.length);
    };
  });
  return {page, cdp, errors, log};
}

function state(page) { return page.evaluate(() => Module.sniperState()); }
// Every file the page's service worker names is in its one cache.
async function offlineCopyWhole(page) {
  return page.waitForFunction(async () => {
    const keys = await caches.keys();
    if (keys.length !== 1) return false;
    const cache = await caches.open(keys[0]);
    const worker = await (await fetch('sniper-sw.js')).text();
    const wanted = JSON.parse(/const FILES = (\[.*\]);/.exec(worker)[1]);
    const held = (await cache.keys()).map(r => new URL(r.url).pathname.replace(/^\//, ''));
    return wanted.every(name => held.includes(name));
  }, {timeout: 60000, polling: 500}).then(() => true, () => false);
}
// Reloads the page with no network: it plays when the whole pack is there, no asset is missing
// and a touch reaches the game. `shown` is what `ask` answers in the reloaded page.
async function reloadOffline(page, ask = () => true) {
  await page.setOfflineMode(true);
  sent = [];
  await page.reload();
  await waitFirstFrame(page);
  await page.waitForFunction(() => Module.sniperState().web.packWhole, {timeout: 30000}).catch(() => {});
  const loaded = await state(page);
  const touches = loaded.web.browserTouches;
  await page.touchscreen.tap(420, 200);
  await page.waitForFunction(n => Module.sniperState().web.browserTouches > n, {timeout: 5000}, touches).catch(() => {});
  const played = await state(page);
  const shown = await page.evaluate(ask);
  await page.setOfflineMode(false);
  return {plays: sent.length === 0 && loaded.web.packWhole && loaded.missing_assets.length === 0 &&
    played.web.browserTouches > touches, requests: sent.length, shown};
}
// A copy of the build that differs from it in every text file and in the module (a custom section,
// which the browser ignores), with its worker at a new version, as the next build would be.
function makeSecondBuild() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'sniper-second-build-'));
  for (const name of fs.readdirSync(webDir))
    if (fs.statSync(path.join(webDir, name)).isFile()) fs.copyFileSync(path.join(webDir, name), path.join(dir, name));
  fs.appendFileSync(path.join(dir, 'sniper.html'), '\n<!-- the second build -->\n');
  for (const name of ['sniper.js', 'phone.js', 'loading.js']) fs.appendFileSync(path.join(dir, name), '\n// the second build\n');
  fs.appendFileSync(path.join(dir, 'density.js'), '\nglobalThis.sniperSecondBuild = true;\n');
  const label = Buffer.from('second-build');
  fs.appendFileSync(path.join(dir, 'sniper.wasm'), Buffer.concat([Buffer.from([0, label.length + 1, label.length]), label]));
  const workerFile = path.join(dir, 'sniper-sw.js');
  let version = '';
  const worker = fs.readFileSync(workerFile, 'utf8').replace(/const VERSION = "([^"]*)"/, (line, old) => {
    version = `${old}b`;
    return `const VERSION = "${version}"`;
  });
  fs.writeFileSync(workerFile, worker);
  const names = JSON.parse(/const FILES = (\[.*\]);/.exec(worker)[1]);
  const digests = Object.fromEntries(names.map(name =>
    [name, crypto.createHash('sha256').update(fs.readFileSync(path.join(dir, name))).digest('hex')]));
  return {dir, version, digests};
}
// The page's caches, and the digest of each file its one cache holds.
function cachedDigests(page) {
  return page.evaluate(async () => {
    const keys = await caches.keys();
    const files = {};
    if (keys.length === 1) {
      const cache = await caches.open(keys[0]);
      for (const request of await cache.keys()) {
        const body = await (await cache.match(request)).arrayBuffer();
        const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', body));
        files[new URL(request.url).pathname.replace(/^\//, '')] = Array.from(digest, b => b.toString(16).padStart(2, '0')).join('');
      }
    }
    return {keys, files};
  });
}
// Waits for `ready` in whatever document the page shows by then: the page may load itself again.
async function waitOnReloads(page, ready, ms = 90000) {
  for (const end = Date.now() + ms; Date.now() < end; await pause(250)) {
    try {
      if (await page.evaluate(ready)) return true;
    } catch {
      // (the document went while it was asked)
    }
  }
  return false;
}
function waitFirstFrame(page) { return page.waitForFunction('window.sniperFirstFrameAt', {timeout: 90000}); }
function pause(ms) { return new Promise(resolve => setTimeout(resolve, ms)); }

// The share of samples, over `ms`, in which the page's sound is audible.
async function audibleShare(page, ms) {
  let audible = 0, samples = 0;
  for (const end = Date.now() + ms; Date.now() < end; await pause(50)) {
    ++samples;
    if ((await page.evaluate(() => window.sniperLoudness())) > 1e-3) ++audible;
  }
  return audible / samples;
}

async function run() {
  // --- Sizes of the build: no piece of the pack over 2 MiB, no file over 2 MiB as sent --------
  const largestPiece = [...pieces].sort((a, b) => b.bytes - a.bytes)[0];
  check(largestPiece.bytes <= kFileLimit, `no piece of the pack is over 2 MiB (largest ${largestPiece.data}, ` +
    `${mib(largestPiece.bytes)} MiB)`);
  const files = fs.readdirSync(webDir).filter(f => /\.(html|js|wasm|data|webmanifest|png)$/.test(f));
  const sizes = files.map(f => {
    const bytes = fs.readFileSync(path.join(webDir, f));
    return {f, raw: bytes.length, sent: zlib.gzipSync(bytes, {level: 9}).length};
  }).sort((a, b) => b.sent - a.sent);
  check(sizes[0].sent <= kFileLimit, `no file of the page is over 2 MiB as sent (largest ${sizes[0].f}, ` +
    `${mib(sizes[0].sent)} MiB gzip, ${mib(sizes[0].raw)} MiB as built)`);

  // --- First visit, the rest of the pack held back -----------------------------------------------
  // The browser's own profile (fresh for this run): an incognito one cannot install an app.
  const first = browser.defaultBrowserContext();
  const visit = await phonePage(first);
  const rest = pieces.slice(1).map(p => p.data);
  holdBack(rest);
  sent = [];
  const opened = Date.now();
  await visit.page.goto(pageUrl);
  await waitFirstFrame(visit.page);
  const firstFrameAt = await visit.page.evaluate(() => performance.timeOrigin + window.sniperFirstFrameAt);
  const before = sent.filter(s => s.at <= firstFrameAt);
  const beforeBytes = before.reduce((sum, s) => sum + s.bytes, 0);
  note(`before the first frame: ${mib(beforeBytes)} MiB on the wire, ${before.map(s => `${s.name} ${mib(s.bytes)}`).join(', ')}`);
  check(beforeBytes <= kFirstFrameBudget, `the page fetches at most 3 MiB before its first frame (${mib(beforeBytes)} MiB)`);
  check(!before.some(s => rest.includes(s.name)), 'the later pieces are not needed for the first frame');
  note(`first frame ${((firstFrameAt - opened) / 1000).toFixed(2)} s after opening (unthrottled)`);

  // The intro and the menu on the first piece: the game goes on to the menu, nothing missing.
  await visit.page.waitForFunction(() => Module.calledRun && /MainMenu/.test(JSON.stringify(Module.sniperState().scene)),
    {timeout: 60000}).catch(() => {});
  await pause(2000);
  const onFirstPiece = await state(visit.page);
  check(/MainMenu/.test(JSON.stringify(onFirstPiece.scene)), 'the intro gives way to the menu on the first piece alone');
  check(onFirstPiece.missing_assets.length === 0,
    `the intro and the menu miss no asset while the rest is on its way (${onFirstPiece.missing_assets.join(', ')})`);
  check(!onFirstPiece.web.packWhole, 'the rest of the pack is still on its way');
  // The page's sounds are Ogg Vorbis, smaller than the desktop's MP3, and its mixer decodes them:
  // the menu's music plays from the first piece.
  const packedSounds = pieces.flatMap(p => p.files.map(f => f.path)).filter(p => /\.(mp3|ogg|wav)$/.test(p));
  check(packedSounds.length > 0 && packedSounds.every(p => p.endsWith('.ogg')),
    `the page's sounds are Ogg Vorbis (${packedSounds.length} sounds, others: ${packedSounds.filter(p => !p.endsWith('.ogg')).slice(0, 3).join(', ')})`);
  check(onFirstPiece.web.musicPlaying && /music_3\.mp3/.test(JSON.stringify(onFirstPiece.music)),
    `the menu's music plays from the first piece (${JSON.stringify(onFirstPiece.music)})`);

  // A touch meanwhile waits under the page's progress bar, and reaches the game after.
  const touchesBefore = onFirstPiece.web.browserTouches;
  await visit.page.touchscreen.tap(420, 200);
  await pause(300);
  const waitingTouch = await state(visit.page);
  const barShown = await visit.page.evaluate(() => getComputedStyle(document.getElementById('waiting')).display !== 'none');
  await visit.page.screenshot({path: path.join(outDir, 'a-touch-waits-for-the-rest.png')});
  check(waitingTouch.web.heldInputs > 0 && waitingTouch.web.browserTouches === touchesBefore && barShown,
    `a touch before the rest is in waits, with the progress bar shown (held ${waitingTouch.web.heldInputs})`);
  const judgedEarly = await visit.page.evaluate(() => sniperPhone.judge() && sniperPhone.judge().packWhole);
  letGo();
  await visit.page.waitForFunction(() => Module.sniperState().web.packWhole, {timeout: 60000}).catch(() => {});
  await pause(300);
  const whole = await state(visit.page);
  const barGone = await visit.page.evaluate(() => getComputedStyle(document.getElementById('waiting')).display === 'none');
  check(whole.web.packWhole && whole.web.heldInputs === 0 && whole.web.browserTouches > touchesBefore && barGone,
    `once the rest is in, the waiting touch reaches the game and the bar goes (touches ${touchesBefore} -> ${whole.web.browserTouches})`);
  check(whole.missing_assets.length === 0, `no asset missing once the pack is whole (${whole.missing_assets.join(', ')})`);
  const judgedWhole = await visit.page.evaluate(() => sniperPhone.judge() && sniperPhone.judge().packWhole);
  check(judgedEarly === false && judgedWhole === true,
    `the density judge counts frames only once the pack is whole (before ${judgedEarly}, after ${judgedWhole})`);

  // --- Installable: the manifest and its icons as the browser reads them -----------------------
  const manifest = await visit.cdp.send('Page.getAppManifest');
  const parsed = manifest.data ? JSON.parse(manifest.data) : {};
  check(manifest.errors.length === 0 && parsed.name === '狙击手' && parsed.display === 'fullscreen' &&
    parsed.orientation === 'landscape', `the app manifest reads back (${JSON.stringify({name: parsed.name,
    display: parsed.display, orientation: parsed.orientation, errors: manifest.errors})})`);
  const icons = await visit.page.evaluate(async list => Promise.all(list.map(icon => new Promise(resolve => {
    const image = new Image();
    image.onload = () => resolve(`${image.naturalWidth}x${image.naturalHeight}` === icon.sizes);
    image.onerror = () => resolve(false);
    image.src = icon.src;
  }))), parsed.icons ?? []);
  check(icons.length >= 2 && icons.every(Boolean), `the manifest's icons load in their stated sizes (${JSON.stringify(parsed.icons)})`);
  await visit.page.waitForFunction(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    return Boolean(registration && registration.active && navigator.serviceWorker.controller);
  }, {timeout: 30000}).catch(() => {});
  const installable = await visit.cdp.send('Page.getInstallabilityErrors');
  check(installable.installabilityErrors.length === 0,
    `the browser finds the page installable (${JSON.stringify(installable.installabilityErrors)})`);

  // --- The fullscreen button: a thumb's size, never over the picture --------------------------
  for (const size of [[844, 390], [800, 480], [848, 480], [1280, 720], [640, 560], [390, 844]]) {
    await visit.page.setViewport({...PHONE, width: size[0], height: size[1]});
    await visit.page.waitForFunction((w, h) => window.innerWidth === w && window.innerHeight === h, {}, ...size);
    await visit.page.evaluate(() => new Promise(resolve => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    const boxes = await visit.page.evaluate(() => {
      const box = e => { const r = e.getBoundingClientRect(); return {x: r.x, y: r.y, w: r.width, h: r.height}; };
      return {button: box(document.getElementById('fullscreen')), canvas: box(document.getElementById('canvas'))};
    });
    const b = boxes.button, c = boxes.canvas;
    const apart = b.x >= c.x + c.w || b.x + b.w <= c.x || b.y >= c.y + c.h || b.y + b.h <= c.y;
    const inside = b.x >= 0 && b.y >= 0 && b.x + b.w <= size[0] && b.y + b.h <= size[1];
    check(b.w >= 44 && b.h >= 44 && apart && inside, `in ${size[0]} x ${size[1]} the fullscreen button is ` +
      `${b.w} x ${b.h} at (${b.x}, ${b.y}), the picture ${c.w} x ${c.h} at (${c.x}, ${c.y})`);
  }
  await visit.page.setViewport(PHONE);

  // --- The drawing density: SDL draws over the canvas at the density the page picks, never below
  // the design's pixels ---------------------------------------------------------------------------
  await visit.page.waitForFunction(() => window.innerWidth === 844 && window.innerHeight === 390);
  await pause(300);
  for (const asked of [0.5, 0.1, 1]) {
    const drawn = await visit.page.evaluate(async value => {
      sniperPhone.holdDensity(value);
      await new Promise(resolve => requestAnimationFrame(() => requestAnimationFrame(resolve)));
      const gl = Module.ctx;
      return {css: canvas.clientWidth, canvas: [canvas.width, canvas.height], viewport: Array.from(gl.getParameter(gl.VIEWPORT))};
    }, asked);
    const wanted = Math.max(800, Math.floor(drawn.css * PHONE.deviceScaleFactor * asked));
    check(Math.abs(drawn.canvas[0] - wanted) <= 1 && drawn.canvas[1] >= 480 &&
      drawn.viewport[2] === drawn.canvas[0] && drawn.viewport[3] === drawn.canvas[1],
      `at ${asked} of the density a ${drawn.css} px wide picture is drawn on ${drawn.canvas.join(' x ')} pixels ` +
      `(${wanted} wide wanted), the game's viewport over all of them (${drawn.viewport.join(', ')})`);
  }

  // --- Hidden: silent within a second, the music back when shown ---------------------------------
  await visit.page.waitForFunction(() => window.sniperLoudness() > 1e-3, {timeout: 20000}).catch(() => {});
  const playing = await audibleShare(visit.page, 1000);
  // Hidden for real: another tab comes to the front (the browser stops the page's frames).
  const other = await first.newPage();
  await other.bringToFront();
  const hiddenAt = Date.now();
  await pause(Math.max(0, 1000 - (Date.now() - hiddenAt)));
  const hiddenShare = await audibleShare(visit.page, 2000);
  const hiddenState = (await state(visit.page)).web;
  const hiddenVisibility = await visit.page.evaluate(() => document.visibilityState);
  check(playing > 0.5 && hiddenVisibility === 'hidden' && hiddenShare === 0 && hiddenState.background,
    `the page falls silent within a second of being hidden (audible ${(playing * 100).toFixed(0)} % before, ` +
    `${(hiddenShare * 100).toFixed(0)} % from 1 to 3 s after)`);
  await visit.page.bringToFront();
  await other.close();
  await visit.page.waitForFunction(() => window.sniperLoudness() > 1e-3, {timeout: 5000}).catch(() => {});
  const shownShare = await audibleShare(visit.page, 1000);
  const shownState = (await state(visit.page)).web;
  check(shownShare > 0.5 && !shownState.background && !shownState.musicPaused,
    `its music comes back when it shows (audible ${(shownShare * 100).toFixed(0)} %)`);
  check(visit.errors.length === 0, `no console error on the first visit (${visit.errors.slice(0, 5).join(' | ')})`);
  fs.writeFileSync(path.join(outDir, 'first-visit.log'), visit.log.join('\n') + '\n');

  // --- Offline: the second visit needs no network ----------------------------------------------
  check(await offlineCopyWhole(visit.page), 'after the first visit the service worker holds every file of the build');
  const kept = await visit.page.evaluate(async () => {
    const keys = await caches.keys();
    const cache = keys.length ? await caches.open(keys[0]) : null;
    return {keys, files: cache ? (await cache.keys()).length : 0};
  });
  note(`the service worker keeps ${kept.files} files in ${kept.keys.join(', ')}`);
  const offline = await reloadOffline(visit.page);
  check(offline.plays, `a reload with no network plays: the whole pack, no missing asset, touches taken ` +
    `(${offline.requests} requests reached the server)`);

  // --- A new build replaces the old one whole, and plays offline --------------------------------
  const second = makeSecondBuild();
  servedDir = second.dir;
  // The page opens as the build it has (its worker serves it), while the new build's worker caches
  // the new files beside the old and waits.
  await visit.page.reload();
  const waited = await visit.page.waitForFunction(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    return Boolean(registration && registration.waiting);
  }, {timeout: 60000, polling: 250}).then(() => true, () => false);
  const meanwhile = await visit.page.evaluate(async () => ({keys: await caches.keys(), second: Boolean(window.sniperSecondBuild)}));
  // Opened again, the page hands over to the new worker and loads again as the new build.
  await visit.page.reload();
  const updated = await waitOnReloads(visit.page, () => window.sniperSecondBuild === true && window.sniperFirstFrameAt);
  const afterUpdate = await cachedDigests(visit.page);
  const wrong = Object.entries(second.digests).filter(([name, digest]) => afterUpdate.files[name] !== digest).map(([n]) => n);
  check(waited && !meanwhile.second && meanwhile.keys.length === 2 && updated && afterUpdate.keys.length === 1 &&
    afterUpdate.keys[0] === `sniper-${second.version}` && wrong.length === 0,
    `a new build waits while the old one plays, then replaces it whole (caches while waiting ${JSON.stringify(meanwhile.keys)}, ` +
    `after ${JSON.stringify(afterUpdate.keys)}, files not of the new build: ${wrong.join(', ') || 'none'})`);
  const offlineSecond = await reloadOffline(visit.page, () => window.sniperSecondBuild === true);
  check(offlineSecond.plays && offlineSecond.shown, `the new build plays with no network ` +
    `(${offlineSecond.requests} requests reached the server)`);

  // --- Upright: the mission clock stands still under the notice -----------------------------------
  const mission = await phonePage(first);
  await mission.page.goto(`${pageUrl}&autoplay&missions=1`);
  await mission.page.waitForFunction(() => window.sniperMissionClock() > 0, {timeout: 240000, polling: 200})
    .catch(() => {});
  const clock = () => mission.page.evaluate(() => window.sniperMissionClock());
  const clockBefore = await clock();
  await mission.page.setViewport(UPRIGHT);
  await pause(300);
  const uprightAt = await clock();
  const noticeShown = await mission.page.evaluate(() => getComputedStyle(document.getElementById('turn')).display !== 'none');
  await mission.page.screenshot({path: path.join(outDir, 'upright.png')});
  await pause(2000);
  const uprightAfter = await clock();
  const uprightState = (await state(mission.page)).web;
  check(Number.isFinite(clockBefore) && noticeShown && uprightState.background && uprightAfter === uprightAt,
    `held upright, the mission clock stands still under the notice (${uprightAt} -> ${uprightAfter} over 2 s)`);
  await mission.page.setViewport(PHONE);
  await mission.page.waitForFunction(c => window.sniperMissionClock() !== c, {timeout: 10000}, uprightAfter)
    .catch(() => {});
  const turnedBack = await clock();
  check(turnedBack !== uprightAfter && !(await state(mission.page)).web.background,
    `turned back, the mission goes on (${uprightAfter} -> ${turnedBack})`);
  // The quick run plays several game frames in an animation frame; paced, the built-in player
  // plays one, as a player's game runs (what the web bench measures a mission with).
  const framesPerAnimationFrame = page => page.evaluate(() => new Promise(resolve => {
    const before = Module.sniperState().web.frameWork;
    let callbacks = 0;
    const end = performance.now() + 1000;
    (function tick(now) {
      ++callbacks;
      if (now < end) requestAnimationFrame(tick);
      else resolve({frames: Module.sniperState().web.frameWork.frames - before.frames, callbacks,
        worked: Module.sniperState().web.frameWork.totalMs > before.totalMs});
    })(0);
  }));
  const quick = await framesPerAnimationFrame(mission.page);
  check(mission.errors.length === 0, `no console error in the mission (${mission.errors.slice(0, 5).join(' | ')})`);
  fs.writeFileSync(path.join(outDir, 'mission.log'), mission.log.concat(mission.errors).join('\n') + '\n');
  await mission.page.close();
  await visit.page.close();
  const alone = await browser.createBrowserContext();
  const paced = await phonePage(alone);
  await paced.page.goto(`${pageUrl}&autoplay&missions=1&paced`);
  await paced.page.waitForFunction(() => window.Module && Module.calledRun && Module.sniperState().web.packWhole &&
    Module.sniperState().web.frames > 60, {timeout: 60000, polling: 200}).catch(() => {});
  const pacedRun = await framesPerAnimationFrame(paced.page);
  const pacedState = (await state(paced.page)).web;
  await alone.close();
  check(quick.frames > 1.2 * quick.callbacks && quick.worked && pacedRun.frames > 0 &&
    pacedRun.frames <= pacedRun.callbacks + 1 && pacedRun.worked,
    `the built-in player's game frames per animation frame: quick ${quick.frames}/${quick.callbacks}, ` +
    `paced ${pacedRun.frames}/${pacedRun.callbacks}, each frame's work counted ` +
    `(paced page: ${pacedState.frames} frames, pack whole ${pacedState.packWhole}, background ${pacedState.background})`);

  // --- The first frame on a throttled phone, cold and warm, beside an unthrottled load -----------
  const throttled = await browser.createBrowserContext();
  const times = {};
  for (const round of ['cold', 'warm']) {
    const tab = await phonePage(throttled);
    await tab.cdp.send('Network.enable');
    await tab.cdp.send('Network.emulateNetworkConditions', THROTTLE);
    await tab.cdp.send('Emulation.setCPUThrottlingRate', {rate: 4});
    await tab.page.goto(pageUrl);
    await waitFirstFrame(tab.page);
    times[round] = await tab.page.evaluate(() => window.sniperFirstFrameAt);
    // A player opens it again later: the service worker's copy is whole by then.
    if (round === 'cold') await offlineCopyWhole(tab.page);
    await tab.page.close();
  }
  await throttled.close();
  const unthrottled = (firstFrameAt - opened);
  note(`throttled phone: first frame ${(times.cold / 1000).toFixed(2)} s cold, ${(times.warm / 1000).toFixed(2)} s warm; ` +
    `unthrottled ${(unthrottled / 1000).toFixed(2)} s (cold ${(times.cold / unthrottled).toFixed(1)}x, warm ${(times.warm / unthrottled).toFixed(1)}x of it)`);
}

function parseArguments(list) {
  const parsed = {};
  for (let i = 0; i < list.length; i += 2) parsed[list[i].replace(/^--/, '')] = list[i + 1];
  return parsed;
}
