// Games played by real clicks in the page: the sliding puzzle solved to its hand-over, a message box
// with the game clock ticking under it, and the clock running out into game over.
import {describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {caption, clickControl, control, openApart, useBrowser, visibleScreens, waitForScreen, warpTo} from './support.mjs';
import {puzzleBoard, solvePuzzle} from './puzzle.mjs';

const run = useBrowser();

// The seconds left, as the game keeps them (the minutes and seconds shown follow at the next tick).
async function clock(page, screen) {
    return Number(await caption(page, screen, 'nokoritimeyou'));
}

// Every case in a page and a browser context of its own, side by side with the others.
describe('games played by clicks', {concurrency: true}, () => {
    test('the sliding puzzle, solved by clicks on its tiles, opens the door to the next story', async () => {
        const page = await openApart(run, '?seed=3&speed=4');
        await warpTo(page, 'warpbutton3', 'ninepazzle');
        await solvePuzzle(page);
        assert.deepEqual(await puzzleBoard(page), [1, 2, 3, 4, 5, 6, 7, 8, 9]);
        await clickControl(page, 'ninepazzle', 'Command1');
        await waitForScreen(page, 'mesarea3');
        assert.deepEqual(await visibleScreens(page), ['mesarea3']);
        assert.deepEqual(page.errors, []);
        await page.close();
    });

    test('a message box holds the game while its clock keeps ticking, and the handler goes on once it closes',
         async () => {
        const page = await openApart(run, '?seed=3&speed=4');
        await warpTo(page, 'warpbutton8', 'manasugo');
        await control(page, 'manasugo', 'Command2').waitFor({state: 'visible'});
        await clickControl(page, 'manasugo', 'Command2'); // a challenge on the first square fails
        await page.locator('.box').waitFor();
        assert.equal(await page.locator('.box .message').textContent(), '失敗！！');
        const opened = await clock(page, 'manasugo');
        await page.waitForTimeout(1500); // six seconds of game time at speed 4
        const later = await clock(page, 'manasugo');
        assert.ok(opened - later >= 4, `the clock stood at ${opened} s and then ${later} s under the box`);
        // Modal: a click on the game's window under the box does nothing.
        await clickControl(page, 'manasugo', 'Command1').catch(() => {});
        assert.equal(await page.locator('.box').count(), 1);
        const closing = Date.now();
        const before = await clock(page, 'manasugo');
        await page.locator('.box .ok').click();
        await page.locator('.box').waitFor({state: 'detached'});
        // What the failure costs is taken only after the box: 45 s off the clock, besides the seconds
        // that went by at speed 4 while the box was being closed.
        const after = await clock(page, 'manasugo');
        const went = Math.ceil((Date.now() - closing) / 1000 * 4) + 1;
        assert.ok(before - after >= 45 && before - after <= 45 + went, `the clock went from ${before} s to ${after} s`);
        await page.close();
    });

    test('when the clock runs out the game is over', async () => {
        const page = await openApart(run, '?seed=3&speed=100');
        await warpTo(page, 'warpbutton5', 'slotmashine');
        await waitForScreen(page, 'gameover', 40000);
        assert.deepEqual(await visibleScreens(page), ['gameover']);
        assert.deepEqual(page.errors, []);
        await page.close();
    });
});
