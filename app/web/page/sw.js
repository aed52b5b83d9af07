// Keeps the page, so that once it has been opened the game starts and plays without the server, and at
// once: the kept copy answers first, whatever the link (a slow one, or one that never answers), and the
// network only for what was not kept. The build writes the version (from the files' contents) and the
// files kept at once: index.html, the program, the faces, the manifest and its icons. The pictures are
// kept as the page asks once its game is ready (those of its view: its density, its language), and as
// the page fetches any other; every name the page loads carries its contents, so a picture or program
// kept by an older build is the same file here, carried over rather than fetched again when this
// build's index.html names it.
// A new build is a new worker, found by the browser's own check of this file as the page is opened: it
// keeps the new build's files beside the old ones and waits, so that a page never runs files of two
// builds; the page lets it take over (new_build.js) at the next visit, or at once when the player
// accepts the bar's offer. The old build's files go then.
'use strict';

const version = '@VERSION@';
const files = @FILES@;
const keep = 'rinne-rescue-' + version;
// A name that carries its file's contents (finish_page.mjs): the same name is the same file in any build.
const namedByContents = /\.[0-9a-f]{10}\.\w+$/;

// What an older build kept under a name this build's index.html names too.
async function carryOver(cache, index) {
    for (const name of await caches.keys()) {
        if (!name.startsWith('rinne-rescue-') || name === keep)
            continue;
        const old = await caches.open(name);
        for (const request of await old.keys()) {
            const named = namedByContents.exec(new URL(request.url).pathname);
            if (named && index.includes(named[0].slice(1)))
                await cache.put(request, await old.match(request));
        }
    }
}

self.addEventListener('install', (event) => {
    event.waitUntil((async () => {
        const cache = await caches.open(keep);
        // index.html checked with the server, not taken from the browser's cache, which may still hold
        // the old build's.
        const index = await fetch('./', {cache: 'no-cache'});
        if (!index.ok)
            throw new Error('index.html: ' + index.status);
        await cache.put('./', index.clone());
        await carryOver(cache, await index.text());
        for (const file of files.filter((file) => file !== './')) {
            if (await cache.match(file))
                continue;
            const response = await fetchToKeep(file);
            if (!response.ok)
                throw new Error(file + ': ' + response.status);
            await cache.put(file, response);
        }
    })());
});

// A name by contents is the same file whatever the cache: the one the page has just fetched serves. Any
// other is checked with the server, and so is a failure the browser's cache holds (a 404 met while the
// host was being updated), or it would be met again on every visit.
async function fetchToKeep(file, priority = 'auto') {
    if (namedByContents.test(file)) {
        const cached = await fetch(file, {cache: 'force-cache', priority});
        if (cached.ok)
            return cached;
    }
    return fetch(file, {cache: 'no-cache', priority});
}

// The pictures of the page's view, kept one after another at a low priority: never in the way of what
// the page itself asks for. A view whose pictures are all kept is marked so in the same cache, so that
// every later visit asks the cache one question instead of one a picture while its title waits.
async function keepPictures(pictures) {
    const cache = await caches.open(keep);
    const digest = await crypto.subtle.digest('SHA-1', new TextEncoder().encode(pictures.join('\n')));
    const marker = 'kept-view/' + [...new Uint8Array(digest)].map((b) => b.toString(16).padStart(2, '0')).join('');
    if (await cache.match(marker))
        return;
    let all = true;
    for (const file of pictures) {
        if (await cache.match(file))
            continue;
        const response = await fetchToKeep(file, 'low').catch(() => null);
        if (response?.ok)
            await cache.put(file, response);
        else
            all = false;
    }
    if (all)
        await cache.put(marker, new Response(''));
}

self.addEventListener('message', (event) => {
    if (event.data === 'use-new-build')
        self.skipWaiting();
    else if (event.data?.keepPictures)
        event.waitUntil(keepPictures(event.data.keepPictures).then(() => event.source?.postMessage('pictures-kept')));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((name) => name.startsWith('rinne-rescue-') && name !== keep)
                                          .map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

// A file of this build fetched from the network (a picture of another density or language) is kept too.
async function answer(request) {
    const cache = await caches.open(keep);
    // The address's query (?seed=, ?speed=) is the page's own business: the kept page serves them all.
    const kept = await cache.match(request, {ignoreSearch: true});
    if (kept)
        return kept;
    const response = await fetch(request);
    const path = new URL(request.url).pathname;
    if (response.ok && namedByContents.test(path) && new URL(request.url).origin === location.origin)
        await cache.put(request, response.clone());
    return response;
}

self.addEventListener('fetch', (event) => {
    if (event.request.method !== 'GET')
        return;
    event.respondWith(answer(event.request));
});
