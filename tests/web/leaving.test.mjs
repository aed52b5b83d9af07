// Leaving the page: in the middle of a run the browser cannot keep, it asks first, as a game in progress
// should; a run it keeps comes back (resume.test.mjs), so the page goes without a word, as it does on the
// title, where nothing is lost yet, and once the program has ended.
import {describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {ended, forgetKeptRun, intoTheStory, useBrowser, waitForScreen, windowOf} from './support.mjs';

const run = useBrowser();

// Closes the page as the player's closing of its tab does; true if the browser asked first.
async function asksOnLeaving(page) {
    let asked = false;
    page.on('dialog', (dialog) => {
        asked = dialog.type() === 'beforeunload';
        return dialog.accept();
    });
    await page.close({runBeforeUnload: true});
    await new Promise((resolve) => page.once('close', resolve));
    return asked;
}

describe('leaving the page', () => {
    const moments = [
        {name: 'on the title it goes without a word', asks: false, reach: async (page) => {
            await waitForScreen(page, 'maintitle');
            await page.mouse.click(12, 12); // the player has been here, but not into the game
        }},
        {name: 'during a run the browser keeps it goes without a word', asks: false, reach: intoTheStory},
        {name: 'during a run the browser will not keep it asks first', asks: true, storageFull: true,
         reach: async (page) => {
             await intoTheStory(page);
             await page.waitForFunction(() => document.getElementById('state').textContent !== '');
         }},
        {name: 'once the program has ended it goes without a word', asks: false, reach: async (page) => {
            await intoTheStory(page);
            await windowOf(page, 'mesarea1').locator('.close').click();
            await ended(page);
        }},
    ];
    for (const moment of moments) {
        test(moment.name, async () => {
            const page = await run.context.newPage();
            await forgetKeptRun(page, run.server);
            if (moment.storageFull) {
                await page.addInitScript(() => {
                    IDBObjectStore.prototype.add = () => {
                        throw new DOMException('the disk is full', 'QuotaExceededError');
                    };
                });
            }
            await page.goto(run.server.url + '?seed=3&speed=4');
            await moment.reach(page);
            assert.equal(await asksOnLeaving(page), moment.asks);
        });
    }
});
