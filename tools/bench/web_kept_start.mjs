// A later visit from the kept copy on a link that never answers: the page opened once (its worker keeps
// every file), the browser started again on the same profile with its own cache emptied, the server
// replaced by one that takes every request and answers none; from the address to the game ready to play
// (the title showing and the program running), median of N visits.
// Run by hand: node tools/bench/web_kept_start.mjs [PAGE_DIR] [VISITS]   (default build-web/page, 5)
import {createServer} from 'node:http';
import {mkdtemp, rm} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {createRequire} from 'node:module';
import {browserOptions, japaneseBrowser, serve} from '../../tests/web/support.mjs';

const {chromium} = createRequire(new URL('../../tests/web/package.json', import.meta.url))('playwright-core');
const pageDir = process.argv[2] ?? new URL('../../build-web/page', import.meta.url).pathname;
const visits = Number(process.argv[3] ?? 5);
const profile = await mkdtemp(join(tmpdir(), 'rinne-kept-'));

async function visit(port, body) {
    await rm(join(profile, 'Default', 'Cache'), {recursive: true, force: true});
    const context = await chromium.launchPersistentContext(profile, {...browserOptions, ...japaneseBrowser});
    try {
        const page = await context.newPage();
        return await body(page, `http://127.0.0.1:${port}/`);
    } finally {
        await context.close();
    }
}

const server = await serve(pageDir);
const port = server.port;
await visit(port, async (page, url) => {
    await page.goto(url);
    await page.waitForFunction(() => window.rinne?.module);
    await page.evaluate(() => navigator.serviceWorker.ready);
});
await server.close();

const silent = createServer(() => {});
await new Promise((resolve) => silent.listen(port, '127.0.0.1', resolve));
const times = [];
for (let i = 0; i < visits; ++i) {
    times.push(await visit(port, async (page, url) => {
        const start = Date.now();
        await page.goto(url, {waitUntil: 'commit'});
        await page.waitForFunction(() => window.rinne?.module &&
            document.querySelector('.window[data-screen="maintitle"]:not([hidden])'), null, {timeout: 30000});
        return Date.now() - start;
    }));
}
silent.closeAllConnections();
silent.close();
await rm(profile, {recursive: true, force: true});
times.sort((a, b) => a - b);
console.log(`ready from the kept copy on a link that never answers: median ${times[times.length >> 1]} ms ` +
            `(${times.join(', ')})`);
