// The game's face in two parts (tools/fonts/split_face.py): the program waits for the early part alone,
// which holds everything the title and the story's first page show in either language; the rest is asked
// for only once the game is ready; and the parts draw every character to the pixels the whole face draws
// it to, on screens whose text comes from both.
import {describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {readFile, writeFile} from 'node:fs/promises';
import {join} from 'node:path';
import {intoTheStory, newPageApart, pageDir, toWarpZone, useBrowser, waitForScreen, warpTo,
        windowOf} from './support.mjs';

const run = useBrowser();
const restOfFace = /\/fonts\/rinne-gothic-rest\.\w+\.woff2$/;
// The face the page's build cut its parts from, beside the page folder.
const wholeFace = join(pageDir, '..', 'page-parts', 'fonts', 'rinne-gothic.woff2');

// The early part's range, as the build wrote it into index.html.
const earlyRange = /url\('fonts\/rinne-gothic-early\.\w+\.woff2'\) format\('woff2'\);\s*unicode-range: ([^;]*);/
    .exec(await readFile(join(pageDir, 'index.html'), 'utf8'))[1].split(', ')
    .map((range) => range.slice(2).split('-').map((point) => parseInt(point, 16)));
const inEarlyPart = (character) => earlyRange.some(([first, last = first]) =>
    character.codePointAt(0) >= first && character.codePointAt(0) <= last);

// Whether every character a window shows, or is still to type, can be drawn with the parts of the face
// the page has: none is waiting for one on its way.
function drawnWithFacesHere(page, screen) {
    return page.evaluate((screen) => {
        const frame = document.querySelector(`.window[data-screen="${screen}"]`);
        const toCome = [...frame.querySelectorAll('[data-to-come]')].map((label) => label.dataset.toCome);
        return document.fonts.check('12px "Rinne Gothic"', frame.textContent + toCome.join(''));
    }, screen);
}

// The story window typed to the end of its page: its page button, or the one leading on, shows.
async function pageTyped(page, screen) {
    await page.waitForFunction((screen) => document.querySelector(
        `.window[data-screen="${screen}"] :is([data-control="Command1"], [data-control="Command2"]):not([hidden])`),
                                screen, {timeout: 20000});
}

describe('the face in two parts', {concurrency: true}, () => {
    for (const language of ['ja', 'en']) {
        test(`in ${language}, the title and the story's first page need only the early part, and the rest ` +
             'is asked for once the game is ready', async () => {
            const page = await newPageApart(run);
            let askedOnceReady, release;
            const asked = new Promise((resolve) => (askedOnceReady = resolve));
            const released = new Promise((resolve) => (release = resolve));
            await page.route(restOfFace, async (route) => {
                askedOnceReady(await page.evaluate(() => !!window.rinne?.module));
                await released;
                await route.continue().catch(() => {}); // the page may be gone by then
            });
            await page.goto(run.server.url + `?seed=3&speed=10&lang=${language}`);
            await page.waitForFunction(() => window.rinne?.module);
            await waitForScreen(page, 'maintitle');
            assert.ok(await drawnWithFacesHere(page, 'maintitle'), 'the title waits for the rest');
            await intoTheStory(page);
            await pageTyped(page, 'mesarea1');
            assert.ok(await drawnWithFacesHere(page, 'mesarea1'), 'the first page waits for the rest');
            assert.equal(await asked, true, 'the rest was asked for before the game was ready');
            release();
            await page.waitForFunction(() => [...document.fonts].every((face) => face.status === 'loaded'));
            await page.close();
        });
    }

    // Against a page whose parts are one face again, the whole one with no range: the same pixels.
    const screens = [
        {screen: 'warpzone', reach: toWarpZone},
        {screen: 'mesarea2', reach: (page) => warpTo(page, 'warpbutton2', 'mesarea2').then(() => pageTyped(page, 'mesarea2'))},
    ];
    for (const {screen, reach} of screens) {
        test(`${screen}, its text from both parts, draws to the pixels of the whole face`, async () => {
            const shoot = async (page) => {
                await page.goto(run.server.url + '?seed=3&speed=10');
                await reach(page);
                await page.evaluate(() => document.fonts.ready);
                return windowOf(page, screen).screenshot();
            };
            const split = await newPageApart(run);
            const whole = await newPageApart(run);
            await wholeFaceOnly(whole);
            const shots = {split: await shoot(split), whole: await shoot(whole)};
            const shown = [...await windowOf(split, screen).textContent()];
            assert.ok(shown.some(inEarlyPart) && !shown.every(inEarlyPart), 'the text is not from both parts');
            if (!shots.split.equals(shots.whole)) {
                await writeFile(`/tmp/faces-${screen}-split.png`, shots.split);
                await writeFile(`/tmp/faces-${screen}-whole.png`, shots.whole);
                assert.fail(`${screen} differs: /tmp/faces-${screen}-split.png, /tmp/faces-${screen}-whole.png`);
            }
            await split.close();
            await whole.close();
        });
    }
});

// The page with the game's face whole, as one face with no range, in place of its two parts.
async function wholeFaceOnly(page) {
    const face = await readFile(wholeFace);
    await page.route(/\/fonts\/rinne-gothic-whole\.woff2$/, (route) => route.fulfill({body: face,
                                                                                        contentType: 'font/woff2'}));
    await page.route((url) => url.pathname === '/', async (route) => {
        const response = await route.fetch();
        const parts = /@font-face \{\s*font-family: 'Rinne Gothic';[^}]*\}\s*@font-face \{\s*font-family: 'Rinne Gothic';[^}]*\}/;
        const index = await response.text();
        assert.match(index, parts);
        await route.fulfill({response, body: index.replace(parts, `@font-face {
    font-family: 'Rinne Gothic';
    src: url('fonts/rinne-gothic-whole.woff2') format('woff2');
    font-display: block;
}`)});
    });
}
