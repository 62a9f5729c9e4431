// The page's service worker: it keeps the page's files, so that the game
// starts again without a network, and serves them from there.
//
// The build puts in the files and the SHA-256 of each (its first 128 bits)
// and a version made from them, so a new build is a new worker. Its install
// fetches as little as it can: a file's bytes are taken, where they are the
// right ones (their SHA-256), from what the page handed over (the wasm and
// the script it has just fetched, in the cache HANDED_OVER), from the cache
// of the version before (an update fetches only what changed) or from the
// browser's HTTP cache; only the rest comes from the network, revalidated. The page itself
// (index.html) is always revalidated. The new worker takes over at once: a
// page already open has all it needs loaded and plays on, and says that a
// reload brings the new version; the next load gets it. Saves are not here:
// they stay in the page's IndexedDB.

const VERSION = '@ZOMPER_VERSION@';
// Fetched at the install: what the page needs to start, and the manifest and
// the icon a browser reads on every visit.
const FILES = [@ZOMPER_FILES@];
// Every file of the build, with its SHA-256 (128 bits): those of FILES, and
// those kept once the page has fetched them (the other icons, the language
// files).
const SUMS = {@ZOMPER_SUMS@};
const CACHE = 'zomper-' + VERSION;
const HANDED_OVER = 'zomper-handed-over';

const scope = new URL(self.registration.scope);
const address = (file) => new URL(file, scope).href;
// The files kept once fetched, by their name in the scope: a language file
// (zomper-en.cat, ...) and the icons that are not among FILES.
const keptWhenFetched = (name) => Object.prototype.hasOwnProperty.call(SUMS, name) &&
  !FILES.includes(name);
const nameOf = (url) => {
  const u = new URL(url);
  return u.origin === scope.origin && u.pathname.startsWith(scope.pathname)
    ? u.pathname.slice(scope.pathname.length) : null;
};

const hex = (buffer) => Array.from(new Uint8Array(buffer),
  (byte) => byte.toString(16).padStart(2, '0')).join('');
// The response where its bytes are those of the build's `name`, else null.
const checked = (name, response) => {
  if (!response || !response.ok) return Promise.resolve(null);
  return response.clone().arrayBuffer()
    .then((bytes) => crypto.subtle.digest('SHA-256', bytes))
    .then((sum) => (hex(sum).slice(0, 32) === SUMS[name] ? response : null), () => null);
};

// The bytes of `name` without the network where they are at hand: handed
// over by the page, in an earlier version's cache, in the HTTP cache.
function atHand(name, earlier) {
  const url = address(name);
  const tries = [
    () => caches.open(HANDED_OVER).then((cache) => cache.match(url)),
    ...earlier.map((cache) => () => cache.match(url)),
    () => fetch(url, { cache: 'force-cache' }).catch(() => null),
  ];
  const next = (i) => (i === tries.length ? Promise.resolve(null)
    : tries[i]().then((response) => checked(name, response))
      .then((response) => response || next(i + 1)));
  return next(0);
}

function fromNetwork(name) {
  return fetch(address(name), { cache: 'no-cache' }).then((response) => {
    if (!response.ok) throw new Error(name + ': HTTP ' + response.status);
    return response;
  });
}

// The caches of earlier versions (of this scope's page).
const earlierCaches = () => caches.keys().then((keys) => Promise.all(keys
  .filter((key) => key.startsWith('zomper-') && key !== CACHE && key !== HANDED_OVER)
  .map((key) => caches.open(key))));

self.addEventListener('install', (event) => {
  event.waitUntil(Promise.all([caches.open(CACHE), earlierCaches()]).then(([cache, earlier]) =>
    Promise.all(FILES.map((name) =>
      (name === './' ? Promise.resolve(null) : atHand(name, earlier))
        .then((response) => response || fromNetwork(name))
        .then((response) => cache.put(address(name), response))))
      // What an earlier version kept once fetched (a language played, an
      // icon) is kept on: its bytes where they did not change, else anew.
      .then(() => Promise.all(earlier.map((old) => old.keys())))
      .then((lists) => {
        const names = new Set();
        for (const list of lists) {
          for (const request of list) {
            const name = nameOf(request.url);
            if (name !== null && keptWhenFetched(name)) names.add(name);
          }
        }
        return Promise.all(Array.from(names, (name) => atHand(name, earlier)
          .then((response) => response || fromNetwork(name))
          .then((response) => cache.put(address(name), response))
          .catch(() => {})));  // fetched again when next asked for
      }))
    .then(() => caches.delete(HANDED_OVER))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((key) => key.startsWith('zomper-') && key !== CACHE)
      .map((key) => caches.delete(key))))
    .then(() => self.clients.claim()));
});

// A file kept once fetched that the page fetched before this worker
// controlled it (a language file of a first visit), which the page names:
// kept now, from the HTTP cache where it is there, else from the network.
function keep(url) {
  const name = nameOf(url);
  if (name === null || !keptWhenFetched(name)) return Promise.resolve();
  return caches.open(CACHE).then((cache) => cache.match(address(name)).then((kept) => kept ||
    atHand(name, []).then((response) => response || fromNetwork(name))
      .then((response) => cache.put(address(name), response))))
    .catch(() => {});
}
self.addEventListener('message', (event) => {
  const data = event.data;
  if (data && Array.isArray(data.fetched))
    event.waitUntil(Promise.all(data.fetched.filter((url) => typeof url === 'string').map(keep)));
});

// The page itself is the folder or its index.html, with any query (?seed=);
// the rest by its own address. What the cache lacks comes from the network;
// a language file or an icon is kept once fetched.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== scope.origin) return;
  const page = request.mode === 'navigate' &&
    (url.pathname === scope.pathname || url.pathname === scope.pathname + 'index.html');
  const name = nameOf(request.url);
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(page ? './' : request, { ignoreSearch: page }).then((kept) => kept ||
      fetch(request).then((response) => {
        if (response.ok && name !== null && keptWhenFetched(name))
          cache.put(request, response.clone());
        return response;
      }))));
});
