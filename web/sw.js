// Keeps the page working offline: on install it fetches every file of the page from the host,
// past the browser's HTTP cache (which a host's max-age would otherwise answer with the files of
// the version before), into a cache of its own, and serves them from that cache from then on.
// The cache's name says whose it is: this app, the scope the worker was registered for (one
// origin may serve several copies of the page under several paths) and the version, which
// changes with any of the files. Activating, a new version deletes this app's older caches of
// the same scope and no other cache, and takes over the open pages, which reload into it.
const version = '@VERSION@';
const files = @FILES@;
// A scope is a URL, which holds no space: the space after it ends it within the name.
const ownPrefix = `sawangles ${self.registration.scope} `;
const cacheName = ownPrefix + version;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName)
    .then((cache) => cache.addAll(files.map((file) => new Request(file, { cache: 'reload' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names
      .filter((name) => name.startsWith(ownPrefix) && name !== cacheName)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// Served from this version's own cache only, so that neither another copy's files nor a
// cache that some other script of the origin keeps answer for this one. The page's address
// carries its entries in the query, which names no other file.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(cacheName)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((cached) => cached || fetch(event.request)));
});
