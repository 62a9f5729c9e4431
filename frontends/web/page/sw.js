// The page's service worker: it keeps the page's files, so that the game
// starts again without a network, and serves them from there.
//
// The build puts in the files and a version made from their contents, so a
// new build is a new worker. It fetches its files (revalidated, not blindly
// taken from the HTTP cache) into a cache of its own version and takes over
// at once: a page already open has all it needs loaded and plays on, and
// says that a reload brings the new version; the next load gets it. Saves
// are not here: they stay in the page's IndexedDB.

const VERSION = '@ZOMPER_VERSION@';
const FILES = [@ZOMPER_FILES@];
const CACHE = 'zomper-' + VERSION;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => Promise.all(FILES.map((file) =>
      fetch(file, { cache: 'no-cache' }).then((response) => {
        if (!response.ok) throw new Error(file + ': HTTP ' + response.status);
        return cache.put(file, response);
      }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((key) => key.startsWith('zomper-') && key !== CACHE)
      .map((key) => caches.delete(key))))
    .then(() => self.clients.claim()));
});

// The page itself is the folder or its index.html, with any query (?seed=);
// the rest by its own address. What the cache lacks comes from the network.
// A language's file (zomper-LL.cat) is kept once a game in that language has
// fetched it, so that it plays without a network too, while a Dutch game never
// loads one.
const scope = new URL(self.registration.scope);
const keptWhenFetched = (path) => path.startsWith(scope.pathname) &&
  /^zomper-[A-Za-z_@]+\.cat$/.test(path.slice(scope.pathname.length));
self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== scope.origin) return;
  const page = request.mode === 'navigate' &&
    (url.pathname === scope.pathname || url.pathname === scope.pathname + 'index.html');
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(page ? './' : request, { ignoreSearch: page }).then((kept) => kept ||
      fetch(request).then((response) => {
        if (response.ok && keptWhenFetched(url.pathname))
          cache.put(request, response.clone());
        return response;
      }))));
});
