// The page installed and offline: its manifest names the game and its icons; once opened, the game
// starts and plays with the server gone (the browser started again on the same profile, its own cache
// emptied and off); and a new build is what the next visit gets, then what plays offline.
import {after, before, describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {execFile} from 'node:child_process';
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
        page.errors = [];
        page.on('pageerror', (error) => page.errors.push(String(error)));
        await page.goto(`http://127.0.0.1:${port}/?seed=3&speed=4`);
        return await play(page);
    } finally {
        await context.close();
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

// What the page keeps: the names of its caches, once its worker has kept every file.
async function keptOnceReady(page) {
    await waitForScreen(page, 'maintitle');
    await page.evaluate(() => Promise.race([navigator.serviceWorker.ready, new Promise((resolve, reject) => {
        setTimeout(() => reject(new Error('no offline worker is ready after 60 s')), 60000);
    })]));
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
            await solvePuzzle(page);
            assert.deepEqual(await puzzleBoard(page), [1, 2, 3, 4, 5, 6, 7, 8, 9]);
            await clickControl(page, 'ninepazzle', 'Command1');
            await waitForScreen(page, 'mesarea3');
            assert.ok(!(await page.locator('#notice').isVisible()));
            assert.deepEqual(page.errors, []);
        });
    });

    test('a new build is what the next visit gets, and then what plays without the server', async () => {
        const [old] = await withServer(() => visit(keptOnceReady));
        await appendFile(join(served, 'rinne-rescue.js'), "\nwindow.rinneBuildMark = 'second';\n");
        await promisify(execFile)('node', [finishPage, sourceDir, served]);
        await withServer(() => visit(async (page) => {
            assert.equal(await buildMark(page), 'second');
            // By the end of the visit the new build is kept, and the old one no longer.
            let kept = [old];
            for (let tries = 0; kept.length !== 1 || kept[0] === old; ++tries) {
                assert.ok(tries < 300, `still kept after 60 s: ${kept}`);
                await page.waitForTimeout(200);
                kept = await page.evaluate(() => caches.keys());
            }
        }));
        assert.equal(await visit(buildMark), 'second');
    });
});
