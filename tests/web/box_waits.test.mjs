// A message box waits inside the handler that opened it, and that handler goes on where it stopped once
// the box is closed: the program sleeps in the page's event loop with the whole way from the input to
// the box on its stack, and wakes with it whole. The boss's special attack shows why it matters: its box
// comes first, and the window turns pink only after it, in the same handler. Opened by a click and by
// a key (two ways in through the host), closed by OK and by Escape. The other boxes of the game open in
// the whole recorded run (replay.test.mjs) and in boxes.test.mjs; a build with RINNE_WEB_CHECKS stops on
// any of them whose way was left out of the program's list of what may sleep.
import {describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {clickControl, control, open, useBrowser, warpTo, windowOf} from './support.mjs';

const run = useBrowser();

const backOf = (page) => windowOf(page, 'bossbuttle').evaluate((frame) => {
    const client = frame.querySelector('.client');
    return getComputedStyle(client).backgroundColor;
});

async function tabTo(page, name) {
    for (let i = 0; i < 30; ++i) {
        await page.keyboard.press('Tab');
        if (await page.evaluate(() => document.activeElement?.dataset.control ?? null) === name)
            return;
    }
    throw new Error(`Tab never reached ${name}`);
}

describe('a box waits inside the handler that opened it', () => {
    const cases = [
        ['opened by a click, closed by OK', (page) => clickControl(page, 'bossbuttle', 'Command4'),
         (page) => page.locator('.box .ok').click()],
        ['opened by a key, closed by Escape', async (page) => {
            await tabTo(page, 'Command4');
            await page.keyboard.press('Enter');
        }, (page) => page.keyboard.press('Escape')],
    ];
    for (const [name, openBox, closeBox] of cases) {
        test(name, async () => {
            const page = await open(run.context, run.server, '?seed=3&speed=4');
            await warpTo(page, 'warpbutton14', 'bossbuttle');
            await control(page, 'bossbuttle', 'Command4').waitFor({state: 'visible'});
            const before = await backOf(page);
            await openBox(page);
            await page.locator('.box').waitFor();
            // The clock and the page run on meanwhile, the rest of the handler does not. A program that
            // could not put its way to the box aside has stopped by now.
            await page.waitForTimeout(300);
            assert.deepEqual({errors: page.errors, ended: await page.evaluate(() => window.rinneEnded ?? null)},
                             {errors: [], ended: null});
            assert.equal(await backOf(page), before, 'the window keeps its colour while the box is open');
            await closeBox(page);
            await page.locator('.box').waitFor({state: 'detached', timeout: 3000});
            await page.waitForFunction((colour) => {
                const frame = document.querySelector('.window[data-screen="bossbuttle"]');
                const client = frame.querySelector('.client');
                return getComputedStyle(client).backgroundColor !== colour;
            }, before, {timeout: 3000});
            // The attack's timer fires and the commands come back: the loop goes on after the wake.
            await control(page, 'bossbuttle', 'Command1').waitFor({state: 'visible', timeout: 15000});
            assert.deepEqual(page.errors, []);
            await page.close();
        });
    }
});
