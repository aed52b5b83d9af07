// The page on a phone (Chromium's touch emulation), upright and on its side: the window as large as
// the screen allows, title bars and links large enough for a finger, no browser zoom on a double tap,
// and the sliding puzzle played to its hand-over by taps alone.
import {describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {mkdir} from 'node:fs/promises';
import {join} from 'node:path';
import {japaneseBrowser, open, tapControl, useBrowser, visibleScreens, waitForScreen, warpTo, windowOf}
    from './support.mjs';
import {puzzleBoard, solvePuzzle} from './puzzle.mjs';

const run = useBrowser();
const shotDir = process.env.RINNE_SHOT_DIFFS ?? '/tmp/web-shot-diffs';
const fingerPx = 32;

// What a finger meets on the screen: the shown window, its title bar and close box, the bar's links,
// and whether any point of the page lets the browser zoom on a double tap.
function layoutOnScreen(page, screen) {
    return page.evaluate(([screen, points]) => {
        const frame = document.querySelector(`.window[data-screen="${screen}"]`);
        const rect = (e) => e.getBoundingClientRect();
        const bar = document.getElementById('bar');
        // touch-action applies along the ancestors: a double tap zooms unless one of them forbids it.
        const zoomsAt = points.filter(([x, y]) => {
            for (let e = document.elementFromPoint(x, y); e; e = e.parentElement) {
                if (['manipulation', 'none'].includes(getComputedStyle(e).touchAction))
                    return false;
            }
            return true;
        });
        return {
            desk: rect(document.getElementById('desk')).toJSON(),
            frame: rect(frame).toJSON(),
            titleBar: rect(frame.querySelector('.titlebar')).height,
            closeBox: rect(frame.querySelector('.close')).toJSON(),
            links: [...bar.querySelectorAll('a, label')].filter((e) => !e.hidden).map((e) => rect(e).toJSON()),
            barOverflows: bar.scrollWidth > bar.clientWidth,
            zoomsAt,
        };
    }, [screen, [[5, 5], [innerWidth(page) / 2, 5], [innerWidth(page) / 2, innerHeight(page) / 2],
                 [innerWidth(page) - 3, innerHeight(page) - 3]]]);
}

const innerWidth = (page) => page.viewportSize().width;
const innerHeight = (page) => page.viewportSize().height;

// Each view in a browser context of its own, side by side with the other.
describe('on a phone', {concurrency: true}, () => {
    const views = [
        {name: 'upright', width: 390, height: 844, fills: 'width'},
        {name: 'on its side', width: 844, height: 390, fills: 'height'},
    ];
    for (const view of views) {
        test(`${view.name} (${view.width} x ${view.height}): the window fills the ${view.fills}, fingers fit, and the puzzle is solved by taps`,
             async () => {
            const context = await run.browser.newContext({...japaneseBrowser, viewport: {width: view.width, height: view.height},
                                                          deviceScaleFactor: 2, hasTouch: true, isMobile: true});
            const page = await open(context, run.server, '?seed=3&speed=4');
            await warpTo(page, 'warpbutton3', 'ninepazzle', tapControl);

            const layout = await layoutOnScreen(page, 'ninepazzle');
            const {desk, frame} = layout;
            if (view.fills === 'width')
                assert.ok(frame.left >= 0 && frame.right <= view.width && frame.width >= view.width - 1,
                          `the window spans ${frame.left} to ${frame.right} of ${view.width} px`);
            else
                assert.ok(frame.top >= desk.top && frame.bottom <= desk.bottom && frame.height >= desk.height - 1,
                          `the window spans ${frame.top} to ${frame.bottom} of the desk's ${desk.top} to ${desk.bottom}`);
            assert.ok(layout.titleBar >= fingerPx, `the title bar is ${layout.titleBar} px tall`);
            assert.ok(layout.closeBox.height >= fingerPx && layout.closeBox.right <= view.width,
                      `the close box lies at ${JSON.stringify(layout.closeBox)}`);
            for (const link of layout.links)
                assert.ok(link.height >= fingerPx && link.right <= view.width, `a link of the bar at ${JSON.stringify(link)}`);
            assert.ok(!layout.barOverflows, 'the bar\'s text fits on it');
            assert.deepEqual(layout.zoomsAt, [], 'a double tap zooms nowhere');

            await solvePuzzle(page, tapControl);
            assert.deepEqual(await puzzleBoard(page), [1, 2, 3, 4, 5, 6, 7, 8, 9]);
            await mkdir(shotDir, {recursive: true});
            await page.screenshot({path: join(shotDir, `phone-${view.width}x${view.height}-solved.png`)});
            await tapControl(page, 'ninepazzle', 'Command1');
            await waitForScreen(page, 'mesarea3');
            assert.deepEqual(await visibleScreens(page), ['mesarea3']);
            assert.equal(await page.evaluate(() => visualViewport.scale), 1, 'the browser never zoomed');
            assert.deepEqual(page.errors, []);
            await context.close();
        });
    }
});
