// What every browser test needs: the page folder served on loopback, Debian's Chromium headless driven
// by playwright-core, and the player's actions on the page: click a control where it shows, wait for a
// screen, read a caption.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {createServer} from 'node:http';
import {readFile} from 'node:fs/promises';
import {extname, join, normalize} from 'node:path';
import {after, before} from 'node:test';
import {chromium} from 'playwright-core';
import {browserOptions} from '../../tools/web/cdp_pipe.mjs';

export const pageDir = process.env.RINNE_WEB_PAGE ?? new URL('../../build-web/page', import.meta.url).pathname;

// What a host says each of the page's files is.
export const contentTypes = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
    '.gif': 'image/gif', '.woff2': 'font/woff2', '.png': 'image/png', '.webmanifest': 'application/manifest+json',
    '.txt': 'text/plain; charset=utf-8', '.webp': 'image/webp',
};

// A plain static server, as any host would be: files as they are, nothing else. A port of 0 is any free
// one; a server started again on its port keeps the page's origin (what the browser keeps is per origin).
// `headers` go with every answer (a host's Cache-Control); `asked` lists every request's method and
// path as it comes.
export async function serve(dir = pageDir, port = 0, {headers = {}} = {}) {
    const asked = [];
    const server = createServer(async (request, response) => {
        let path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
        asked.push({method: request.method, path});
        if (path.endsWith('/'))
            path += 'index.html';
        try {
            const body = await readFile(join(dir, path));
            response.writeHead(200, {'Content-Type': contentTypes[extname(path)] ?? 'application/octet-stream',
                                     ...headers});
            response.end(body);
        } catch {
            response.writeHead(404);
            response.end();
        }
    });
    await new Promise((resolve) => server.listen(port, '127.0.0.1', resolve));
    return {
        url: `http://127.0.0.1:${server.address().port}/`, port: server.address().port, asked,
        close: () => new Promise((resolve) => {
            server.close(resolve);
            server.closeAllConnections();
        }),
    };
}

export {browserOptions};

// The page takes its language from the browser's: every browser of the tests is Japanese, the page's
// original, whatever the machine's locale (a test of another language makes a context of its own).
// The page's words as the build made them (tools/i18n/page_words.py), so that a test names what the
// page shows without copying its wording: pageWord('ja', 'could-not-load', {file}).
const pageWords = JSON.parse(readFileSync(join(pageDir, '..', 'page_words.json'), 'utf8'));
export function pageWord(language, key, values = {}) {
    const text = pageWords[language]?.[key];
    assert.ok(text !== undefined, `no page word ${key} in ${language}`);
    return text.replace(/\$\{(\w+)\}/g, (_, name) => String(values[name]));
}

export const japaneseBrowser = {locale: 'ja-JP'};

// What the page's build wrote into index.html for its code (finish_page.mjs): the names of the files
// it loads, the pictures' table.
export function builtPage(dir = pageDir) {
    const index = readFileSync(join(dir, 'index.html'), 'utf8');
    return JSON.parse(/<script type="application\/json" id="build">(.*?)<\/script>/s.exec(index)[1]);
}

export async function launch({width = 1024, height = 768, deviceScaleFactor = 1} = {}) {
    const browser = await chromium.launch(browserOptions);
    const context = await newContext(browser, {viewport: {width, height}, deviceScaleFactor});
    return {browser, context};
}

// A context as launch() makes one, with `options` over it: its storage (a kept run, the lock on keeping
// one) its own, so that a test in it may run beside others. No offline worker: a test's page.route must
// see every request the page makes (offline.test.mjs has the worker's own tests).
export function newContext(browser, options = {}) {
    return browser.newContext({...japaneseBrowser, viewport: {width: 1024, height: 768}, acceptDownloads: true,
                               serviceWorkers: 'block', ...options});
}

// A new page in a context of its own, for tests that run side by side (node:test's concurrency):
// closing the page closes its context.
export async function newPageApart(run, options = {}) {
    const context = await newContext(run.browser, options);
    const page = await context.newPage();
    const close = page.close.bind(page);
    page.close = async () => {
        await close();
        await context.close();
    };
    return page;
}

// open() in a context of its own, as newPageApart.
export async function openApart(run, query = '', options = {}) {
    const page = await newPageApart(run, options);
    return openIn(page, run.server, query);
}

// Opens the page (query: "?seed=3&speed=4"). A run an earlier test left under way in the same browser
// would come back in place of the title (kept_run.js): each page opened here starts afresh.
export async function open(context, server, query = '') {
    return openIn(await context.newPage(), server, query);
}

async function openIn(page, server, query) {
    await forgetKeptRun(page, server);
    const errors = [];
    page.on('pageerror', (error) => errors.push(String(error)));
    page.errors = errors;
    await page.goto(server.url + query);
    return page;
}

export async function forgetKeptRun(page, server) {
    const devtools = await page.context().newCDPSession(page);
    await devtools.send('Storage.clearDataForOrigin', {origin: new URL(server.url).origin, storageTypes: 'indexeddb'});
    await devtools.detach();
}

export function windowOf(page, screen) {
    return page.locator(`.window[data-screen="${screen}"]`);
}

export async function waitForScreen(page, screen, timeout = 15000) {
    await windowOf(page, screen).waitFor({state: 'visible', timeout});
}

export async function visibleScreens(page) {
    return page.$$eval('.window:not([hidden])', (frames) => frames.map((f) => f.dataset.screen));
}

// A control of a screen by its shown name: "Command1", or "puzmove(3)" for one of an array.
export function control(page, screen, name) {
    return windowOf(page, screen).locator(`[data-control="${name}"]`);
}

// A click where the control shows, at its centre, as a player's; {aside: px} that far right of it (left
// if less than 0), as a player's hand that lands a little off the last place.
export async function clickControl(page, screen, name, {aside = 0, ...options} = {}) {
    const box = await boxOf(page, screen, name);
    await page.mouse.click(box.x + box.width / 2 + aside, box.y + box.height / 2, options);
}

// Where a showing control is.
async function boxOf(page, screen, name) {
    const target = control(page, screen, name);
    await target.waitFor({state: 'visible', timeout: 2000}).catch(() => {
        throw new Error(`${screen}.${name} is not showing`);
    });
    return target.boundingBox();
}

export async function caption(page, screen, name) {
    return control(page, screen, name).textContent();
}

export async function ended(page, timeout = 30000) {
    await page.waitForFunction(() => window.rinneEnded, null, {timeout});
    return page.evaluate(() => window.rinneEnded);
}

// One server and one browser for a test file: `const run = useBrowser();` then run.server, run.context.
export function useBrowser() {
    const run = {};
    before(async () => {
        run.server = await serve();
        Object.assign(run, await launch());
    });
    after(async () => {
        await run.browser?.close();
        run.server?.close();
    });
    return run;
}

// A tap where the control shows, at its centre (or {aside: px} right of it), as a finger's on a touch
// screen.
export async function tapControl(page, screen, name, {aside = 0} = {}) {
    const box = await boxOf(page, screen, name);
    await page.touchscreen.tap(box.x + box.width / 2 + aside, box.y + box.height / 2);
}

// Once the program has taken every input the page queued and sleeps again: what a press led to is on
// the page.
export async function settled(page) {
    await page.waitForFunction(() => {
        const loop = window.rinne?.page?.loop;
        return loop && !loop.inputs.length && loop.resolveSleep;
    });
}

// From the title to the story's first window by its first button, as a player starts a game.
export async function intoTheStory(page) {
    await waitForScreen(page, 'maintitle');
    await clickControl(page, 'maintitle', 'Command1');
    await waitForScreen(page, 'mesarea1');
}

// The title's heading ten times, then the way to the warp zone; by taps with press = tapControl. Single
// clicks, not double ones: each lands further from the one before than a double click's two may lie
// (24 px on the page, 12 or more of the window on the smallest view), so none waits out the interval.
export async function toWarpZone(page, press = clickControl) {
    await waitForScreen(page, 'maintitle');
    // On the program's own title: presses on the poster wait for the program (loading.test.mjs has them).
    await page.waitForFunction(() => window.rinne?.module);
    for (let i = 0; i < 10; ++i)
        await press(page, 'maintitle', 'Label1', {aside: i % 2 ? 12 : -12});
    await control(page, 'maintitle', 'Command2').waitFor({state: 'visible'});
    await press(page, 'maintitle', 'Command2');
    await waitForScreen(page, 'warpzone');
}

// Through the warp zone to a screen: warpTo(page, 'warpbutton3', 'ninepazzle').
export async function warpTo(page, button, screen, press = clickControl) {
    await toWarpZone(page, press);
    await press(page, 'warpzone', button);
    await waitForScreen(page, screen);
}
