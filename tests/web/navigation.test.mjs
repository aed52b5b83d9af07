// The title, its ten clicks, every warp to its screen, the close box ending the run, and the query's
// options refused as the desktop refuses them: in Debian's Chromium, by clicks where a player clicks.
import {describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {caption, clickControl, ended, open, toWarpZone, useBrowser, visibleScreens, waitForScreen, warpTo, windowOf}
    from './support.mjs';

const run = useBrowser();

const warps = [
    'mesarea1', 'mesarea2', 'ninepazzle', 'mesarea3', 'slotmashine', 'mesarea4', 'keysearch2', 'manasugo',
    'mesarea5', 'movemove', 'mesarea6', 'purasufight', 'mesarea7', 'bossbuttle', 'mesareaepi1', 'mesareaepi2',
];

describe('the title', () => {
    test('shows its caption, heading and first button, and nothing else', async () => {
        const page = await open(run.context, run.server, '?seed=3');
        await waitForScreen(page, 'maintitle');
        assert.deepEqual(await visibleScreens(page), ['maintitle']);
        assert.equal(await windowOf(page, 'maintitle').locator('.caption').textContent(), 'メインタイトル');
        assert.equal(await caption(page, 'maintitle', 'Label1'), 'リンネの救出ミッション');
        assert.ok(await windowOf(page, 'maintitle').locator('[data-control="Command1"]').isVisible());
        assert.ok(!(await windowOf(page, 'maintitle').locator('[data-control="Command2"]').isVisible()));
        assert.deepEqual(page.errors, []);
        await page.close();
    });

    test('ten clicks on the heading open the way to the warp zone', async () => {
        const page = await open(run.context, run.server, '?seed=3');
        await toWarpZone(page);
        assert.deepEqual(await visibleScreens(page), ['warpzone']);
        await page.close();
    });

    test('the first button starts the story', async () => {
        const page = await open(run.context, run.server, '?seed=3');
        await waitForScreen(page, 'maintitle');
        await clickControl(page, 'maintitle', 'Command1');
        await waitForScreen(page, 'mesarea1');
        assert.deepEqual(await visibleScreens(page), ['mesarea1']);
        await page.close();
    });
});

describe('every warp button leads to its screen', {concurrency: 4}, () => {
    warps.forEach((target, i) => {
        test(`warp ${i + 1} to ${target}`, async () => {
            const page = await open(run.context, run.server, '?seed=3&speed=4');
            await warpTo(page, `warpbutton${i + 1}`, target);
            assert.deepEqual(await visibleScreens(page), [target]);
            assert.deepEqual(page.errors, []);
            await page.close();
        });
    });
});

describe('the close box', () => {
    test('on the title ends the run, and the page offers to start again', async () => {
        const page = await open(run.context, run.server, '?seed=3');
        await waitForScreen(page, 'maintitle');
        await windowOf(page, 'maintitle').locator('.close').click();
        const end = await ended(page);
        assert.equal(end.status, 0);
        assert.deepEqual(await visibleScreens(page), []);
        assert.match(await page.locator('#notice').textContent(), /The game has ended/);
        await page.locator('#again').click();
        await waitForScreen(page, 'maintitle');
        await page.close();
    });
});

describe('options in the address', () => {
    const refused = [
        ['?speed=abc', "rinne-rescue: --speed takes a number from 1 to 100, not 'abc'"],
        ['?speed=500', "rinne-rescue: --speed takes a number from 1 to 100, not '500'"],
        ['?seed=-4', "rinne-rescue: --seed takes a whole number, not '-4'"],
        ['?seed=', "rinne-rescue: --seed takes a whole number, not ''"],
    ];
    for (const [query, line] of refused) {
        test(`${query} is named on the page and the game does not start`, async () => {
            const page = await open(run.context, run.server, query);
            const end = await ended(page);
            assert.equal(end.status, 2);
            assert.equal(end.errors, line);
            assert.equal((await page.locator('#notice-text').textContent()), line);
            assert.equal(await page.locator('.window').count(), 0);
            await page.close();
        });
    }
});
