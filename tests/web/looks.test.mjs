// The page beside the desktop: screens at a fixed seed and moment, shot in the page and compared pixel
// by pixel with the Qt host's shots of the same moment (rinne-screenshots, run by the suite beforehand
// into RINNE_QT_SHOTS): four screens at their start, and every game after a few moves, played by the
// same clicks (moments.json, which the Qt host's shots follow too). Same pictures and the same face, so
// what differs is small: the push buttons' drawing, and glyph edges where Chromium and Qt rasterise the
// face slightly differently. At every moment no picture on show may be a broken one.
import {before, describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {readFile, writeFile, mkdir} from 'node:fs/promises';
import {join} from 'node:path';
import {clickControl, control, japaneseBrowser, open, openApart, toWarpZone, useBrowser, waitForScreen, warpTo,
        windowOf} from './support.mjs';

const qtShots = process.env.RINNE_QT_SHOTS ?? '/tmp/qtshots';
const diffDir = process.env.RINNE_SHOT_DIFFS ?? '/tmp/web-shot-diffs';
// The Qt shots' seed and speed (tools/screenshots).
const query = '?seed=13&speed=10';

// The share of pixels each shot may differ by: glyph edges and the buttons' drawing, no more.
const shots = [
    {screen: 'maintitle', file: 'title-screen.png', warp: null, wait: 'nothing', limit: 0.01},
    {screen: 'mesarea1', file: 'screen-mesarea1.png', warp: 'warpbutton1', wait: 'typed', limit: 0.01},
    {screen: 'ninepazzle', file: 'screen-ninepazzle.png', warp: 'warpbutton3', wait: 'card', limit: 0.01},
    {screen: 'manasugo', file: 'screen-manasugo.png', warp: 'warpbutton8', wait: 'card', limit: 0.01},
];

const run = useBrowser();
before(() => mkdir(diffDir, {recursive: true}));

async function reach(page, shot) {
    // The program's own title, not the poster it takes over (which may be waiting for its face yet).
    await page.waitForFunction(() => window.rinne?.module);
    await waitForScreen(page, 'maintitle');
    if (shot.warp)
        await warpTo(page, shot.warp, shot.screen);
    if (shot.wait === 'typed')
        await page.waitForFunction((screen) => [...document.querySelectorAll(
            `.window[data-screen="${screen}"] .button`)].some((b) => !b.hidden), shot.screen, {timeout: 20000});
    if (shot.wait === 'card') // the title card over the whole window goes
        await page.waitForFunction((screen) => ![...document.querySelectorAll(
            `.window[data-screen="${screen}"] .image:not([hidden]) img:not([hidden])`)].some(
            (img) => img.width >= img.closest('.client').offsetWidth), shot.screen, {timeout: 20000});
}

// Compared in the page itself (no image library needed): the share of pixels whose colour differs by
// more than a faint edge, and a picture of where they are.
async function compare(page, ours, theirs, masks = []) {
    return page.evaluate(async ([a, b, masks]) => {
        const load = (data) => new Promise((resolve) => {
            const img = new Image();
            img.onload = () => resolve(img);
            img.src = 'data:image/png;base64,' + data;
        });
        const [x, y] = await Promise.all([load(a), load(b)]);
        const w = Math.min(x.width, y.width), h = Math.min(x.height, y.height);
        const pixels = (img) => {
            const c = document.createElement('canvas');
            c.width = w;
            c.height = h;
            const g = c.getContext('2d');
            g.drawImage(img, 0, 0);
            return g.getImageData(0, 0, w, h);
        };
        const p = pixels(x), q = pixels(y);
        const out = new ImageData(w, h);
        const masked = (i) => {
            const px = (i / 4) % w, py = Math.floor(i / 4 / w);
            return masks.some((m) => px >= m.x && px < m.x + m.width && py >= m.y && py < m.y + m.height);
        };
        let differing = 0;
        for (let i = 0; i < p.data.length; i += 4) {
            const d = Math.max(Math.abs(p.data[i] - q.data[i]), Math.abs(p.data[i + 1] - q.data[i + 1]),
                               Math.abs(p.data[i + 2] - q.data[i + 2]));
            const off = d > 64 && !masked(i);
            differing += off;
            out.data[i] = off ? 255 : p.data[i] / 3;
            out.data[i + 1] = off ? 0 : p.data[i + 1] / 3;
            out.data[i + 2] = off ? 0 : p.data[i + 2] / 3;
            out.data[i + 3] = 255;
        }
        const c = document.createElement('canvas');
        c.width = w;
        c.height = h;
        c.getContext('2d').putImageData(out, 0, 0);
        return {sizes: [x.width, x.height, y.width, y.height], share: differing / (w * h),
                diff: c.toDataURL('image/png').split(',')[1]};
    }, [ours.toString('base64'), theirs.toString('base64'), masks]);
}

// Pictures on show that have none, or none that loaded: what a player sees as a broken-picture icon.
// Read once every picture on show has arrived or failed: one still on its way is neither.
async function brokenPictures(page) {
    await page.waitForFunction(() => [...document.querySelectorAll('.window:not([hidden]) .image img')]
        .every((img) => img.complete));
    return page.$$eval('.window:not([hidden]) .image img', (images) => images
        .filter((img) => img.checkVisibility() && !(img.getAttribute('src') && img.complete && img.naturalWidth > 0))
        .map((img) => img.closest('[data-control]').dataset.control));
}

// The page's shot of a screen, compared with the Qt host's `file`; the diff and the page's shot are kept.
async function compareWithDesktop(page, screen, file, limit, masks = []) {
    const ours = await windowOf(page, screen).locator('.client').screenshot();
    const theirs = await readFile(join(qtShots, file));
    const result = await compare(page, ours, theirs, masks);
    const stem = file.replace(/\.png$/, '');
    await writeFile(join(diffDir, `${stem}-page.png`), ours);
    await writeFile(join(diffDir, `${stem}-diff.png`), Buffer.from(result.diff, 'base64'));
    console.log(`# ${stem}: ${(result.share * 100).toFixed(2)} % of pixels differ (page ${result.sizes[0]}x${
        result.sizes[1]}, Qt ${result.sizes[2]}x${result.sizes[3]})`);
    assert.deepEqual(result.sizes.slice(0, 2), result.sizes.slice(2), 'the client areas have the same size');
    assert.ok(result.share < limit, `${(result.share * 100).toFixed(2)} % of the pixels differ`);
}

// One after another: beside other pages on a loaded machine the story's first page was not typed out
// within its 20 s.
describe('the page looks as the desktop does', () => {
    for (const shot of shots) {
        test(`${shot.screen} differs from the Qt host's shot in under ${shot.limit * 100} % of its pixels`, async () => {
            const page = await openApart(run, query);
            await reach(page, shot);
            await compareWithDesktop(page, shot.screen, shot.file, shot.limit);
            assert.deepEqual(await brokenPictures(page), []);
            await page.close();
        });
    }
});

// One step of a moment as the page plays it: a click once its control shows (a button once enabled), or
// a wait until a control is shown or hidden, a label reads a caption, or a picture control shows a
// picture ('' for none). Boxes are closed as soon as they open, as the Qt host's shots close them.
async function play(page, screen, step) {
    const name = step.click ?? step.wait;
    const holds = () => page.evaluate(([screen, name, step]) => {
        const box = document.querySelector('.box .ok');
        if (box) {
            box.click(); // and the game goes on from the box before anything counts
            return false;
        }
        const e = document.querySelector(`.window[data-screen="${screen}"] [data-control="${name}"]`);
        if (step.click)
            return !e.hidden && !e.classList.contains('disabled');
        if ('caption' in step)
            return e.textContent === step.caption;
        if ('picture' in step)
            return (e.querySelector('img').dataset.picture ?? '') === step.picture;
        return !e.hidden === step.shown;
    }, [screen, name, step]);
    for (const end = Date.now() + 20000; !(await holds());) {
        if (Date.now() > end)
            throw new Error(`on ${screen}, ${JSON.stringify(step)} never came`);
        await page.waitForTimeout(20);
    }
    if (step.click) {
        await clickControl(page, screen, name);
        await page.waitForFunction(() => window.rinne.page.inputs.length === 0); // the game has taken it
    }
}

// Where the masked controls lie in the client area.
function maskedRects(page, screen, names) {
    return page.evaluate(([screen, names]) => names.map((name) => {
        const e = document.querySelector(`.window[data-screen="${screen}"] [data-control="${name}"]`);
        return {x: e.offsetLeft, y: e.offsetTop, width: e.offsetWidth, height: e.offsetHeight};
    }), [screen, names]);
}

// Each moment in a page and a browser context of its own, two side by side: a moment's steps wait on
// the game's timers, which a loaded machine holds back.
describe('every game after a few moves looks as the desktop\'s does', {concurrency: 2}, () => {
    const {moments} = JSON.parse(readFileSync(new URL('./moments.json', import.meta.url), 'utf8'));
    for (const moment of moments) {
        test(`${moment.screen}: ${moment.steps.filter((step) => step.click).length} clicks, then the same as the Qt host's shot, and no broken pictures`,
             async () => {
            const page = await openApart(run, `?seed=13&speed=${moment.speed ?? 10}`);
            await warpTo(page, moment.warp, moment.screen);
            for (const step of moment.steps)
                await play(page, moment.screen, step);
            assert.deepEqual(await brokenPictures(page), []);
            await compareWithDesktop(page, moment.screen, moment.file, 0.01,
                                     await maskedRects(page, moment.screen, moment.mask));
            assert.deepEqual(page.errors, []);
            await page.close();
        });
    }
});

describe('screens other than the desktop\'s', {concurrency: true}, () => {
    test('a view smaller than the window scales it down to fit, and clicks land where they show', async () => {
        const small = await run.browser.newContext({...japaneseBrowser, viewport: {width: 420, height: 330}});
        const page = await open(small, run.server, '?seed=3&speed=4');
        await toWarpZone(page);
        const frame = await windowOf(page, 'warpzone').boundingBox();
        assert.ok(frame.x >= 0 && frame.y >= 0 && frame.x + frame.width <= 420 && frame.y + frame.height <= 330,
                  `the window lies at ${JSON.stringify(frame)}`);
        assert.ok(frame.width < 537, 'the window is shown smaller than its design width');
        // The last warp button of the grid, where it shows on the scaled window.
        await clickControl(page, 'warpzone', 'warpbutton16');
        await waitForScreen(page, 'mesareaepi2');
        await small.close();
    });

    test('a screen of two device pixels a pixel shows the 2x pictures at the same size', async () => {
        const dense = await run.browser.newContext({...japaneseBrowser, viewport: {width: 1024, height: 768},
                                                   deviceScaleFactor: 2});
        const page = await open(dense, run.server, '?seed=13&speed=10');
        await warpTo(page, 'warpbutton3', 'ninepazzle');
        const tile = control(page, 'ninepazzle', 'puzmove(0)').locator('img');
        await page.waitForFunction((img) => img.complete && img.naturalWidth > 0, await tile.elementHandle());
        const shown = await tile.evaluate((img) => ({src: img.currentSrc, natural: img.naturalWidth, width: img.width}));
        assert.match(shown.src, /sozai_puznum_\d@2x\.\w+\.webp$/);
        // A 2x picture counts half its pixels in each direction: the same size as the 1x one.
        assert.equal(shown.natural, shown.width);
        await dense.close();
    });
});
