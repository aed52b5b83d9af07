// Only what a view shows: a visit asks the server (counted there) for the pictures of its own density
// and language alone, the offline worker keeping just those; a language chosen later brings its own
// pictures then, a change of density the other set; offline, a visit plays on from what it kept. And
// the page's pictures are the game's GIFs, pixel for pixel.
import {after, before, describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {cp, mkdtemp, rename, rm} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {chromium} from 'playwright-core';
import {browserOptions, builtPage, clickControl, control, forgetKeptRun, pageDir, serve, waitForScreen,
        warpTo} from './support.mjs';

const assets = new URL('../../assets/pictures', import.meta.url).pathname;
const pictures = builtPage().pictures;

// The files a view shows: every picture at its density, the language's own in place of the original.
function viewFiles(language, density) {
    return new Set(Object.keys(pictures).filter((name) => !name.includes('/')).map((name) => {
        const shown = pictures[`${language}/${name}`] ? `${language}/${name}` : name;
        const file = pictures[shown][density - 1] ?? pictures[shown][0];
        return `/pictures/${shown}${file === pictures[shown][1] ? '@2x' : ''}.${file}`;
    }));
}

const picturesAsked = (server, from = 0) => server.asked.slice(from).map((request) => request.path)
    .filter((path) => path.startsWith('/pictures/'));

let browser;
before(async () => {
    browser = await chromium.launch(browserOptions);
});
after(async () => {
    await browser?.close();
});

// A first visit with the offline worker on, until the game is up and the worker has kept the view.
async function firstVisit(context, server, query = '?seed=3') {
    const page = await context.newPage();
    await forgetKeptRun(page, server);
    page.errors = [];
    page.on('pageerror', (error) => page.errors.push(String(error)));
    await page.goto(server.url + query);
    await waitForScreen(page, 'maintitle');
    await page.waitForFunction(() => window.rinnePicturesKept, null, {timeout: 90000});
    return page;
}

describe('a first visit', () => {
    const views = [
        {name: 'a desktop in Japanese', viewport: {width: 1280, height: 800}, deviceScaleFactor: 1, locale: 'ja-JP',
         language: 'ja', density: 1},
        {name: 'a desktop in English', viewport: {width: 1280, height: 800}, deviceScaleFactor: 1, locale: 'en-US',
         language: 'en', density: 1},
        {name: 'a phone in Japanese', viewport: {width: 390, height: 844}, deviceScaleFactor: 3, locale: 'ja-JP',
         language: 'ja', density: 2, isMobile: true, hasTouch: true},
        {name: 'a phone in English', viewport: {width: 390, height: 844}, deviceScaleFactor: 3, locale: 'en-US',
         language: 'en', density: 2, isMobile: true, hasTouch: true},
    ];
    for (const {name, language, density, ...view} of views) {
        test(`${name} asks for its density's and its language's pictures, each of them, and nothing else`, async () => {
            const server = await serve();
            const context = await browser.newContext(view);
            try {
                const page = await firstVisit(context, server);
                const expected = viewFiles(language, density);
                const asked = picturesAsked(server);
                assert.deepEqual(asked.filter((path) => !expected.has(path)), [],
                                 'pictures of another density or language');
                assert.deepEqual([...expected].filter((path) => !asked.includes(path)), [], 'pictures not kept');
                assert.deepEqual(page.errors, []);
            } finally {
                await context.close();
                await server.close();
            }
        });
    }
});

describe('later', () => {
    test('a language chosen later brings its own pictures then, and offline the page plays on in either',
         async () => {
        let server = await serve();
        const port = server.port;
        const context = await browser.newContext({viewport: {width: 1024, height: 768}, locale: 'ja-JP'});
        try {
            await firstVisit(context, server);
            const before = server.asked.length;
            const english = await firstVisit(context, server, '?lang=en&seed=3');
            const own = [...viewFiles('en', 1)].filter((path) => path.startsWith('/pictures/en/'));
            assert.deepEqual(new Set(picturesAsked(server, before)), new Set(own),
                             'the English pictures, and only those the Japanese visit had not kept');
            await english.close();

            await server.close();
            server = null;
            for (const query of ['?seed=3', '?lang=en&seed=3']) {
                const page = await context.newPage();
                page.errors = [];
                page.on('pageerror', (error) => page.errors.push(String(error)));
                await page.goto(`http://127.0.0.1:${port}/${query}&speed=4`);
                await warpTo(page, 'warpbutton3', 'ninepazzle');
                const tile = control(page, 'ninepazzle', 'puzmove(0)').locator('img');
                await page.waitForFunction((img) => img.complete && img.naturalWidth > 0, await tile.elementHandle());
                assert.ok(!(await page.locator('#notice').isVisible()), `${query}: a picture was not kept`);
                assert.deepEqual(page.errors, []);
                await page.close();
            }
        } finally {
            await context.close();
            await server?.close();
        }
    });

    test('a picture that could not be kept is kept by a later visit, and a view kept whole asks for nothing',
         async () => {
        const dir = await mkdtemp(join(tmpdir(), 'rinne-views-'));
        await cp(pageDir, dir, {recursive: true});
        // One the title does not show: the first visit's page never asks for it itself.
        const missing = [...viewFiles('ja', 1)].find((path) => path.includes('/pictures/gameover'));
        await rename(join(dir, missing), join(dir, missing + '.away'));
        const server = await serve(dir);
        const context = await browser.newContext({viewport: {width: 1024, height: 768}, locale: 'ja-JP'});
        try {
            await (await firstVisit(context, server)).close();
            await rename(join(dir, missing + '.away'), join(dir, missing));
            let before = server.asked.length;
            await (await firstVisit(context, server)).close();
            assert.deepEqual(picturesAsked(server, before), [missing]);
            before = server.asked.length;
            await (await firstVisit(context, server)).close();
            assert.deepEqual(picturesAsked(server, before), []);
        } finally {
            await context.close();
            await server.close();
            await rm(dir, {recursive: true, force: true});
        }
    });

    test('a view that becomes denser (a zoom) shows and asks for the 2x pictures then', async () => {
        const server = await serve();
        const context = await browser.newContext({viewport: {width: 1024, height: 768}, locale: 'ja-JP',
                                                  serviceWorkers: 'block'});
        try {
            const page = await context.newPage();
            await forgetKeptRun(page, server);
            await page.goto(server.url + '?seed=3&speed=4');
            await warpTo(page, 'warpbutton3', 'ninepazzle');
            // Every tile drawn at 1x first: one still on its way would be asked for after the zoom began.
            await control(page, 'ninepazzle', 'puzmove(8)').waitFor();
            await page.waitForFunction(() => [...document.images].every((img) => !img.src || img.complete));
            assert.deepEqual(picturesAsked(server).filter((path) => path.includes('@2x')), []);
            const before = server.asked.length;
            const devtools = await context.newCDPSession(page);
            // Zoomed to 200 %: half the view's CSS pixels, two device pixels each.
            await devtools.send('Emulation.setDeviceMetricsOverride',
                                {width: 512, height: 384, deviceScaleFactor: 2, mobile: false});
            const tile = control(page, 'ninepazzle', 'puzmove(0)').locator('img');
            await page.waitForFunction((img) => /@2x\./.test(img.src) && img.complete && img.naturalWidth > 0,
                                       await tile.elementHandle());
            const asked = picturesAsked(server, before);
            assert.ok(asked.length > 0 && asked.every((path) => path.includes('@2x')), asked.join(' '));
            await clickControl(page, 'ninepazzle', 'puzmove(5)'); // the game goes on
        } finally {
            await context.close();
            await server.close();
        }
    });
});

describe('the pictures', () => {
    test('every picture of the page is its GIF, pixel for pixel, transparency included', () => {
        const pairs = [];
        for (const [name, files] of Object.entries(pictures)) {
            files.forEach((file, dense) => {
                if (file) {
                    const scale = dense ? '@2x' : '';
                    pairs.push([join(assets, `${name}${scale}.gif`), join(pageDir, 'pictures', `${name}${scale}.${file}`)]);
                }
            });
        }
        assert.ok(pairs.length > 100);
        const differing = execFileSync('/usr/bin/python3', ['-c', `
import json, sys
from PIL import Image
for gif, page in json.load(sys.stdin):
    a, b = Image.open(gif), Image.open(page)
    if a.size != b.size or a.convert("RGBA").tobytes() != b.convert("RGBA").tobytes():
        print(page)
`], {input: JSON.stringify(pairs), encoding: 'utf8'});
        assert.equal(differing, '');
    });
});
