// The page installed and offline: its manifest names the game and its icons; once opened, the game
// starts and plays with the server gone and on a link that never answers (the browser started again on
// the same profile, its own cache emptied and off); and a new build is offered by the visit that finds
// it, taken at once when accepted, else by the next visit, never mixed with the old one.
import {after, before, describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {execFile} from 'node:child_process';
import {createServer} from 'node:http';
import {appendFile, cp, mkdtemp, readFile, rm} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {dirname, join} from 'node:path';
import {promisify} from 'node:util';
import {chromium} from 'playwright-core';
import {browserOptions, clickControl, japaneseBrowser, pageDir, serve, waitForScreen, warpTo} from './support.mjs';
import {puzzleBoard, solvePuzzle} from './puzzle.mjs';

const sourceDir = new URL('../../app/web/page', import.meta.url).pathname;
const finishPage = new URL('../../tools/web/finish_page.mjs', import.meta.url).pathname;

let scratch, served, profile, port;
before(async () => {
    scratch = await mkdtemp(join(tmpdir(), 'rinne-offline-'));
    served = join(scratch, 'page');
    profile = join(scratch, 'profile');
    await cp(pageDir, served, {recursive: true});
    // What the page is finished with beside its folder, for the rebuild below.
    await cp(join(dirname(pageDir), 'page_words.json'), join(scratch, 'page_words.json'));
    await cp(join(dirname(pageDir), 'page-parts'), join(scratch, 'page-parts'), {recursive: true});
});
after(async () => {
    await rm(scratch, {recursive: true, force: true});
});

// One visit: the browser started on the profile, the page opened and handed to `play`, the browser
// closed. Every visit but the first starts with the browser's own cache emptied and turned off, so that
// whatever the page gets without the server comes from what it kept.
async function visit(play) {
    await rm(join(profile, 'Default', 'Cache'), {recursive: true, force: true});
    const context = await chromium.launchPersistentContext(profile, {...browserOptions, ...japaneseBrowser,
                                                                             viewport: {width: 1024, height: 768}});
    try {
        const page = await context.newPage();
        const cdp = await context.newCDPSession(page);
        await cdp.send('Network.setCacheDisabled', {cacheDisabled: true});
        // A run left under way by an earlier visit would come back in place of the title.
        await cdp.send('Storage.clearDataForOrigin', {origin: `http://127.0.0.1:${port}`, storageTypes: 'indexeddb'});
        page.errors = [];
        page.on('pageerror', (error) => page.errors.push(String(error)));
        await page.goto(`http://127.0.0.1:${port}/?seed=3&speed=4`);
        return await play(page);
    } finally {
        await context.close();
    }
}

// A link that takes every request and never answers one, on the page's port.
async function withLinkThatNeverAnswers(body) {
    const server = createServer(() => {});
    await new Promise((resolve) => server.listen(port, '127.0.0.1', resolve));
    try {
        return await body();
    } finally {
        server.closeAllConnections();
        await new Promise((resolve) => server.close(resolve));
    }
}

async function withServer(body) {
    const server = await serve(served, port);
    port = server.port;
    try {
        return await body();
    } finally {
        await server.close();
    }
}

// What the page keeps: the names of its caches, once its worker has kept every file and the pictures
// of the page's view.
async function keptOnceReady(page) {
    await waitForScreen(page, 'maintitle');
    await page.evaluate(() => Promise.race([navigator.serviceWorker.ready, new Promise((resolve, reject) => {
        setTimeout(() => reject(new Error('no offline worker is ready after 60 s')), 60000);
    })]));
    await page.waitForFunction(() => window.rinnePicturesKept, null, {timeout: 60000});
    return page.evaluate(() => caches.keys());
}

async function buildMark(page) {
    await page.waitForFunction(() => window.rinne); // the program's script has run
    return page.evaluate(() => window.rinneBuildMark ?? 'first');
}

describe('installed and offline', () => {
    test('the manifest names the game, its two icons and a window of its own', async () => {
        const manifest = JSON.parse(await readFile(join(served, 'manifest.webmanifest'), 'utf8'));
        assert.equal(manifest.name, 'リンネの救出ミッション');
        assert.equal(manifest.display, 'standalone');
        assert.deepEqual(manifest.icons.map((icon) => icon.sizes), ['192x192', '512x512']);
        await withServer(() => visit(async (page) => {
            await waitForScreen(page, 'maintitle');
            for (const icon of manifest.icons) {
                const size = await page.evaluate(async (src) => {
                    const img = new Image();
                    img.src = src;
                    await img.decode();
                    return `${img.naturalWidth}x${img.naturalHeight}`;
                }, icon.src);
                assert.equal(size, icon.sizes);
            }
        }));
    });

    test('once opened, the game starts and a puzzle is solved with the server gone', async () => {
        const first = await withServer(() => visit(keptOnceReady));
        assert.equal(first.length, 1);
        await visit(async (page) => {
            await warpTo(page, 'warpbutton3', 'ninepazzle');
            // The warp zone on the way shows characters of the face's rest, which the page asks for only
            // once the game is ready: kept all the same.
            assert.deepEqual(await page.evaluate(() => document.fonts.ready.then((faces) => [...faces]
                .filter((part) => part.family.replaceAll('"', '') === 'Rinne Gothic').map((part) => part.status))),
                             ['loaded', 'loaded']);
            await solvePuzzle(page);
            assert.deepEqual(await puzzleBoard(page), [1, 2, 3, 4, 5, 6, 7, 8, 9]);
            await clickControl(page, 'ninepazzle', 'Command1');
            await waitForScreen(page, 'mesarea3');
            assert.ok(!(await page.locator('#notice').isVisible()));
            assert.deepEqual(page.errors, []);
        });
    });

    test('once opened, the game starts from what it kept on a link that never answers', async () => {
        await withServer(() => visit(keptOnceReady));
        await withLinkThatNeverAnswers(() => visit(async (page) => {
            await waitForScreen(page, 'maintitle');
            await page.waitForFunction(() => window.rinne?.module);
            await clickControl(page, 'maintitle', 'Command1');
            await waitForScreen(page, 'mesarea1');
            assert.deepEqual(page.errors, []);
        }));
    });

    test('a new build: the visit that finds it plays the kept one and offers it, the next visit starts on it, ' +
         'and an accepted offer takes it at once', async () => {
        const newBuild = async (mark) => {
            await appendFile(join(scratch, 'page-parts', 'rinne-rescue.js'), `\nwindow.rinneBuildMark = '${mark}';\n`);
            await promisify(execFile)('node', [finishPage, sourceDir, served]);
        };
        const offered = (page) => page.locator('#new-build').waitFor({state: 'visible', timeout: 60000});
        const onlyKept = async (page, count) => {
            for (let tries = 0; (await page.evaluate(() => caches.keys())).length !== count; ++tries) {
                assert.ok(tries < 300, 'the old build is still kept after 60 s');
                await page.waitForTimeout(200);
            }
        };
        await withServer(() => visit(keptOnceReady));
        await newBuild('second');
        await withServer(() => visit(async (page) => {
            assert.equal(await buildMark(page), 'first');
            await offered(page);
            assert.equal(await buildMark(page), 'first');
        }));
        await withServer(() => visit(async (page) => {
            assert.equal(await buildMark(page), 'second');
            await onlyKept(page, 1);
        }));
        await newBuild('third');
        await withServer(() => visit(async (page) => {
            assert.equal(await buildMark(page), 'second');
            await offered(page);
            await page.locator('#new-build').click();
            await page.waitForFunction(() => window.rinneBuildMark === 'third', null, {timeout: 30000});
            await waitForScreen(page, 'maintitle');
            await onlyKept(page, 1);
            assert.deepEqual(page.errors, []);
        }));
        assert.equal(await visit(buildMark), 'third');
    });
});
