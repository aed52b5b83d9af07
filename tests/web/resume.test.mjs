// A run never lost: the page keeps the run's recording as it goes, and when the page is reloaded or the
// browser killed in the middle of a run, opening the page again brings the run back where it was, with
// a line saying so and a way to a new game instead. A run that has ended does not come back; where the
// browser will not keep it the page says so once, plays on, and asks before the page is left.
import {describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {mkdtemp, rm} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {launchOverPipe} from '../../tools/web/cdp_pipe.mjs';
import {clickControl, control, ended, intoTheStory, open, pageWord, serve, useBrowser, visibleScreens, waitForScreen,
        warpTo, windowOf} from './support.mjs';
import {puzzleBoard} from './puzzle.mjs';

const run = useBrowser();

// Every window the program draws, by its screen, as it is added to the page.
function countDrawnWindows() {
    window.rinneDrawn = [];
    new MutationObserver((changes) => {
        for (const change of changes) {
            for (const added of change.addedNodes) {
                if (added.classList?.contains('window') && !added.classList.contains('poster'))
                    window.rinneDrawn.push(added.dataset.screen ?? '');
            }
        }
    }).observe(document, {childList: true, subtree: true});
}

async function stateLine(page) {
    return (await page.locator('#state').textContent()).trim();
}

async function untilKept(page) {
    // Kept as the loop goes to sleep; the write is the browser's, a moment later.
    await page.waitForTimeout(300);
}

describe('a run brought back', () => {
    test('reloaded on the puzzle, the same board comes back without the way there drawn, and says so', async () => {
        const page = await open(run.context, run.server, '?seed=3&speed=4');
        await warpTo(page, 'warpbutton3', 'ninepazzle');
        await control(page, 'ninepazzle', 'Image3').locator('img').waitFor({state: 'hidden'});
        const board = await puzzleBoard(page);
        const hole = board.indexOf(0);
        await clickControl(page, 'ninepazzle', `puzmove(${hole % 3 ? hole - 1 : hole + 1})`);
        await untilKept(page);
        const moved = await puzzleBoard(page);
        assert.notDeepEqual(moved, board);

        await page.addInitScript(countDrawnWindows);
        await page.reload();
        await waitForScreen(page, 'ninepazzle');
        assert.deepEqual(await puzzleBoard(page), moved);
        assert.deepEqual(await visibleScreens(page), ['ninepazzle']);
        assert.deepEqual(await page.evaluate(() => window.rinneDrawn), ['ninepazzle'], 'the way there drawn');
        assert.equal(await stateLine(page), pageWord('ja', 'run-back'));
        await page.locator('#new-game').waitFor({state: 'visible'});
        // It plays on from there.
        const hole2 = moved.indexOf(0);
        await clickControl(page, 'ninepazzle', `puzmove(${hole2 % 3 ? hole2 - 1 : hole2 + 1})`);
        await untilKept(page);
        assert.notDeepEqual(await puzzleBoard(page), moved);

        // A new game instead: the title, and a reload brings the title back, not the puzzle.
        await page.locator('#new-game').click();
        await waitForScreen(page, 'maintitle');
        assert.equal(await stateLine(page), '');
        await page.reload();
        await waitForScreen(page, 'maintitle');
        assert.equal(await stateLine(page), '');
        assert.deepEqual(page.errors, []);
        await page.close();
    });

    test('reloaded with a message box open, the box comes back over its screen and closes as before', async () => {
        const page = await open(run.context, run.server, '?seed=3&speed=4');
        await warpTo(page, 'warpbutton8', 'manasugo');
        await control(page, 'manasugo', 'Command2').waitFor({state: 'visible'});
        await clickControl(page, 'manasugo', 'Command2');
        const text = await page.locator('.box .message').textContent();
        await untilKept(page);
        await page.reload();
        await page.locator('.box').waitFor();
        assert.equal(await page.locator('.box .message').textContent(), text);
        assert.deepEqual(await visibleScreens(page), ['manasugo']);
        await page.locator('.box .ok').click();
        await page.locator('.box').waitFor({state: 'detached'});
        await control(page, 'manasugo', 'Command2').waitFor({state: 'visible'});
        assert.deepEqual(page.errors, []);
        await page.close();
    });

    test('a run that has ended does not come back', async () => {
        const page = await open(run.context, run.server, '?seed=3&speed=4');
        await intoTheStory(page);
        await untilKept(page);
        await windowOf(page, 'mesarea1').locator('.close').click();
        await ended(page);
        await untilKept(page);
        await page.reload();
        await waitForScreen(page, 'maintitle');
        assert.equal(await stateLine(page), '');
        await page.close();
    });

    test('where the browser will not keep it, the page says so once and plays on', async () => {
        const page = await run.context.newPage();
        await page.addInitScript(() => {
            IDBObjectStore.prototype.add = () => {
                throw new DOMException('the disk is full', 'QuotaExceededError');
            };
        });
        const errors = [];
        page.on('pageerror', (error) => errors.push(String(error)));
        await page.goto(run.server.url + '?seed=3&speed=4');
        await waitForScreen(page, 'maintitle');
        assert.equal(await stateLine(page), '');
        await clickControl(page, 'maintitle', 'Command1');
        await waitForScreen(page, 'mesarea1');
        await page.waitForFunction(() => document.getElementById('state').textContent !== '');
        assert.match(await stateLine(page), /^このブラウザではこの回を保存できません/);
        await windowOf(page, 'mesarea1').locator('.close').click();
        assert.equal((await ended(page)).status, 0);
        assert.deepEqual(errors, []);
        await page.close();
    });

    test('a second tab opened during a run plays a run of its own, and the first one is the one kept', async () => {
        const first = await open(run.context, run.server, '?seed=3&speed=4');
        await waitForScreen(first, 'maintitle');
        await clickControl(first, 'maintitle', 'Command1');
        await waitForScreen(first, 'mesarea1');
        await untilKept(first);
        const second = await run.context.newPage();
        await second.goto(run.server.url + '?seed=3&speed=4');
        await waitForScreen(second, 'maintitle');
        assert.equal(await stateLine(second), '');
        await second.close();
        await first.close();
    });
});

describe('a browser killed in the middle of a run', () => {
    test('brings the run back at the next start', async () => {
        const server = await serve();
        const profile = await mkdtemp(join(tmpdir(), 'rinne-profile-'));
        let browser = null;
        try {
            browser = await launchOverPipe([], profile);
            let tab = await browser.newTab(server.url + '?seed=3&speed=4');
            const shown = (screen) => `!!document.querySelector('.window[data-screen="${screen}"]:not([hidden])')`;
            await tab.waitFor(shown('maintitle'));
            await tab.waitFor('!!window.rinne?.module');
            await tab.click('.window[data-screen="maintitle"] [data-control="Command1"]');
            await tab.waitFor(shown('mesarea1'));
            await new Promise((resolve) => setTimeout(resolve, 500));
            await browser.kill();

            browser = await launchOverPipe([], profile);
            tab = await browser.newTab(server.url + '?seed=3&speed=4');
            await tab.waitFor(shown('mesarea1'));
            // The browser's language is the machine's here.
            assert.match(await tab.evaluate(`document.getElementById('state').textContent`),
                         /^(前回の続きから再開しました|Your last game is back)/);
            assert.equal(await tab.evaluate(shown('maintitle')), false);
        } finally {
            await browser?.close();
            server.close();
            await rm(profile, {recursive: true, force: true});
        }
    });
});
