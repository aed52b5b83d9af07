// A player coming back: the browser checks the host for a new build once as the page opens (it asks for
// sw.js and compares), and the page, kept whole, asks for nothing else. The way there is the one that
// made two checks: a visit left before its check came, then the worker stopped for want of anything to
// do (on its own: stopping it through DevTools sends the next visit to the network, and watching it
// there keeps it running).
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {chromium} from 'playwright-core';
import {browserOptions, newContext, open, serve, waitForScreen} from './support.mjs';

let browser;
before(async () => {
    browser = await chromium.launch(browserOptions);
});
after(async () => {
    await browser?.close();
});

async function visit(context, server) {
    const page = await open(context, server, '?seed=3');
    await waitForScreen(page, 'maintitle');
    await page.waitForFunction(() => window.rinne?.module, null, {timeout: 30000});
    return page;
}

test('a visit after the worker has stopped asks the host once, for sw.js: one check for a new build', async () => {
    const server = await serve();
    const context = await newContext(browser, {serviceWorkers: 'allow'});
    try {
        const first = await visit(context, server);
        await first.waitForFunction(() => window.rinnePicturesKept, null, {timeout: 90000});
        await first.close();
        await (await visit(context, server)).close();
        // Chrome stops a worker half a minute after its last event.
        await new Promise((resolve) => setTimeout(resolve, 40000));
        const from = server.asked.length;
        const asked = () => server.asked.slice(from).map((request) => request.path);
        const page = await visit(context, server);
        // The browser checks a second or two after the page is up; a second check would follow at once.
        for (const end = Date.now() + 15000; !asked().includes('/sw.js') && Date.now() < end;)
            await page.waitForTimeout(100);
        await page.waitForTimeout(1500);
        assert.deepEqual(asked(), ['/sw.js']);
    } finally {
        await context.close();
        await server.close();
    }
});
