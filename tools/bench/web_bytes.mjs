// What a first visit to the page costs, per view, served compressed as a host would (gzip_server.mjs):
//   bytes, files  everything the server sent for the visit: the page, the program, the face, the pictures
//                 shown, and what the offline worker keeps (counted once the game is ready and the server
//                 has been quiet for a while, the worker's keeping done)
//   ready         at 40 kB/s and 40 ms latency: from the address to the first story window, the title's
//                 first button pressed as soon as it shows (on the poster: the press waits for the
//                 program, as a player's does), in the page's own clock (the driver sees it some tenths
//                 of a second later, printed beside); the median of three visits, with the timeline of that
//                 visit: when each file was asked for and when it had come, the first paint, the press,
//                 and when the rest of the face (asked for once the game is ready) had come
// Run by hand: node tools/bench/web_bytes.mjs [PAGE_DIR]   (default build-web/page)
import {createRequire} from 'node:module';
import {browserOptions} from '../../tests/web/support.mjs';
import {serveCompressed} from './gzip_server.mjs';

const {chromium} = createRequire(new URL('../../tests/web/package.json', import.meta.url))('playwright-core');

const pageDir = process.argv[2] ?? new URL('../../build-web/page', import.meta.url).pathname;
const slowLink = {offline: false, latency: 40, downloadThroughput: 40 * 1024, uploadThroughput: 40 * 1024};
const quietMs = 4000;

const phone = {viewport: {width: 390, height: 844}, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
const desktop = {viewport: {width: 1280, height: 800}, deviceScaleFactor: 1};
const views = [
    {name: 'desktop d1 ja', goal: 0.8, ...desktop, locale: 'ja-JP'},
    {name: 'desktop d1 en', ...desktop, locale: 'en-US'},
    {name: 'phone d3 ja', goal: 1.2, ...phone, locale: 'ja-JP'},
    {name: 'phone d3 en', goal: 1.2, ...phone, locale: 'en-US'},
];

async function quiet(server) {
    for (;;) {
        const last = server.sent.at(-1)?.time ?? Date.now();
        const wait = last + quietMs - Date.now();
        if (wait <= 0)
            return;
        await new Promise((resolve) => setTimeout(resolve, wait));
    }
}

// A cold first visit of one view: a new browser, the worker allowed.
async function visit({viewport, deviceScaleFactor, isMobile, hasTouch, locale}, link) {
    const server = await serveCompressed(pageDir);
    const browser = await chromium.launch(browserOptions);
    try {
        const context = await browser.newContext({viewport, deviceScaleFactor, isMobile, hasTouch, locale});
        const page = await context.newPage();
        if (link) {
            const cdp = await context.newCDPSession(page);
            await cdp.send('Network.enable');
            await cdp.send('Network.emulateNetworkConditions', link);
        }
        // The story window's first frame on show, in the page's own clock (from the address): what the
        // driver sees of it comes later, by as long as its next look takes.
        await page.addInitScript(() => {
            const look = () => {
                const story = document.querySelector('.window[data-screen="mesarea1"]');
                if (story && !story.hidden && story.offsetParent)
                    window.storyWindowMs = performance.now();
                else
                    requestAnimationFrame(look);
            };
            requestAnimationFrame(look);
        });
        const started = Date.now();
        await page.goto(server.url, {waitUntil: 'commit'});
        const first = page.locator('.window[data-screen="maintitle"]:not([hidden]) [data-control="Command1"]');
        await first.waitFor({state: 'visible', timeout: 120000});
        const box = await first.boundingBox();
        await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
        const pressed = Date.now() - started;
        await page.locator('.window[data-screen="mesarea1"]').waitFor({state: 'visible', timeout: 240000});
        const ready = Date.now() - started;
        const sentByReady = server.sent.reduce((sum, s) => sum + s.bytes, 0);
        // On the slow link, until the game's face has come whole: a later screen that shows the rest of it
        // waits for it.
        if (link)
            await page.waitForFunction(() => [...document.fonts].every((face) => face.status === 'loaded'), null,
                                       {timeout: 60000});
        // Times in the page's own clock, from its navigation's start (a few ms after `started`).
        const timeline = await page.evaluate(() => ({
            files: performance.getEntriesByType('resource').map((entry) => ({
                name: new URL(entry.name).pathname, asked: entry.startTime, came: entry.responseEnd})),
            index: performance.getEntriesByType('navigation')[0]?.responseEnd,
            paint: performance.getEntriesByName('first-contentful-paint')[0]?.startTime,
            programWindow: window.rinneFirstWindowMs,
            storyWindow: window.storyWindowMs,
        }));
        if (!link)
            await quiet(server);
        const files = new Set(server.sent.map((s) => s.path));
        return {ready, pressed, timeline, sentByReady, bytes: server.sent.reduce((sum, s) => sum + s.bytes, 0), files: files.size,
                requests: server.sent.length, pictures: [...files].filter((p) => p.includes('/pictures/')).length};
    } finally {
        await browser.close();
        server.close();
    }
}

const kb = (bytes) => (bytes / 1000).toFixed(0) + ' kB';
const results = [];
for (const view of views) {
    const measured = await visit(view);
    results.push({view: view.name, ...measured});
    const goal = view.goal ? ` (goal <= ${view.goal} MB)` : '';
    console.log(`${view.name}: ${kb(measured.bytes)} in ${measured.files} files (${measured.pictures} pictures, ` +
                `${measured.requests} responses)${goal}`);
}
const slowVisits = [];
for (let i = 0; i < 3; ++i)
    slowVisits.push(await visit(views[0], slowLink));
const slow = slowVisits.toSorted((a, b) => a.timeline.storyWindow - b.timeline.storyWindow)[1];
const s = (ms) => (ms / 1000).toFixed(2) + ' s';
const inPage = (visit) => (visit.timeline.storyWindow / 1000).toFixed(1);
console.log(`slow link (40 kB/s, 40 ms), desktop d1 ja: the first story window ${inPage(slow)} s after the address ` +
            `(median of ${slowVisits.map(inPage).join(', ')}; seen by the driver ` +
            `${slowVisits.map((v) => (v.ready / 1000).toFixed(1)).join(', ')}), ${kb(slow.sentByReady)} sent by then`);
const {timeline} = slow;
console.log(`  index.html came ${s(timeline.index)}; the first paint ${s(timeline.paint)}; the title pressed ` +
            `${s(slow.pressed)} (the driver's clock); the program's first window ${s(timeline.programWindow)}; ` +
            `the story window ${s(timeline.storyWindow)}`);
for (const file of timeline.files.filter((f) => f.asked < timeline.storyWindow || /\/fonts\//.test(f.name))
    .sort((a, b) => a.asked - b.asked))
    console.log(`  ${s(file.asked)} -> ${s(file.came)}  ${file.name}`);
console.log('result ' + results.map((r) => `${r.view.replaceAll(' ', '_')}_kb=${(r.bytes / 1000).toFixed(0)}`).join(' ') +
            ` slow_ready_s=${inPage(slow)}`);
