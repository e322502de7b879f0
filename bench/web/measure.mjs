// The web build's download and start: the size of each file the page fetches (as built and
// gzip-compressed, as a web server sends it), and the time from the start of the page's load to
// the game's first drawn frame in headless chromium (SwiftShader WebGL), over the loopback.
//
// Usage: node bench/web/measure.mjs [build/web] [runs]
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';

const webDir = path.resolve(process.argv[2] ?? 'build/web');
const runs = Number(process.argv[3] ?? 5);
const files = ['sniper.html', 'sniper.js', 'sniper.wasm', 'sniper.data'];

const mib = bytes => (bytes / 1048576).toFixed(2);
let raw = 0, packed = 0;
console.log('| file | as built (MiB) | gzip -9 (MiB) |\n|---|---:|---:|');
for (const name of files) {
  const bytes = fs.readFileSync(path.join(webDir, name));
  const gz = zlib.gzipSync(bytes, {level: 9}).length;
  raw += bytes.length;
  packed += gz;
  console.log(`| ${name} | ${mib(bytes.length)} | ${mib(gz)} |`);
}
console.log(`| all | ${mib(raw)} | ${mib(packed)} |`);

const server = http.createServer((request, response) => {
  const file = path.join(webDir, path.basename(new URL(request.url, 'http://localhost').pathname));
  if (!fs.existsSync(file)) { response.writeHead(404); response.end(); return; }
  const types = {'.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm'};
  response.writeHead(200, {'Content-Type': types[path.extname(file)] ?? 'application/octet-stream'});
  fs.createReadStream(file).pipe(response);
});
await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
  '--no-first-run', '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
const userDataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'sniper-bench-'));
const browser = await puppeteer.launch({executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium', headless: true,
  args, userDataDir});
const times = [];
for (let i = 0; i < runs; ++i) {
  const page = await browser.newPage();
  await page.setCacheEnabled(false);
  await page.setViewport({width: 800, height: 480});
  await page.goto(`http://127.0.0.1:${server.address().port}/sniper.html?seed=5&date=2026-12-22`);
  await page.waitForFunction('window.sniperFirstFrameAt', {timeout: 120000});
  times.push(await page.evaluate(() => window.sniperFirstFrameAt));
  await page.close();
}
await browser.close();
server.close();
fs.rmSync(userDataDir, {recursive: true, force: true});
times.sort((a, b) => a - b);
console.log(`first frame: median ${times[Math.floor(times.length / 2)].toFixed(0)} ms ` +
  `(${times.map(t => t.toFixed(0)).join(', ')} ms over ${runs} cold loads, no cache)`);
