// The progress store of the web build against the faults a browser brings: an IndexedDB that
// cannot be opened, a write the quota refuses, a second tab of the game, and a page closed or a
// browser killed in the middle of a write. Each fault is made to happen in Debian's chromium (puppeteer-core, a
// fresh profile each), and each ends with a reload that shows what the player had kept.
//
// Progress changes without any click: every launch on a new date saves the day it was played in
// (the ring of visited days, g_SaveEverySum), so the days a store holds say which launches it
// kept. A launch on the last saved day changes nothing and shows what the store holds.
//
// Usage: node tests/web/store-test.mjs --web build/web --out DIR
// Exits 0 when all holds, 1 with the failures listed, 77 when the web build is missing.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {chromiumArgs as chromiumSwitches} from './chromium.mjs';
import {serveWebBuild} from './page-host.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const options = parseArguments(process.argv.slice(2));
const webDir = path.resolve(options.web ?? path.join(here, '../../build/web'));
const outDir = path.resolve(options.out ?? fs.mkdtempSync(path.join(os.tmpdir(), 'sniper-store-')));
const chromium = options.chromium ?? process.env.CHROMIUM ?? '/usr/bin/chromium';
const only = options.only ? options.only.split(',') : null;
const DAYS = ['2026-12-22', '2026-12-23', '2026-12-24', '2026-12-25'];
const dayCode = date => Number(date.replaceAll('-', '')) - 20000000;
// The game's own texts for each trouble (StoreNotices.cpp).
const SAVE_FAILED = '进度未能保存，下次保存时会再试';
const NOT_READ = '浏览器中保存的进度暂时无法读取。本次游戏的进度不会保存，以免覆盖原有进度，请稍后刷新页面';
const HELD_ELSEWHERE = '游戏已在另一个窗口中打开，这里的进度不会保存。关闭那个窗口后刷新本页即可';
// The menu's box comes once the intro and the menu's opening have played.
const MENU_TIMEOUT = 60000;

if (!fs.existsSync(path.join(webDir, 'sniper.html'))) {
  console.log(`SKIP: no web build at ${webDir} (bash scripts/web --build makes it)`);
  process.exit(77);
}
const {default: puppeteer} = await import('puppeteer-core');
fs.rmSync(outDir, {recursive: true, force: true});
fs.mkdirSync(outDir, {recursive: true});
const failures = [];
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
}

// --- The page on the loopback ---------------------------------------------------------------------
const {server, origin} = await serveWebBuild(webDir);
const chromiumArgs = chromiumSwitches();

const profiles = [];
function newProfile() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'sniper-store-chromium-'));
  profiles.push(dir);
  return dir;
}
function launch(userDataDir) {
  return puppeteer.launch({executablePath: chromium, headless: true, args: chromiumArgs, userDataDir,
    protocolTimeout: 120000});
}


// --- Pages ----------------------------------------------------------------------------------------

// A page of the game on `date`, once its first frame is drawn and the launch's save has been
// written (or refused). `prepare` runs in the page before any of its scripts.
async function openGame(browser, date, {prepare, prepareArgument, label} = {}) {
  const page = await browser.newPage();
  await page.setViewport({width: 800, height: 480, deviceScaleFactor: 1, hasTouch: true, isMobile: true});
  const log = [];
  page.on('console', message => log.push(`${message.type()}: ${message.text()}`));
  page.on('pageerror', error => log.push(`page error: ${error.message}`));
  page.sniperLog = log;
  page.sniperLabel = label ?? date;
  if (prepare) await page.evaluateOnNewDocument(prepare, prepareArgument);
  await page.goto(`${origin}/sniper.html?seed=5&date=${date}`);
  await settle(page);
  return page;
}

async function reload(page, date) {
  await page.goto(`${origin}/sniper.html?seed=5&date=${date}`);
  await settle(page);
}

async function settle(page) {
  try {
    await page.waitForFunction('window.sniperFirstFrameAt', {timeout: 60000});
    await page.waitForFunction(() => Module.sniperStoreIdle(), {timeout: 30000});
  } finally {
    saveLog(page);
  }
}

function saveLog(page) {
  const name = page.sniperLabel.replace(/[^a-z0-9-]+/gi, '-');
  fs.writeFileSync(path.join(outDir, `console-${name}.log`), page.sniperLog.join('\n') + '\n');
}

const stateOf = page => page.evaluate(() => Module.sniperState());
const storeOf = async page => (await stateOf(page)).web.store ?? {};

// The days the page's progress holds, as day codes in order.
async function daysOf(page) {
  const progress = (await stateOf(page)).progress;
  return Object.keys(progress).filter(k => /^g_SaveEverySum\d+$/.test(k)).map(k => progress[k])
    .filter(code => code > 0).sort((a, b) => a - b);
}
const codes = (...dates) => dates.map(dayCode).join(',');

// What the saved store holds, read by a page of its own on the last day it saved.
async function keptDays(browser, lastDay, label) {
  const page = await openGame(browser, lastDay, {label});
  const days = (await daysOf(page)).join(',');
  const store = await storeOf(page);
  await page.close();
  return {days, store};
}

// Waits until the game's dialog shows `text`; false when it never does.
async function dialogShows(page, text, timeout) {
  return page.waitForFunction(expected => {
    const s = Module.sniperState();
    return s.state.g_creatTostData === 1 && s.state.g_sTostStr === expected;
  }, {timeout}, text).then(() => true, () => false);
}

async function picture(page, name) {
  // The box pops open before its text is drawn.
  await new Promise(resolve => setTimeout(resolve, 800));
  await page.screenshot({path: path.join(outDir, `${name}.png`), clip: {x: 0, y: 0, width: 800, height: 480}});
}

// --- The faults ------------------------------------------------------------------------------------

// IndexedDB refuses the first `count` opens the page asks for, each failing as a real request
// fails: asynchronously, with the request's error.
function failOpens(count) {
  let left = count;
  const realOpen = IDBFactory.prototype.open;
  IDBFactory.prototype.open = function (name, version) {
    if (left <= 0) return realOpen.call(this, name, version);
    --left;
    window.sniperOpensRefused = (window.sniperOpensRefused || 0) + 1;
    // A version below the database's own: the browser's request fails with a VersionError.
    return realOpen.call(this, name, 1);
  };
}

async function aFailedRead() {
  const browser = await launch(newProfile());
  try {
    for (const day of DAYS.slice(0, 2)) await (await openGame(browser, day)).close();

    // One refused open: the page tries again and plays on the store it then reads.
    const retried = await openGame(browser, DAYS[2], {prepare: failOpens, prepareArgument: 1, label: 'one-refusal'});
    const refusedOnce = await retried.evaluate(() => window.sniperOpensRefused || 0);
    check(refusedOnce === 1 && (await daysOf(retried)).join(',') === codes(...DAYS.slice(0, 3)),
      `after one refused open the page reads the store again (refused ${refusedOnce}, days ${await daysOf(retried)})`);
    check((await storeOf(retried)).lastingCopy === 'kept', 'and keeps writing it');
    await retried.close();

    // Every open refused: the game plays from nothing, says so, and writes nothing.
    const refused = await openGame(browser, DAYS[3], {prepare: failOpens, prepareArgument: 1000, label: 'refusals'});
    const refusals = await refused.evaluate(() => window.sniperOpensRefused || 0);
    check(refusals >= 2, `the page tried the read more than once (${refusals} refused)`);
    check((await daysOf(refused)).join(',') === codes(DAYS[3]), 'the game plays from nothing');
    check(await dialogShows(refused, NOT_READ, MENU_TIMEOUT), 'the game says on the menu that the saved progress could not be read');
    await picture(refused, 'not-read-box');
    check((await storeOf(refused)).lastingCopy === 'notRead', 'the page knows it may not write');
    const beside = await openGame(browser, DAYS[2], {label: 'beside-refusals'});
    check((await storeOf(beside)).lastingCopy === 'kept', 'a tab beside it that reads the store may write it');
    await beside.close();
    await refused.close();

    const kept = await keptDays(browser, DAYS[2], 'after-refusals');
    check(kept.days === codes(...DAYS.slice(0, 3)),
      `a reload after the failed read keeps the progress saved before it (days ${kept.days})`);
  } finally {
    await browser.close();
  }
}

async function aRefusedWrite() {
  const profile = newProfile();
  let browser = await launch(profile);
  try {
    await (await openGame(browser, DAYS[0], {label: 'before-quota'})).close();
  } finally {
    await browser.close();
  }
  // The browser remembers an origin's room while its storage is open: a fresh start sees the
  // tiny quota from the first write on.
  browser = await launch(profile);
  try {
    const page = await browser.newPage();
    await page.setViewport({width: 800, height: 480, deviceScaleFactor: 1, hasTouch: true, isMobile: true});
    const cdp = await page.createCDPSession();
    await cdp.send('Storage.overrideQuotaForOrigin', {origin, quotaSize: 1});
    page.sniperLog = [];
    page.on('console', message => page.sniperLog.push(`${message.type()}: ${message.text()}`));
    page.sniperLabel = 'quota';
    await reload(page, DAYS[1]);
    const refused = await storeOf(page);
    check(Boolean(refused.copyProblem), `the browser refused the write (${refused.copyProblem})`);
    check(await dialogShows(page, SAVE_FAILED, 20000), 'the game tells the refused write as a failed save');
    await picture(page, 'save-failed-notice');
    const meanwhile = await keptDays(browser, DAYS[0], 'during-quota');
    check(meanwhile.days === codes(DAYS[0]), `what is kept meanwhile is the last store written whole (days ${meanwhile.days})`);

    // Room again: the next save writes what the refused one had.
    await cdp.send('Storage.overrideQuotaForOrigin', {origin});
    await page.waitForFunction(() => {
      const scene = Module.sniperState().scene;
      return (scene.children || []).some(child => child.class === 'LoginStreakPopup');
    }, {timeout: MENU_TIMEOUT});
    await page.waitForFunction(() => Module.sniperState().state.g_creatTostData !== 1, {timeout: 20000});
    await page.touchscreen.tap(400, 400);
    await page.waitForFunction(() => Module.sniperState().progress.GameMoney > 0, {timeout: 10000});
    await page.waitForFunction(() => Module.sniperStoreIdle(), {timeout: 30000});
    const money = (await stateOf(page)).progress.GameMoney;
    const after = await storeOf(page);
    check(after.copyProblem === '', `the save after the quota came back was written (${after.copyProblem})`);
    saveLog(page);
    await page.close();

    const reloaded = await openGame(browser, DAYS[1], {label: 'after-quota'});
    const days = (await daysOf(reloaded)).join(',');
    const keptMoney = (await stateOf(reloaded)).progress.GameMoney;
    check(days === codes(DAYS[0], DAYS[1]) && keptMoney === money && money > 0,
      `a reload keeps the day of the refused write and the reward collected after it (days ${days}, money ${keptMoney} of ${money})`);
  } finally {
    await browser.close();
  }
}

async function twoTabs() {
  const browser = await launch(newProfile());
  try {
    const first = await openGame(browser, DAYS[0], {label: 'first-tab'});
    const second = await openGame(browser, DAYS[1], {label: 'second-tab'});
    check((await daysOf(second)).join(',') === codes(DAYS[0], DAYS[1]), 'the second tab reads the saved progress');
    check((await storeOf(second)).lastingCopy === 'heldElsewhere', 'the second tab knows another holds the store');
    check(await dialogShows(second, HELD_ELSEWHERE, MENU_TIMEOUT), 'the second tab says the game is open elsewhere');
    await picture(second, 'held-elsewhere-box');
    const meanwhile = await keptDays(browser, DAYS[0], 'third-tab');
    check(meanwhile.days === codes(DAYS[0]), `the second tab wrote nothing over the first's store (days ${meanwhile.days})`);

    await first.close();
    second.sniperLabel = 'second-tab-reloaded';
    await reload(second, DAYS[1]);
    check((await storeOf(second)).lastingCopy === 'kept', 'with the first tab closed, a reload takes the store over');
    await second.close();
    const kept = await keptDays(browser, DAYS[1], 'after-takeover');
    check(kept.days === codes(DAYS[0], DAYS[1]), `and a reload keeps what it saved (days ${kept.days})`);
  } finally {
    await browser.close();
  }
}

// Every put of the store's file keeps its transaction open (a chain of reads on the same object
// store), so that the browser can be killed while the write is under way.
function holdWrites() {
  const realPut = IDBObjectStore.prototype.put;
  IDBObjectStore.prototype.put = function (value, key) {
    const request = realPut.call(this, value, key);
    if (String(key).endsWith('/progress.db')) {
      window.sniperWritesHeld = (window.sniperWritesHeld || 0) + 1;
      const store = this;
      const spin = () => { store.get('').onsuccess = spin; };
      spin();
    }
    return request;
  };
}

// The page goes in the middle of a write, closed or with the whole browser killed; the store
// the next page reads is the one from before the write, whole.
async function anEndDuringAWrite(how) {
  const profile = newProfile();
  let browser = await launch(profile);
  try {
    await (await openGame(browser, DAYS[0])).close();
    const page = await browser.newPage();
    await page.evaluateOnNewDocument(holdWrites);
    await page.goto(`${origin}/sniper.html?seed=5&date=${DAYS[1]}`);
    await page.waitForFunction(() => window.sniperWritesHeld > 0, {timeout: 60000});
    if (how === 'close') {
      await page.close();
    } else {
      const process = browser.process();
      const exited = new Promise(resolve => process.once('exit', resolve));
      process.kill('SIGKILL');
      if (process.exitCode === null && process.signalCode === null) await exited;
      await browser.close().catch(() => {});
      browser = await launch(profile);
    }

    // On the day of the store from before the write nothing changes: what shows is what it held.
    const after = await openGame(browser, DAYS[0], {label: `after-${how}`});
    const files = await after.evaluate(() => FS.readdir('/persist'));
    const days = (await daysOf(after)).join(',');
    check(!files.some(f => f.includes('broken')), `after the ${how} the store opens as it is (${files.join(', ')})`);
    check(days === codes(DAYS[0]), `it is the store from before the write, whole (days ${days})`);
    after.sniperLabel = `after-${how}-new-day`;
    await reload(after, DAYS[1]);
    await after.close();
    const kept = await keptDays(browser, DAYS[1], `after-${how}-reload`);
    check(kept.days === codes(DAYS[0], DAYS[1]), `a reload keeps the progress saved since (days ${kept.days})`);
  } finally {
    await browser.close().catch(() => {});
  }
}

function parseArguments(list) {
  const parsed = {};
  for (let i = 0; i < list.length; i += 2) parsed[list[i].replace(/^--/, '')] = list[i + 1];
  return parsed;
}

// Every function above is defined by now.
const scenarios = {
  'a failed read': aFailedRead,
  'a refused write': aRefusedWrite,
  'two tabs': twoTabs,
  'a page closed during a write': () => anEndDuringAWrite('close'),
  'a browser killed during a write': () => anEndDuringAWrite('kill'),
};
let exitCode = 1;
try {
  for (const [name, scenario] of Object.entries(scenarios)) {
    if (only && !only.some(o => name.includes(o))) continue;
    console.log(`-- ${name}`);
    const started = Date.now();
    try {
      await scenario();
    } catch (error) {
      check(false, `${name}: ${error.stack ?? error}`);
    }
    console.log(`   (${((Date.now() - started) / 1000).toFixed(1)} s)`);
  }
  exitCode = failures.length ? 1 : 0;
} finally {
  server.close();
  for (const dir of profiles) fs.rmSync(dir, {recursive: true, force: true});
}
if (failures.length) console.log(`${failures.length} checks failed:\n  ${failures.join('\n  ')}`);
console.log(`pictures and logs in ${outDir}`);
process.exit(exitCode);
