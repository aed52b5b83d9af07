// Keeps every file of the page, so that once it has been opened the game starts and plays without the
// server. The network comes first whenever it answers, so a new version is what the next visit gets;
// the kept copy answers when it does not. The build writes the version (from the files' contents) and
// the list of files: a new build is a new worker, which keeps the new files and drops the old.
'use strict';

const version = '@VERSION@';
const files = @FILES@;
const keep = 'rinne-rescue-' + version;

self.addEventListener('install', (event) => {
    // Checked with the server, not taken from the browser's cache, which may still hold the old version.
    const fresh = files.map((file) => new Request(file, {cache: 'no-cache'}));
    event.waitUntil(caches.open(keep).then((cache) => cache.addAll(fresh)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((name) => name.startsWith('rinne-rescue-') && name !== keep)
                                          .map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
    if (event.request.method !== 'GET')
        return;
    // The address's query (?seed=, ?speed=) is the page's own business: the kept page serves them all.
    event.respondWith(fetch(event.request).catch(() => caches.open(keep)
        .then((cache) => cache.match(event.request, {ignoreSearch: true}))
        .then((kept) => kept ?? Response.error())));
});
