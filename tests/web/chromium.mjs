// How the web tests (and bench/web) start Debian's chromium: headless, WebGL on SwiftShader, no
// traffic but the page's own server on the loopback, frames for a hidden page.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

export function chromiumArgs() {
  const args = [
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
    // Nothing but the page's own server: no background traffic, no other host resolves.
    '--disable-background-networking', '--disable-component-update', '--disable-sync', '--disable-default-apps',
    '--disable-extensions', '--disable-domain-reliability', '--disable-client-side-phishing-detection',
    '--metrics-recording-only', '--no-first-run', '--no-default-browser-check', '--no-pings',
    '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1',
    // A hidden headless page must still get its frames.
    '--disable-background-timer-throttling', '--disable-renderer-backgrounding', '--disable-backgrounding-occluded-windows',
    '--autoplay-policy=no-user-gesture-required',
  ];
  // The sandbox cannot start as root; anyone else keeps it.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return args;
}

// Starts chromium on a profile of its own, runs `run(browser)`, and closes the browser, `server`
// and the profile however it ends. Resolves to whether `run` got to its end without throwing
// (what it throws is printed as a failure).
export async function runInChromium(puppeteer, executablePath, server, run) {
  const userDataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'sniper-chromium-'));
  const browser = await puppeteer.launch({executablePath, headless: true, args: chromiumArgs(), userDataDir,
    protocolTimeout: 120000});
  try {
    await run(browser);
    return true;
  } catch (error) {
    console.log(`FAIL ${error.stack ?? error}`);
    return false;
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(userDataDir, {recursive: true, force: true});
  }
}
