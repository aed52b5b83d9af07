// Keeps every file of the page, so that once it has been opened the game starts and plays without the
// server, and at once: the kept copy answers first, whatever the link (a slow one, or one that never
// answers), and the network only for what was not kept. The build writes the version (from the files'
// contents) and the list of files. A new build is a new worker, found by the browser's own check of
// this file as the page is opened: it keeps the new build's files beside the old ones and waits, so
// that a page never runs files of two builds; the page lets it take over (new_build.js) at the next
// visit, or at once when the player accepts the bar's offer. The old build's files go then.
'use strict';

const version = '@VERSION@';
const files = @FILES@;
const keep = 'rinne-rescue-' + version;

self.addEventListener('install', (event) => {
    // Checked with the server, not taken from the browser's cache, which may still hold the old version.
    const fresh = files.map((file) => new Request(file, {cache: 'no-cache'}));
    event.waitUntil(caches.open(keep).then((cache) => cache.addAll(fresh)));
});

self.addEventListener('message', (event) => {
    if (event.data === 'use-new-build')
        self.skipWaiting();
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
    event.respondWith(caches.open(keep)
        .then((cache) => cache.match(event.request, {ignoreSearch: true}))
        .then((kept) => kept ?? fetch(event.request)));
});
