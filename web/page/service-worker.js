// The page's service worker: one version of the site, kept whole so that
// the page loads and plays with no network.
//
// This file is the template; the build writes the site's
// service-worker.js from it (web/make_service_worker.mjs), with SITE below
// replaced by every file of the site folder but this one and a hash over
// all their bytes. The cache is named after that hash, so each build that
// changes any file has a cache of its own.
//
//  - install: every file of SITE into this version's cache, fetched afresh
//    past the HTTP cache; when one cannot be fetched the install fails and
//    the version in use stays.
//  - fetch: a GET of this origin is answered from this version's cache (a
//    navigation to a folder by its index.html), else from the network, as
//    if there were no worker (also when the cache cannot be read).
//  - The worker never skips waiting by itself: a new version waits until
//    the page (offline.js) posts 'skip-waiting', when the player chose to
//    reload.
//  - activate: deletes the caches of this app's other versions (those of
//    this scope; another app on the origin keeps its own), then controls
//    the open pages.
// The build replaces the next line with this version's files (make_service_worker.mjs).
const SITE = { version: 'unbuilt', files: [] };

const PREFIX = `vorn-page ${self.registration.scope} `;
const CACHE = PREFIX + SITE.version;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(SITE.files.map((file) => new Request(file, { cache: 'reload' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    const names = await caches.keys();
    await Promise.all(names.filter((name) => name.startsWith(PREFIX) && name !== CACHE)
      .map((name) => caches.delete(name)));
    await self.clients.claim();
  })());
});

self.addEventListener('message', (event) => {
  if (event.data === 'skip-waiting') self.skipWaiting();
});

self.addEventListener('fetch', (event) => {
  const { request } = event;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  const navigation = request.mode === 'navigate';
  const key = navigation && url.pathname.endsWith('/') ? new URL('index.html', url).href : request;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(key, { ignoreSearch: navigation }))
    .then((cached) => cached ?? fetch(request), () => fetch(request)));
});
