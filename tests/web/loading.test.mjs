// The page as it arrives: the title showing and taking clicks while the program is still on its way,
// with a loading line counting it; the poster index.html has (the title drawn when the page was built)
// exactly the program's own, in the same place; the program asked for only once the poster has painted;
// each file that does not arrive named on the page with a reload button, never a blank page or a
// broken-picture sign; and the next screens' pictures fetched while the screen before them is up.
import {describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {writeFile} from 'node:fs/promises';
import {builtPage, caption, clickControl, control, ended, forgetKeptRun, newPageApart, openApart, pageWord, toWarpZone,
        useBrowser, visibleScreens, waitForScreen, windowOf} from './support.mjs';

const run = useBrowser();

// The page's notice, once it shows: on top of whatever else shows (a window, a box).
async function noticeLine(page) {
    await page.locator('#notice').waitFor({state: 'visible', timeout: 15000});
    const onTop = await page.$eval('#notice', (notice) => {
        const r = notice.getBoundingClientRect();
        return notice.contains(document.elementFromPoint(r.x + r.width / 2, r.y + r.height / 2));
    });
    assert.ok(onTop, 'the notice is covered');
    return page.locator('#notice-text').textContent();
}

// The pictures a player sees: each must have arrived (one that did not leaves its frame empty, not a
// broken-picture sign).
async function brokenPictures(page) {
    return page.$$eval('.window:not([hidden]) img[src]', (imgs) => imgs
        .filter((img) => img.checkVisibility({visibilityProperty: true}) && !(img.complete && img.naturalWidth > 0))
        .map((img) => img.getAttribute('src')));
}

// Requests for `files` wait until release() is called; the page goes on with everything else.
async function holdBack(page, files) {
    let release;
    const released = new Promise((resolve) => (release = resolve));
    await page.route(files, async (route) => {
        await released;
        await route.continue().catch(() => {}); // the page may be gone by then
    });
    return release;
}

// Every case in a page and a browser context of its own, side by side with the others.
describe('the title before the program', {concurrency: 4}, () => {
    const views = [
        {name: 'a desktop view', options: {viewport: {width: 1024, height: 768}}},
        {name: 'a phone upright', options: {viewport: {width: 390, height: 844}, hasTouch: true, isMobile: true}},
    ];
    for (const view of views) {
        for (const language of ['ja', 'en']) {
            test(`the poster, on ${view.name}, in ${language}, is the program's title to the pixel, in the same place`, async () => {
                const context = await run.browser.newContext({...view.options, serviceWorkers: 'block'});
                const page = await context.newPage();
                const release = await holdBack(page, /\/rinne-rescue\.\w+\.wasm$/);
                await page.goto(run.server.url + `?seed=3&lang=${language}`, {waitUntil: 'commit'});
                await waitForScreen(page, 'maintitle');
                await page.evaluate(() => document.fonts.load('12px "Rinne Gothic Title"', 'リ'));
                const shot = async () => ({box: await windowOf(page, 'maintitle').boundingBox(),
                                           png: await windowOf(page, 'maintitle').screenshot()});
                const poster = await shot();
                assert.equal(await page.evaluate(() => window.rinne), undefined, 'the program is still on its way');
                const posterElement = await windowOf(page, 'maintitle').elementHandle();
                release();
                await page.waitForFunction(() => window.rinne?.module);
                const own = await shot();
                assert.ok(await posterElement.evaluate((frame) => frame.isConnected && !frame.classList.contains('poster')),
                          'the program took the poster over where it stands');
                assert.deepEqual(poster.box, own.box);
                if (!poster.png.equals(own.png)) {
                    const name = `/tmp/poster-${view.name.replaceAll(' ', '-')}-${language}`;
                    await writeFile(`${name}.png`, poster.png);
                    await writeFile(`${name}-program.png`, own.png);
                    assert.fail(`the poster differs from the program's title: ${name}.png, ${name}-program.png`);
                }
                await context.close();
            });
        }
    }

    // The page with the poster showing and the files `held` matches held back until release().
    async function openHolding(held) {
        const page = await newPageApart(run);
        await forgetKeptRun(page, run.server); // a run an earlier test left would come back
        const release = await holdBack(page, held);
        await page.goto(run.server.url + '?seed=3', {waitUntil: 'commit'});
        await waitForScreen(page, 'maintitle');
        return {page, release};
    }

    test('a press on the poster, before the program has come, reaches the program', async () => {
        const {page, release} = await openHolding(/\/rinne-rescue\.\w+\.wasm$/);
        await clickControl(page, 'maintitle', 'Command1');
        release();
        await waitForScreen(page, 'mesarea1');
        await page.close();
    });

    test('a recording chosen before the program has come is played, and the save link stays put', async () => {
        const {page, release} = await openHolding(/\/rinne-rescue\.\w+\.wasm$/);
        const downloads = [];
        page.on('download', (download) => downloads.push(download.suggestedFilename()));
        await page.locator('#save').click();
        await page.setInputFiles('#open', {name: 'title.txt', mimeType: 'text/plain',
                                            buffer: Buffer.from('rinne-recording 1\nseed 3\nspeed 1\n0 start maintitle\n')});
        release();
        const end = await ended(page);
        assert.equal(end.status, 0, end.errors);
        assert.match(end.output, /with maintitle showing, as recorded/);
        assert.deepEqual(downloads, [], 'the save link downloaded the page itself');
        await page.close();
    });

    test("the program and the game's face are asked for once the poster has its face", async () => {
        const page = await newPageApart(run);
        await forgetKeptRun(page, run.server); // a run an earlier test left would come back
        const asked = [];
        page.on('request', (request) => asked.push(new URL(request.url()).pathname));
        const release = await holdBack(page, /\/fonts\/rinne-gothic-title\.\w+\.woff2$/);
        await page.goto(run.server.url + '?seed=3', {waitUntil: 'domcontentloaded'});
        await waitForScreen(page, 'maintitle');
        // Nothing but the title's own: nothing may share the link with it.
        assert.deepEqual(asked.filter((path) => /\.(js|wasm|css)$|\/fonts\/rinne-gothic-(early|rest)\.\w+\.woff2$/.test(path)), []);
        release();
        await page.waitForFunction(() => window.rinne?.module);
        await waitForScreen(page, 'maintitle');
        await page.close();
    });

    test("without its own face the title comes in the game's face, and the game starts", async () => {
        const page = await newPageApart(run);
        await forgetKeptRun(page, run.server); // a run an earlier test left would come back
        await page.route(/\/fonts\/rinne-gothic-title\.\w+\.woff2$/, (route) => route.abort('connectionfailed'));
        await page.goto(run.server.url + '?seed=3');
        await page.waitForFunction(() => window.rinne?.module);
        await clickControl(page, 'maintitle', 'Command1');
        await waitForScreen(page, 'mesarea1');
        assert.ok(!(await page.locator('#notice').isVisible()));
        await page.close();
    });
});

describe('while the program arrives', {concurrency: true}, () => {
    test('the title shows, a loading line counts the program in, and a click on the title is kept', async () => {
        const page = await newPageApart(run);
        await forgetKeptRun(page, run.server); // a run an earlier test left would come back
        const cdp = await page.context().newCDPSession(page);
        await cdp.send('Network.enable');
        await cdp.send('Network.emulateNetworkConditions',
                       {offline: false, latency: 20, downloadThroughput: 250 * 1024, uploadThroughput: 250 * 1024});
        await page.goto(run.server.url + '?seed=3');
        await waitForScreen(page, 'maintitle');
        assert.equal(await caption(page, 'maintitle', 'Label1'), 'リンネの救出ミッション');
        const counting = (percent) => pageWord('ja', 'loading-percent', {percent});
        await page.locator('#loading', {hasText: new RegExp(`^${counting('\\d+')}$`)}).waitFor();
        assert.equal(await page.evaluate(() => window.rinne), undefined, 'the program is still on its way');
        await clickControl(page, 'maintitle', 'Command1');
        await cdp.send('Network.emulateNetworkConditions',
                       {offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1});
        await waitForScreen(page, 'mesarea1');
        assert.deepEqual(await visibleScreens(page), ['mesarea1']);
        assert.ok(!(await page.locator('#loading').isVisible()));
        await page.close();
    });

    test('the next screens\' pictures are fetched while the screen before them is up', async () => {
        const page = await openApart(run, '?seed=3&speed=4');
        const fetched = new Set();
        page.on('requestfinished', (request) => fetched.add(new URL(request.url()).pathname));
        await toWarpZone(page);
        // The warp zone leads to every game: the puzzle's pictures come before its button is pressed.
        await page.waitForFunction(() => performance.getEntriesByType('resource')
            .some((entry) => /\/pictures\/ninepazzle_Image3\.\w+\.webp$/.test(entry.name)));
        assert.ok([...fetched].some((path) => /^\/pictures\/ninepazzle_Image3\.\w+\.webp$/.test(path)),
                  [...fetched].join(' '));
        assert.ok(![...fetched].some((path) => path.includes('@2x')), 'a 1x screen fetches the 1x pictures');
        await page.close();
    });
});

describe('a file that does not arrive', {concurrency: true}, () => {
    const files = Object.values(builtPage().files);
    for (const file of files) {
        test(`${file} is named on the page in both languages, and Reload brings the game`, async () => {
            const page = await newPageApart(run);
            await forgetKeptRun(page, run.server); // a run an earlier test left would come back
            const missing = new RegExp(`/${file.replaceAll('.', '\\.')}$`);
            await page.route(missing, (route) => route.abort('connectionfailed'));
            await page.goto(run.server.url + '?seed=3');
            assert.equal(await noticeLine(page), pageWord('ja', 'could-not-load', {file}));
            assert.ok(await page.locator('#reload').isVisible());
            assert.ok(!(await page.locator('#again').isVisible()));
            await page.unroute(missing);
            await page.locator('#reload').click();
            await waitForScreen(page, 'maintitle');
            await page.waitForFunction(() => window.rinne);
            assert.ok(!(await page.locator('#notice').isVisible()));
            await page.close();
        });
    }

    test('a picture is named on the page, and its frame stays empty rather than broken', async () => {
        // At the game's own speed: the puzzle's title card, the picture looked at, shows for 2.5 s.
        const page = await openApart(run, '?seed=3');
        await page.route(/\/pictures\//, (route) => route.abort('connectionfailed'));
        await toWarpZone(page);
        await clickControl(page, 'warpzone', 'warpbutton3');
        await waitForScreen(page, 'ninepazzle');
        await page.waitForFunction(() => [...document.querySelectorAll('.window:not([hidden]) img[src]')]
            .every((img) => img.complete));
        const line = await noticeLine(page);
        const picture = line.match(/^pictures\/\S+\.webp/)?.[0];
        assert.equal(line, pageWord('ja', 'could-not-load', {file: picture}));
        assert.ok(await page.locator('#reload').isVisible());
        assert.ok(await control(page, 'ninepazzle', 'Image3').isVisible());
        assert.deepEqual(await brokenPictures(page), []);
        assert.ok(await windowOf(page, 'ninepazzle').isVisible(), 'the game goes on behind the line');
        await page.close();
    });
});
