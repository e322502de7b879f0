// The page's service worker: it keeps every file of one build of the page in one cache, named
// by the build's hash, so a player who opened the game once plays it with no network. A new
// build is a new worker with a new cache; it waits while a page of the old build is open (so no
// page ever gets files of two builds), the page hands over to it before its game starts
// (loading.js), and the old cache goes when it takes over. (The build writes the version and the
// file list in: page_files.py finish.)
'use strict';
const VERSION = "@VERSION@";
const FILES = ["@FILES@"];
const CACHE = 'sniper-' + VERSION;
// On a first visit the files are kept as the page fetches them once the worker runs, and the page
// asks for what came before that once its game has the whole pack ("complete"): nothing competes
// with the first frame for the network.

function url(name) { return new URL(name, self.registration.scope).href; }

self.addEventListener('install', event => {
  event.waitUntil((async () => {
    // An update caches the whole build now: the player still has the old one to play meanwhile.
    const update = (await caches.keys()).some(key => key.startsWith('sniper-') && key !== CACHE);
    if (update) await (await caches.open(CACHE)).addAll(FILES.map(name => new Request(url(name), {cache: 'reload'})));
    // The first build of a browser takes the page at once: there is no older one to mix with.
    else await self.skipWaiting();
  })());
});

self.addEventListener('activate', event => {
  event.waitUntil((async () => {
    for (const key of await caches.keys())
      if (key.startsWith('sniper-') && key !== CACHE) await caches.delete(key);
    await self.clients.claim();
  })());
});

self.addEventListener('message', event => {
  if (event.data === 'take-over') self.skipWaiting();
  else if (event.data === 'complete') event.waitUntil(complete());
});

// Fetches what of this build's files the cache does not hold yet: what the page fetched before the
// worker ran, which the browser's own cache may still hold (it is asked to check with the server).
async function complete() {
  const cache = await caches.open(CACHE);
  for (const name of FILES)
    if (!(await cache.match(url(name)))) await cache.add(new Request(url(name), {cache: 'no-cache'}));
}

const KEPT = new Set(FILES.map(url));

self.addEventListener('fetch', event => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const address = new URL(request.url);
  address.search = '';
  address.hash = '';
  const key = address.href;
  if (!KEPT.has(key)) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const kept = await cache.match(key);
    if (kept) return kept;
    const response = await fetch(request);
    if (response.ok && response.status === 200) event.waitUntil(cache.put(key, response.clone()));
    return response;
  })());
});
