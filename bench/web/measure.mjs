// The web build on an emulated mid-range phone, in headless chromium (SwiftShader WebGL): the size
// of each file of the page (as built and gzip-compressed, as a web server sends it), what the page
// fetches before its first frame, the time from opening the page to the game's first drawn frame
// cold (a fresh profile) and warm (the same profile again: the browser's caches and the page's
// service worker), unthrottled and on the phone (CPU 4x slower, 9 Mbit/s, 170 ms round trip), and
// the frame times of a drawn mission at 4x CPU, with the canvas's size and the module's memory.
// The phone is 844 x 390 CSS px at a pixel ratio of 3, with touch, held in landscape.
//
// Usage: node bench/web/measure.mjs [build/web] [runs]   (runs 0: only the mission)
// SNIPER_TRACE=FILE and SNIPER_PROFILE=FILE record the paced mission's trace and CPU profile.
// (Works on a build of the page of any age: it serves whatever files the folder holds.)
import crypto from 'node:crypto';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';
import {chromiumArgs} from '../../tests/web/chromium.mjs';

const webDir = path.resolve(process.argv[2] ?? 'build/web');
const runs = Number(process.argv[3] ?? 3);
const PHONE = {width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true};
const NETWORK = {offline: false, latency: 170, downloadThroughput: 9e6 / 8, uploadThroughput: 9e6 / 8};
const MISSION_SECONDS = 20;
const mib = bytes => (bytes / 1048576).toFixed(2);
const median = list => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];

// What a page of any age may fetch (the build's other files, such as pieces.json, it does not).
const served = /\.(html|js|wasm|data|webmanifest|png)$/;
const files = fs.readdirSync(webDir).filter(f => served.test(f) && fs.statSync(path.join(webDir, f)).isFile()).sort();
const gzipped = new Map();
console.log('| file | as built (MiB) | gzip -9 (MiB) |\n|---|---:|---:|');
let raw = 0, packed = 0;
for (const name of files) {
  const bytes = fs.readFileSync(path.join(webDir, name));
  gzipped.set(name, zlib.gzipSync(bytes, {level: 9}));
  raw += bytes.length;
  packed += gzipped.get(name).length;
  console.log(`| ${name} | ${mib(bytes.length)} | ${mib(gzipped.get(name).length)} |`);
}
console.log(`| all | ${mib(raw)} | ${mib(packed)} |`);

let sent = [];
const types = {'.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.json': 'application/json'};
// As a web server answers: compressed, with a validator, so a warm load may keep what it has.
const server = http.createServer((request, response) => {
  const name = path.basename(new URL(request.url, 'http://localhost').pathname);
  if (!gzipped.has(name)) { response.writeHead(404); response.end(); return; }
  const body = gzipped.get(name);
  const tag = `"${crypto.createHash('sha1').update(body).digest('hex')}"`;
  if (request.headers['if-none-match'] === tag) {
    response.writeHead(304, {ETag: tag});
    response.end(() => sent.push({name, bytes: 0, at: Date.now()}));
    return;
  }
  response.writeHead(200, {'Content-Type': types[path.extname(name)] ?? 'application/octet-stream',
    'Content-Encoding': 'gzip', 'Content-Length': body.length, 'Cache-Control': 'no-cache', ETag: tag});
  response.end(body, () => sent.push({name, bytes: body.length, at: Date.now()}));
});
await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
const url = `http://127.0.0.1:${server.address().port}/sniper.html?seed=5&date=2026-12-22`;
const args = chromiumArgs();
const userDataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'sniper-bench-'));
const browser = await puppeteer.launch({executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium', headless: true,
  args, userDataDir, protocolTimeout: 300000});

async function open(context, throttled, query = '') {
  const page = await context.newPage();
  await page.setViewport(PHONE);
  const cdp = await page.createCDPSession();
  if (throttled) {
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', NETWORK);
    await cdp.send('Emulation.setCPUThrottlingRate', {rate: 4});
  }
  // Each read of the GL error waits for the GPU process: they are counted.
  await page.evaluateOnNewDocument(() => {
    window.sniperGlErrorReads = 0;
    const getError = WebGLRenderingContext.prototype.getError;
    WebGLRenderingContext.prototype.getError = function () {
      ++window.sniperGlErrorReads;
      return getError.call(this);
    };
  });
  const opened = Date.now();
  await page.goto(url + query);
  await page.waitForFunction('window.sniperFirstFrameAt', {timeout: 180000, polling: 50});
  const at = await page.evaluate(() => performance.timeOrigin + window.sniperFirstFrameAt);
  return {page, cdp, ms: at - opened, at};
}

// What one cold load fetched before its first frame, on the wire.
let beforeFirstFrame = null;
const times = {};
for (const throttled of [false, true]) {
  const label = throttled ? 'phone' : 'unthrottled';
  times[label] = {cold: [], warm: []};
  for (let i = 0; i < runs; ++i) {
    const context = await browser.createBrowserContext();
    sent = [];
    const cold = await open(context, throttled);
    times[label].cold.push(cold.ms);
    if (!beforeFirstFrame) beforeFirstFrame = sent.filter(s => s.at <= cold.at);
    // The rest of the pack (and the service worker's copy) in before the warm load.
    await new Promise(resolve => setTimeout(resolve, throttled ? 8000 : 2000));
    await cold.page.close();
    const warm = await open(context, throttled);
    times[label].warm.push(warm.ms);
    await warm.page.close();
    await context.close();
  }
}
// (runs 0: the mission only.)
if (beforeFirstFrame) {
  const total = beforeFirstFrame.reduce((sum, s) => sum + s.bytes, 0);
  console.log(`\nbefore the first frame: ${mib(total)} MiB gzip (${beforeFirstFrame.map(s => `${s.name} ${mib(s.bytes)}`).join(', ')})`);
}
for (const [label, t] of Object.entries(times))
  if (t.cold.length) console.log(`first frame, ${label}: cold median ${(median(t.cold) / 1000).toFixed(2)} s ` +
    `(${t.cold.map(v => (v / 1000).toFixed(2)).join(', ')}), warm median ${(median(t.warm) / 1000).toFixed(2)} s ` +
    `(${t.warm.map(v => (v / 1000).toFixed(2)).join(', ')})`);

// A drawn mission at 4x CPU, once the built-in player is in it: its frame times as the page sees
// them (the gaps between animation frames), and what filled them: the game's own work per frame
// (update and drawing, counted by the host), and the renderer's main thread busy in all (the
// game, the page's scripts, style and layout; chromium's Performance metrics). What is left of a
// gap is the wait for the GPU process (SwiftShader) and the compositor. Two ways: as a player's
// game runs (`paced`: one game frame per animation frame), and the built-in player's quick run
// (several game frames per animation frame, what this bench measured before).
async function mission(query) {
  const context = await browser.createBrowserContext();
  const run = await open(context, false, '&autoplay&missions=1' + query);
  await run.page.waitForFunction(() => {
    const m = Module.sniperState().state.mission;
    return m && typeof m.missionClock === 'number' && m.missionClock > 0;
  }, {timeout: 300000, polling: 500});
  await run.cdp.send('Performance.enable');
  await run.cdp.send('Emulation.setCPUThrottlingRate', {rate: 4});
  const metrics = async () => Object.fromEntries((await run.cdp.send('Performance.getMetrics')).metrics
    .map(m => [m.name, m.value]));
  const work = () => run.page.evaluate(() => Module.sniperState().web.frameWork ?? null);
  const workBefore = await work();
  const errorReads = () => run.page.evaluate(() => window.sniperGlErrorReads);
  const errorReadsBefore = await errorReads();
  // SNIPER_TRACE=FILE: chromium's trace of the paced mission's frames, for its timeline.
  const trace = query && process.env.SNIPER_TRACE;
  if (trace) await run.page.tracing.start({path: trace, categories: ['devtools.timeline',
    'disabled-by-default-devtools.timeline', 'disabled-by-default-devtools.timeline.frame', 'gpu', 'viz', 'cc']});
  // SNIPER_PROFILE=FILE: chromium's sampling profiler over the paced mission (FILE.cpuprofile,
  // for DevTools), and the functions that took most of its time, printed.
  const profile = query && process.env.SNIPER_PROFILE;
  if (profile) {
    await run.cdp.send('Profiler.enable');
    await run.cdp.send('Profiler.setSamplingInterval', {interval: 200});
    await run.cdp.send('Profiler.start');
  }
  const metricsBefore = await metrics();
  const gaps = await run.page.evaluate(seconds => new Promise(resolve => {
    const gaps = [];
    let last = 0;
    const end = performance.now() + seconds * 1000;
    function tick(now) {
      if (last) gaps.push(now - last);
      last = now;
      if (now < end) requestAnimationFrame(tick);
      else resolve(gaps);
    }
    requestAnimationFrame(tick);
  }), MISSION_SECONDS);
  const metricsAfter = await metrics();
  if (trace) await run.page.tracing.stop();
  const profiled = profile ? selfTimes(profile, (await run.cdp.send('Profiler.stop')).profile) : null;
  const workAfter = await work();
  const glErrorReads = (await errorReads()) - errorReadsBefore;
  const drawn = await run.page.evaluate(() => ({canvas: [canvas.width, canvas.height],
    memory: Module.HEAP8 ? Module.HEAP8.length : 0, density: window.sniperPhone ? sniperPhone.density() : 1,
    context: JSON.stringify((canvas.getContext('webgl') || {getContextAttributes: () => null}).getContextAttributes())}));
  await context.close();
  const busy = name => (metricsAfter[name] - metricsBefore[name]) * 1000 / gaps.length;
  let game = null;
  if (workBefore && workAfter) {
    const frames = workAfter.frames - workBefore.frames;
    game = {frames, perGap: frames / gaps.length, ms: (workAfter.totalMs - workBefore.totalMs) / frames,
      over: workAfter.overBudget - workBefore.overBudget, max: workAfter.maxMs};
  }
  return {gaps, drawn, game, profiled, glErrorReads, task: busy('TaskDuration'), script: busy('ScriptDuration'),
    layout: busy('LayoutDuration') + busy('RecalcStyleDuration')};
}
// Writes the profile and sums its samples by function: the share of the profiled time each took
// itself, most first.
function selfTimes(file, profile) {
  fs.writeFileSync(`${file}.cpuprofile`, JSON.stringify(profile));
  const nodes = new Map(profile.nodes.map(node => [node.id, node]));
  const byName = new Map();
  for (const id of profile.samples) {
    const frame = nodes.get(id).callFrame;
    const name = `${frame.functionName || '(anonymous)'} ${frame.url ? path.basename(frame.url) : ''}`.trim();
    byName.set(name, (byName.get(name) ?? 0) + 1);
  }
  return [...byName].sort((a, b) => b[1] - a[1]).slice(0, 25)
    .map(([name, count]) => `${(count / profile.samples.length * 100).toFixed(1)} % ${name}`);
}
const runsOfMission = [['as a player plays it (paced)', '&paced'], ["the built-in player's quick run", '']];
const missions = [];
for (const [label, query] of runsOfMission) missions.push([label, await mission(query)]);
await browser.close();
server.close();
fs.rmSync(userDataDir, {recursive: true, force: true});
for (const [label, m] of missions) {
  const over = limit => m.gaps.filter(g => g > limit).length;
  console.log(`mission at 4x CPU, ${label}: ${m.gaps.length} frames over ${MISSION_SECONDS} s: median ` +
    `${median(m.gaps).toFixed(1)} ms, mean ${(m.gaps.reduce((a, b) => a + b, 0) / m.gaps.length).toFixed(1)} ms, ` +
    `${(over(16.7) / m.gaps.length * 100).toFixed(1)} % over 16.7 ms, ${over(100)} over 100 ms; ` +
    `canvas ${m.drawn.canvas.join(' x ')} (density ${m.drawn.density.toFixed(2)}), module memory ${mib(m.drawn.memory)} MiB; WebGL ${m.drawn.context}`);
  // A 60 Hz display's frames are 16.67 ms apart, give or take the timer's jitter: a frame that
  // missed one is at least 25 ms behind the one before.
  const missed = m.gaps.reduce((sum, g) => sum + Math.max(0, Math.round(g / (1000 / 60)) - 1), 0);
  const sorted = [...m.gaps].sort((a, b) => a - b);
  const at = share => sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))].toFixed(1);
  console.log(`  gaps: 10th ${at(0.1)}, 50th ${at(0.5)}, 90th ${at(0.9)}, 99th ${at(0.99)} ms; over 17 ms ` +
    `${(over(17) / m.gaps.length * 100).toFixed(1)} %, over 25 ms ${(over(25) / m.gaps.length * 100).toFixed(1)} %; ` +
    `display frames missed ${missed} of ${m.gaps.length + missed}; GL error reads ${m.glErrorReads}`);
  console.log(`  per animation frame: main thread busy ${m.task.toFixed(1)} ms (scripts ${m.script.toFixed(1)}, ` +
    `style and layout ${m.layout.toFixed(2)})` + (m.game ? `; game frames ${m.game.perGap.toFixed(2)}, each ` +
    `${m.game.ms.toFixed(1)} ms of work, ${(m.game.over / m.game.frames * 100).toFixed(1)} % of them over 16.7 ms ` +
    `(longest so far ${m.game.max.toFixed(1)} ms)` : '; (no game frame counter in this build)'));
  if (m.profiled) console.log(`  profiled, self time of all samples:\n    ${m.profiled.join('\n    ')}`);
}
