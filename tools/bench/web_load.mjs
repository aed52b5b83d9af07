// How the web page arrives, against a bare page showing the same title (the same face, plain HTML, no
// script), both served compressed as a host would, in headless Chromium, cold (a new browser each load):
//   paint       navigation start to the title painted (its heading, as largest contentful paint),
//               median of N loads each, game page and bare page taking turns
//   bytes       what the browser had received when the title painted (compressed, headers included)
//   slow link   at 40 kB/s: the first words on the screen, the title painted, the game ready to play
// Run by hand: node tools/bench/web_load.mjs [PAGE_DIR] [LOADS]   (default build-web/page, 7); the bare
// page's title is the one recorded in build-web/page (RINNE_TITLE_FROM=DIR for another build's).
import {mkdtemp, rm} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {createRequire} from 'node:module';
import {browserOptions, japaneseBrowser} from '../../tests/web/support.mjs';
import {writeBarePage} from './bare_page.mjs';
import {serveCompressed} from './gzip_server.mjs';

const {chromium} = createRequire(new URL('../../tests/web/package.json', import.meta.url))('playwright-core');

const pageDir = process.argv[2] ?? new URL('../../build-web/page', import.meta.url).pathname;
const loads = Number(process.argv[3] ?? 7);
const slowLink = {offline: false, latency: 40, downloadThroughput: 40 * 1024, uploadThroughput: 40 * 1024};

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// One cold load: the title's paint time, what had arrived by then, and on a slow link the first words
// and the moment the program's own title is up.
async function load(url, link) {
    const browser = await chromium.launch(browserOptions);
    try {
        const context = await browser.newContext({...japaneseBrowser, viewport: {width: 1024, height: 768},
                                                   serviceWorkers: 'block'});
        const page = await context.newPage();
        const cdp = await context.newCDPSession(page);
        await cdp.send('Network.enable');
        if (link)
            await cdp.send('Network.emulateNetworkConditions', link);
        // Every piece of every response as it arrived, on the browser's clock (the rest of a response
        // that its pieces do not show is counted when it finishes), put on the page's clock by the
        // wall time the page was asked for at.
        const arrivals = [], counted = new Map();
        let asked = null;
        cdp.on('Network.requestWillBeSent', (event) => (asked ??= event));
        cdp.on('Network.dataReceived', (event) => {
            arrivals.push({time: event.timestamp, bytes: event.encodedDataLength});
            counted.set(event.requestId, (counted.get(event.requestId) ?? 0) + event.encodedDataLength);
        });
        cdp.on('Network.loadingFinished', (event) => arrivals.push(
            {time: event.timestamp, bytes: Math.max(0, event.encodedDataLength - (counted.get(event.requestId) ?? 0))}));
        await page.addInitScript(() => {
            window.rinneLoad = {};
            new PerformanceObserver((list) => {
                for (const entry of list.getEntries()) {
                    // The heading; gone already (null) when the program's own title took over.
                    if (entry.element && !/リンネの救出/.test(entry.element.textContent))
                        continue;
                    window.rinneLoad.title ??= entry.startTime;
                }
            }).observe({type: 'largest-contentful-paint', buffered: true});
            new PerformanceObserver((list) => {
                for (const entry of list.getEntries()) {
                    if (entry.name === 'first-contentful-paint')
                        window.rinneLoad.firstWords = entry.startTime;
                }
            }).observe({type: 'paint', buffered: true});
        });
        await page.goto(url, {waitUntil: 'commit'});
        await page.waitForFunction(() => window.rinneLoad?.title !== undefined, null, {timeout: 120000});
        if (url.includes('?seed'))
            await page.waitForFunction(() => window.rinneFirstWindowMs, null, {timeout: 120000});
        const measured = await page.evaluate(() => ({
            ...window.rinneLoad, ready: window.rinneFirstWindowMs, origin: performance.timeOrigin,
            files: performance.getEntriesByType('navigation').concat(performance.getEntriesByType('resource'))
                .map((entry) => ({url: entry.name, end: entry.responseEnd, size: entry.transferSize})),
        }));
        const onPage = (time) => (asked.wallTime + time - asked.timestamp) * 1000 - measured.origin;
        const titleFiles = measured.files.filter((file) => !/rinne-rescue\.\w+\.(wasm|js)$/.test(file.url) && file.end <= measured.title);
        return {
            ...measured,
            bytes: arrivals.filter((piece) => onPage(piece.time) <= measured.title).reduce((sum, piece) => sum + piece.bytes, 0),
            titleBytes: titleFiles.reduce((sum, file) => sum + file.size, 0),
        };
    } finally {
        await browser.close();
    }
}

const bareDir = await mkdtemp(join(tmpdir(), 'rinne-bare-'));
await writeBarePage(bareDir);
const game = await serveCompressed(pageDir);
const bare = await serveCompressed(bareDir);
const gameUrl = game.url + '?seed=3';

const runs = {game: [], bare: []};
for (let i = 0; i < loads; ++i) {
    runs.game.push(await load(gameUrl));
    runs.bare.push(await load(bare.url));
}
const paint = {game: median(runs.game.map((r) => r.title)), bare: median(runs.bare.map((r) => r.title))};
const bytes = {game: median(runs.game.map((r) => r.bytes)), bare: median(runs.bare.map((r) => r.bytes)),
               title: median(runs.game.map((r) => r.titleBytes))};
const ready = median(runs.game.map((r) => r.ready));
console.log(`paint: the title painted ${paint.game.toFixed(0)} ms, bare page ${paint.bare.toFixed(0)} ms ` +
            `(${(paint.game / paint.bare).toFixed(2)} x; median of ${loads} cold loads each); the game ready ${ready.toFixed(0)} ms`);
console.log(`bytes: ${(bytes.game / 1024).toFixed(0)} kB received when the title painted, the title's own files ` +
            `${(bytes.title / 1024).toFixed(0)} kB; ` +
            `bare page ${(bytes.bare / 1024).toFixed(0)} kB`);

const slow = {game: await load(gameUrl, slowLink), bare: await load(bare.url, slowLink)};
console.log(`slow link (40 kB/s, 40 ms): first words ${(slow.game.firstWords / 1000).toFixed(2)} s, the title ` +
            `${(slow.game.title / 1000).toFixed(2)} s after ${(slow.game.bytes / 1024).toFixed(0)} kB, the game ready ` +
            `${(slow.game.ready / 1000).toFixed(1)} s; bare page: first words ${(slow.bare.firstWords / 1000).toFixed(2)} s, ` +
            `the title ${(slow.bare.title / 1000).toFixed(2)} s after ${(slow.bare.bytes / 1024).toFixed(0)} kB`);
console.log(`result paint_ms=${paint.game.toFixed(0)} bare_paint_ms=${paint.bare.toFixed(0)} ` +
            `paint_ratio=${(paint.game / paint.bare).toFixed(2)} title_kb=${(bytes.game / 1024).toFixed(0)} ` +
            `title_files_kb=${(bytes.title / 1024).toFixed(0)} ` +
            `slow_first_words_s=${(slow.game.firstWords / 1000).toFixed(2)} slow_title_s=${(slow.game.title / 1000).toFixed(2)} ` +
            `slow_title_kb=${(slow.game.bytes / 1024).toFixed(0)} slow_ready_s=${(slow.game.ready / 1000).toFixed(1)}`);
game.close();
bare.close();
await rm(bareDir, {recursive: true, force: true});
