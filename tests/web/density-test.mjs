// The page's density judge (app/web/density.js) fed made-up frame times: which frames it
// judges, when it steps down and back up, and that a device on the edge between two densities
// settles instead of swinging. No browser: the judge has no DOM.
//
// Usage: node tests/web/density-test.mjs
import fs from 'node:fs';
import path from 'node:path';
import vm from 'node:vm';
import {fileURLToPath} from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const context = {};
vm.runInNewContext(fs.readFileSync(path.join(here, '../../app/web/density.js'), 'utf8'), context);
const {SniperDensity} = context;

const ON_TIME = 16.7, MISSED = 33.4;
// Plays `seconds` of frames; `gap(step, t)` is the time from one frame to the next at a step.
// `every` runs before each frame (a screen change, the pack arriving).
function play(judge, clock, seconds, gap, every = () => {}) {
  const steps = [];
  for (const end = clock.now + seconds * 1000; clock.now < end;) {
    every(judge, clock.now);
    if (judge.frame(clock.now)) steps.push({at: clock.now, step: judge.step});
    clock.now += gap(judge.step, clock.now);
  }
  return steps;
}
function wholeJudge(lowest = 4) {
  const judge = SniperDensity.create(lowest);
  judge.packWhole = true;
  return judge;
}
// One frame in `n` missed, the others on time.
const oneIn = n => { let i = 0; return () => (++i % n === 0 ? MISSED : ON_TIME); };

const cases = [
  ['late frames while the pack is still coming leave the density', () => {
    const judge = SniperDensity.create(4), clock = {now: 0};
    play(judge, clock, 20, () => MISSED);
    judge.packWhole = true;
    play(judge, clock, 0.9, () => ON_TIME);
    return [judge.step === 0, `step ${judge.step} after 20 s of late frames before the pack was whole`];
  }],
  ['late frames once the pack is whole step down, to the lowest step and no further', () => {
    const judge = wholeJudge(3), clock = {now: 0};
    const steps = play(judge, clock, 30, () => MISSED);
    return [judge.step === 3 && steps.length === 3, `steps ${JSON.stringify(steps.map(s => s.step))}`];
  }],
  ['the first second after each screen change is left out', () => {
    // Each screen's first 0.9 s is late (its pictures upload), the rest on time.
    let shownAt = -Infinity;
    const gap = (step, t) => (t - shownAt < 900 ? MISSED : ON_TIME);
    const change = (judge, now) => {
      if (now - shownAt >= 3000) { shownAt = now; judge.settle(now); }
    };
    const judge = wholeJudge(), clock = {now: 0};
    play(judge, clock, 60, gap, change);
    // The same frames unannounced do lower it: the case can tell.
    const blind = wholeJudge(), blindClock = {now: 0};
    shownAt = -Infinity;
    play(blind, blindClock, 60, gap, (j, now) => { if (now - shownAt >= 3000) shownAt = now; });
    return [judge.step === 0 && blind.step > 0, `step ${judge.step} with the changes told, ${blind.step} without`];
  }],
  ['a sustained run of on-time frames climbs back to full density', () => {
    const judge = wholeJudge(), clock = {now: 0};
    play(judge, clock, 4.5, () => MISSED);
    const low = judge.step;
    play(judge, clock, 30, () => ON_TIME);
    return [low > 0 && judge.step === 0, `step ${low} after the late frames, ${judge.step} after 30 s on time`];
  }],
  ['a window between on time and late holds the density where it is', () => {
    const judge = wholeJudge(), clock = {now: 0};
    play(judge, clock, 2.5, () => MISSED);
    const low = judge.step;
    const steps = play(judge, clock, 60, oneIn(20));
    return [low === 1 && judge.step === 1 && steps.length === 0, `step ${low}, then ${JSON.stringify(steps)}`];
  }],
  ['a device late at full density and on time one step down settles one step down', () => {
    const judge = wholeJudge(), clock = {now: 0};
    const steps = play(judge, clock, 600, step => (step === 0 ? oneInFive() : ON_TIME));
    const climbs = steps.filter(s => s.step === 0).map(s => s.at);
    const lastWait = climbs.length > 1 ? climbs[climbs.length - 1] - climbs[climbs.length - 2] : 0;
    // Tried again, ever more rarely: ten minutes hold a handful of tries, not one every 12 s,
    // the last ones two minutes apart.
    return [judge.step === 1 && climbs.length >= 3 && climbs.length <= 8 && lastWait >= 100000,
      `${steps.length} changes, ${climbs.length} climbs to full density in 10 min, the last two ` +
      `${(lastWait / 1000).toFixed(0)} s apart, now step ${judge.step}`];
  }],
  ['once the load is gone the density climbs back even after many late windows', () => {
    const judge = wholeJudge(), clock = {now: 0};
    play(judge, clock, 120, step => (step === 0 ? oneInFive() : ON_TIME));
    const held = judge.step;
    play(judge, clock, 120, () => ON_TIME);
    return [held === 1 && judge.step === 0, `step ${held} under the load, ${judge.step} two minutes after it`];
  }],
];
let five = 0;
function oneInFive() { return ++five % 5 === 0 ? MISSED : ON_TIME; }

let failed = 0;
for (const [name, run] of cases) {
  const [ok, detail] = run();
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name} (${detail})`);
  if (!ok) ++failed;
}
if (failed) console.log(`${failed} of ${cases.length} cases failed`);
process.exit(failed ? 1 : 0);
