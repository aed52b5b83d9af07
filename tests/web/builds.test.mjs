// One build at a time, whatever the host's caching: with Cache-Control: max-age=600 on every answer,
// a build put up, visited, then a second one put up (a word of the page and the program changed, the
// page finished again as its build finishes it) and visited twice: no visit runs files of both, and the
// second build is the one running in the end. With the offline worker (its kept copy first, the new
// build taken at the next visit), and without it (an index.html from the browser's cache naming files
// the host no longer has: the page reloads once, for the new one).
import {after, before, describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {execFile} from 'node:child_process';
import {appendFile, cp, mkdtemp, readFile, rm, writeFile} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {dirname, join} from 'node:path';
import {promisify} from 'node:util';
import {chromium} from 'playwright-core';
import {browserOptions, forgetKeptRun, japaneseBrowser, pageDir, serve, waitForScreen} from './support.mjs';

const sourceDir = new URL('../../app/web/page', import.meta.url).pathname;
const finishPage = new URL('../../tools/web/finish_page.mjs', import.meta.url).pathname;
const maxAge = {headers: {'Cache-Control': 'max-age=600'}};

// A build as the web build leaves it: the page folder and what it is finished from beside it.
async function copyBuild(to) {
    await cp(pageDir, join(to, 'page'), {recursive: true});
    await cp(join(dirname(pageDir), 'page-parts'), join(to, 'page-parts'), {recursive: true});
    await cp(join(dirname(pageDir), 'page_words.json'), join(to, 'page_words.json'));
    return join(to, 'page');
}

let scratch, first, second, words;
before(async () => {
    scratch = await mkdtemp(join(tmpdir(), 'rinne-builds-'));
    first = await copyBuild(join(scratch, 'first'));
    second = await copyBuild(join(scratch, 'second'));
    // The second build: the bar's save link says something else, and its program marks itself.
    const table = JSON.parse(await readFile(join(scratch, 'second', 'page_words.json'), 'utf8'));
    words = {first: table.ja['save-run'], second: table.ja['save-run'] + '２'};
    table.ja['save-run'] = words.second;
    await writeFile(join(scratch, 'second', 'page_words.json'), JSON.stringify(table));
    await appendFile(join(scratch, 'second', 'page-parts', 'rinne-rescue.js'), "\nwindow.rinneBuildMark = 'second';\n");
    await promisify(execFile)('node', [finishPage, sourceDir, second]);
});
after(async () => {
    await rm(scratch, {recursive: true, force: true});
});

// Which build a visit runs: its page's words and its program's, each 'first' or 'second'.
async function running(page) {
    await waitForScreen(page, 'maintitle');
    await page.waitForFunction(() => window.rinne?.module, null, {timeout: 30000});
    const word = await page.locator('#save').textContent();
    const program = await page.evaluate(() => window.rinneBuildMark ?? 'first');
    return {page: word === words.second ? 'second' : word === words.first ? 'first' : word, program};
}

async function visit(context, server) {
    const page = await context.newPage();
    await forgetKeptRun(page, server);
    await page.goto(server.url + '?seed=3');
    return page;
}

describe('two builds in turn, every answer cached for ten minutes', () => {
    test('with the offline worker: the kept build, then the new one, never both', async () => {
        const browser = await chromium.launch(browserOptions);
        const context = await browser.newContext({...japaneseBrowser, viewport: {width: 1024, height: 768}});
        let server = await serve(first, 0, maxAge);
        const port = server.port;
        try {
            const seen = [];
            let page = await visit(context, server);
            seen.push(await running(page));
            await page.waitForFunction(() => window.rinnePicturesKept, null, {timeout: 90000});
            await page.close();
            await server.close();
            server = await serve(second, port, maxAge);
            page = await visit(context, server);
            seen.push(await running(page));
            // The worker has found and kept the second build meanwhile.
            await page.locator('#new-build').waitFor({state: 'visible', timeout: 60000});
            await page.close();
            page = await visit(context, server);
            seen.push(await running(page));
            await page.close();
            assert.deepEqual(seen.map((build) => build.page), ['first', 'first', 'second']);
            assert.deepEqual(seen.map((build) => build.program), ['first', 'first', 'second']);
            // A name is its contents: the new build fetched what changed, the rest carried over.
            const fetched = server.asked.map((request) => request.path);
            assert.deepEqual(fetched.filter((path) => /^\/pictures\/|\.(wasm|woff2)$/.test(path)), []);
            assert.ok(fetched.some((path) => /^\/rinne-rescue\.\w+\.js$/.test(path)), fetched.join(' '));
        } finally {
            await context.close();
            await browser.close();
            await server.close();
        }
    });

    test('without it: an index.html from the cache naming files gone reloads once, for the new build', async () => {
        const browser = await chromium.launch(browserOptions);
        const context = await browser.newContext({...japaneseBrowser, viewport: {width: 1024, height: 768},
                                                  serviceWorkers: 'block'});
        let server = await serve(first, 0, maxAge);
        const port = server.port;
        try {
            // The first build's index.html is all the browser's cache holds of it: its program never came.
            let page = await context.newPage();
            await forgetKeptRun(page, server);
            await page.route(/\/rinne-rescue\./, (route) => route.abort('connectionfailed'));
            await page.goto(server.url + '?seed=3');
            await page.locator('#reload').waitFor({state: 'visible'});
            await page.close();
            await server.close();
            server = await serve(second, port, maxAge);
            const seen = [];
            for (let visits = 0; visits < 2; ++visits) {
                page = await visit(context, server);
                seen.push(await running(page));
                await page.close();
            }
            assert.deepEqual(seen, [{page: 'second', program: 'second'}, {page: 'second', program: 'second'}]);
            const pages = server.asked.filter((request) => request.path === '/');
            assert.equal(pages.length, 1, 'the page itself, asked again once: the reload');
            assert.ok(server.asked.some((request) => request.method === 'HEAD'), 'the cached page was run first');
        } finally {
            await context.close();
            await browser.close();
            await server.close();
        }
    });
});
