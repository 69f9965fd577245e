// Keeps every file of the game so it plays offline after the first visit. The build writes the
// version and the list below from the files' contents.
'use strict';
const VERSION = '@VERSION@';
const CACHE = 'numbox-' + VERSION;
const FILES = [
  './',
  // @FILES@
];

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches.open(CACHE)
      .then((cache) => cache.addAll(FILES.map((f) => new Request(f, { cache: 'reload' }))))
      .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(
        keys.filter((k) => k.startsWith('numbox-') && k !== CACHE).map((k) => caches.delete(k))))
      .then(() => self.clients.claim()));
});

// The kept copy first (it belongs to this version); the network for anything else, and the page
// itself when an address with a query (?lang=en) was opened.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  event.respondWith(
    caches.open(CACHE).then((cache) =>
      cache.match(request, { ignoreSearch: request.mode === 'navigate' }).then((hit) =>
        hit || fetch(request))));
});
