// Offline play after the first visit. Keeps each file the page fetched, once, as it was fetched:
// nothing the visitor never needed (the other language's texts and faces come when they are
// shown). The build writes every file's digest below: a new build keeps what did not change and
// fetches only what did, when asked for.
'use strict';
const FILES = {
  // @FILES@
};
const CACHE = 'numbox';

// The page's address ("./", "./?lang=en", "./index.html") and each file's, as listed above.
function fileOf(url) {
  const u = new URL(url);
  if (u.origin !== self.location.origin) return null;
  const base = new URL('./', self.location.href).pathname;
  if (!u.pathname.startsWith(base)) return null;
  const name = u.pathname.slice(base.length);
  return name === '' ? 'index.html' : name;
}
const keyOf = (name) => new URL(name + '?v=' + FILES[name], self.location.href).href;

async function digestOf(response) {
  const hash = await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer());
  return [...new Uint8Array(hash)].map((b) => b.toString(16).padStart(2, '0')).join('');
}

// Keeps `response` for `name` when its bytes are this build's.
async function keep(cache, name, response) {
  if (!response.ok || response.type !== 'basic') return false;
  if ((await digestOf(response)) !== FILES[name]) return false;
  await cache.put(keyOf(name), response);
  return true;
}

// A file the page already fetched, taken from the browser's own cache so nothing crosses the
// network again; one that is not there (or not this build's) is kept when next asked for.
async function adopt(cache, name, url) {
  if (await cache.match(keyOf(name))) return;
  try {
    await keep(cache, name, await fetch(url, { cache: 'only-if-cached', mode: 'same-origin' }));
  } catch (e) {
    // Not in the browser's cache.
  }
}

self.addEventListener('install', () => self.skipWaiting());

// Drops what an earlier build kept and this one changed.
self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    const current = new Set(Object.keys(FILES).map(keyOf));
    for (const name of await caches.keys()) {
      if (name.startsWith('numbox-')) await caches.delete(name);  // an older worker's caches
    }
    const cache = await caches.open(CACHE);
    for (const request of await cache.keys()) {
      if (!current.has(request.url)) await cache.delete(request);
    }
    await self.clients.claim();
  })());
});

self.addEventListener('message', (event) => {
  const m = event.data || {};
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    for (const url of new Set(m.urls || [])) {
      const name = fileOf(url);
      if (name !== null && name in FILES) await adopt(cache, name, url);
    }
  })());
});

// The kept copy of this build's file first; else the network, keeping what it brings.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const name = fileOf(request.url);
  if (name === null || !(name in FILES) || request.headers.has('range')) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const hit = await cache.match(keyOf(name));
    if (hit) return hit;
    const response = await fetch(request);
    event.waitUntil(keep(cache, name, response.clone()).catch(() => {}));
    return response;
  })());
});
