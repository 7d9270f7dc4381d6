'use strict';
// Offline play. On the first visit every file of the build is cached, under a cache named after
// the build's version, and from then on served from there, network or not. A new build has a new
// version here, so the browser installs this worker again: it caches the new files, takes over
// at once and removes the caches of older builds. The game loads all its files at start, so a
// page that is already running is not disturbed.
const BUILD = null;  // the build writes its version and file list here (tools/stamp_worker.py)
const CACHE = 'horde-rise-' + BUILD.version;

self.addEventListener('install', (event) => {
  // no-cache: revalidated with the server, so the browser's HTTP cache never hands an older file.
  const requests = BUILD.files.map((file) => new Request(file, {cache: 'no-cache'}));
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(requests)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  const older = (name) => name.startsWith('horde-rise-') && name !== CACHE;
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter(older).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  // The address carries the game's options (?level=3): every navigation is the one page.
  const key = request.mode === 'navigate' ? 'index.html' : request;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(key, {ignoreSearch: true}))
    .then((cached) => cached || fetch(request)));
});
