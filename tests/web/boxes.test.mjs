// Message boxes as the desktop's: the keyboard closes them as it does there, and on a small view they
// shrink with the windows and stay whole on the screen.
import {describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {clickControl, control, japaneseBrowser, open, openApart, useBrowser, waitForScreen, warpTo, windowOf}
    from './support.mjs';

const run = useBrowser();

// The sugoroku's challenge on its first square fails, and says so in a box.
async function failureBox(page) {
    await warpTo(page, 'warpbutton8', 'manasugo');
    await control(page, 'manasugo', 'Command2').waitFor({state: 'visible'});
    await clickControl(page, 'manasugo', 'Command2');
    await page.locator('.box').waitFor();
}

// Every case in a page and a browser context of its own, side by side with the others.
describe('the keyboard in a message box', {concurrency: true}, () => {
    const ways = [
        ['Escape closes it', async (page) => page.keyboard.press('Escape')],
        ['a click beside it leaves it the keyboard: Enter closes it', async (page) => {
            await page.mouse.click(12, 12); // on the desk, beside the box and the window
            await page.mouse.click(...await centreOf(page.locator('.box .message')));
            await page.keyboard.press('Enter');
        }],
    ];
    for (const [name, close] of ways) {
        test(name, async () => {
            const page = await openApart(run, '?seed=3&speed=4');
            await failureBox(page);
            await close(page);
            await page.locator('.box').waitFor({state: 'detached', timeout: 3000});
            assert.deepEqual(page.errors, []);
            await page.close();
        });
    }
});

async function centreOf(locator) {
    const box = await locator.boundingBox();
    return [box.x + box.width / 2, box.y + box.height / 2];
}

// What the player sees of the box: its frame on the view, its text uncut, and its scale.
function boxOnScreen(page) {
    return page.evaluate(() => {
        const box = document.querySelector('.box');
        const message = box.querySelector('.message');
        const shown = box.getBoundingClientRect();
        return {
            left: shown.left, top: shown.top, right: shown.right, bottom: shown.bottom,
            textCut: message.scrollWidth > message.clientWidth || message.scrollHeight > message.clientHeight,
            scale: message.getBoundingClientRect().width / message.offsetWidth,
            close: box.querySelector('.close').getBoundingClientRect().right,
        };
    });
}

describe('a message box on a small view', () => {
    // The hint at the end of the epilogue, the widest box of the game (494 px at its own size).
    const views = [
        {name: 'a phone upright', viewport: {width: 390, height: 844}, touch: true},
        {name: 'a phone on its side', viewport: {width: 844, height: 390}, touch: true},
        {name: 'a small desktop window', viewport: {width: 420, height: 330}, touch: false},
    ];
    for (const view of views) {
        test(`on ${view.name} shrinks with the window and fits the view`, async () => {
            const context = await run.browser.newContext({...japaneseBrowser, viewport: view.viewport,
                                                          hasTouch: view.touch, isMobile: view.touch});
            const page = await open(context, run.server, '?seed=3&speed=100');
            await warpTo(page, 'warpbutton16', 'mesareaepi2');
            for (let i = 0; i < 400 && !(await page.locator('.box').count()); ++i) {
                for (const screen of ['mesareaepi2', 'mesareaepi3']) {
                    for (const name of ['Command2', 'Command1']) {
                        const button = windowOf(page, screen).locator(`[data-control="${name}"]:visible`);
                        if (await button.count())
                            await button.click().catch(() => {}); // the page may turn under the click
                    }
                }
                await page.waitForTimeout(50);
            }
            await waitForScreen(page, 'mesareaepi3');
            assert.equal(await page.locator('.box .caption').textContent(), 'ヒント');
            const box = await boxOnScreen(page);
            const windowScale = await windowOf(page, 'mesareaepi3').locator('.client').evaluate(
                (client) => client.getBoundingClientRect().width / client.offsetWidth);
            const {width, height} = view.viewport;
            assert.ok(box.left >= 0 && box.top >= 0 && box.right <= width && box.bottom <= height,
                      `the box lies at ${JSON.stringify(box)} on a ${width} x ${height} view`);
            assert.ok(box.close <= width, 'its close box is on the screen');
            assert.ok(!box.textCut, 'its text shows whole');
            assert.ok(box.scale <= windowScale + 0.01, `the box at ${box.scale}, its window at ${windowScale}`);
            await page.locator('.box .ok').click();
            await page.locator('.box').waitFor({state: 'detached'});
            await context.close();
        });
    }
});
