// The title, its ten clicks, every warp to its screen, the close box ending the run, and the query's
// options refused as the desktop refuses them: in Debian's Chromium, by clicks where a player clicks.
import {describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {caption, clickControl, ended, intoTheStory, openApart, toWarpZone, useBrowser, visibleScreens, waitForScreen,
        windowOf} from './support.mjs';

const run = useBrowser();

// Every case in a page and a browser context of its own, side by side with the others.
describe('the title', {concurrency: true}, () => {
    test('shows its caption, heading and first button, and nothing else', async () => {
        const page = await openApart(run, '?seed=3');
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
        const page = await openApart(run, '?seed=3');
        await toWarpZone(page);
        assert.deepEqual(await visibleScreens(page), ['warpzone']);
        await page.close();
    });

    test('the first button starts the story', async () => {
        const page = await openApart(run, '?seed=3');
        await intoTheStory(page);
        assert.deepEqual(await visibleScreens(page), ['mesarea1']);
        await page.close();
    });
});

// The buttons as the warp zone shows them, each pressed on a page of its own: which screen each leads to
// is the warp table's to say (the simulation's exits test checks it); here every one of them must open
// one screen of the game, and no two the same.
describe('every warp button leads to its screen', () => {
    test('each button the warp zone shows opens a screen of its own', {concurrency: 4}, async (t) => {
        const page = await openApart(run, '?seed=3');
        await toWarpZone(page);
        const buttons = await windowOf(page, 'warpzone').locator('[data-control^="warpbutton"]')
            .evaluateAll((nodes) => nodes.map((node) => ({name: node.dataset.control, caption: node.textContent})));
        await page.close();
        assert.ok(buttons.length > 0, 'the warp zone shows its buttons');

        const reached = [];
        await Promise.all(buttons.map(({name, caption}) => t.test(`${name} ${caption}`, async () => {
            const warped = await openApart(run, '?seed=3&speed=4');
            await toWarpZone(warped);
            await clickControl(warped, 'warpzone', name);
            await warped.waitForFunction(() => {
                const shown = [...document.querySelectorAll('.window:not([hidden])')].map((f) => f.dataset.screen);
                return shown.length === 1 && shown[0] !== 'warpzone';
            });
            const [screen] = await visibleScreens(warped);
            assert.notEqual(screen, 'maintitle');
            assert.deepEqual(warped.errors, []);
            reached.push(screen);
            await warped.close();
        })));
        assert.equal(reached.length, buttons.length);
        assert.equal(new Set(reached).size, reached.length, `two buttons lead to the same screen: ${reached}`);
    });
});

describe('the close box', () => {
    test('on the title ends the run, and the page offers to start again', async () => {
        const page = await openApart(run, '?seed=3');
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

describe('options in the address', {concurrency: 4}, () => {
    const refused = [
        ['?speed=abc', "rinne-rescue: --speed takes a number from 1 to 100, not 'abc'"],
        ['?speed=500', "rinne-rescue: --speed takes a number from 1 to 100, not '500'"],
        ['?seed=-4', "rinne-rescue: --seed takes a whole number, not '-4'"],
        ['?seed=', "rinne-rescue: --seed takes a whole number, not ''"],
        ['?lang=xx', "rinne-rescue: --lang takes one of ja, en, not 'xx'"],
        ['?lang=', "rinne-rescue: --lang takes one of ja, en, not ''"],
    ];
    for (const [query, line] of refused) {
        test(`${query} is named on the page and the game does not start`, async () => {
            const page = await openApart(run, query);
            const end = await ended(page);
            assert.equal(end.status, 2);
            assert.equal(end.errors, line);
            assert.equal((await page.locator('#notice-text').textContent()), line);
            assert.equal(await page.locator('.window').count(), 0);
            await page.close();
        });
    }
});
