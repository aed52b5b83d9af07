// The page played by keys and read by assistive technology: Chromium's own key input from the title to
// the first game, the focus frame only after a key, a named button in Chromium's accessibility tree for
// every control the keyboard reaches, a message box as an alert dialog, and axe-core's audit of every
// screen the warp zone leads to.
import {describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {createRequire} from 'node:module';
import {clickControl, control, intoTheStory, openApart, pageWord, settled, toWarpZone, useBrowser, visibleScreens,
        waitForScreen, warpTo, windowOf} from './support.mjs';

const run = useBrowser();
const axePath = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

const focusedControl = (page) => page.evaluate(() => document.activeElement?.dataset.control ?? null);
const framed = (page) => page.locator('.keyed').count();

// Tab until the control named has the focus; the game's order brings it round within a window's stops.
async function tabTo(page, name) {
    for (let i = 0; i < 40; ++i) {
        await page.keyboard.press('Tab');
        if (await focusedControl(page) === name)
            return;
    }
    throw new Error(`Tab never reached ${name}`);
}

// Every stop of the window with focus, in the order Tab visits them: each is marked data-stop, and the
// markers are returned. The window itself, where it takes clicks, is a stop too (its client area).
async function stopsByTab(page) {
    const marks = [];
    for (let i = 0; i < 80; ++i) {
        await page.keyboard.press('Tab');
        const mark = await page.evaluate((n) => {
            const e = document.activeElement;
            if (!e || e === document.body)
                return null;
            if (e.dataset.stop)
                return {again: true};
            e.dataset.stop = String(n);
            return {name: e.dataset.control ?? e.className};
        }, marks.length);
        if (!mark || mark.again)
            break;
        marks.push(mark.name);
    }
    return marks;
}

// Chromium's accessibility tree as a screen reader reads it, for the elements marked data-stop: the
// role and name of each.
async function spokenStops(page) {
    const devtools = await page.context().newCDPSession(page);
    const {root} = await devtools.send('DOM.getDocument', {depth: -1});
    const {nodeIds} = await devtools.send('DOM.querySelectorAll', {nodeId: root.nodeId, selector: '[data-stop]'});
    const {nodes} = await devtools.send('Accessibility.getFullAXTree');
    const spoken = [];
    for (const nodeId of nodeIds) {
        const {node} = await devtools.send('DOM.describeNode', {nodeId});
        const ax = nodes.find((n) => n.backendDOMNodeId === node.backendNodeId);
        spoken.push({role: ax?.ignored ? 'ignored' : ax?.role?.value, name: ax?.name?.value ?? ''});
    }
    await devtools.detach();
    return spoken;
}

// axe-core's serious and critical findings on the page as it stands.
async function audit(page) {
    await page.addScriptTag({path: axePath});
    const violations = await page.evaluate(async () => (await window.axe.run(document)).violations);
    return violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')
        .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

// Every case plays in a page and a browser context of its own, side by side with the others.
describe('played by keys', {concurrency: 4}, () => {
    test('from the title to the first game by Chromium\'s own keys alone', async () => {
        const page = await openApart(run, '?seed=3&speed=100');
        await waitForScreen(page, 'maintitle');
        assert.equal(await framed(page), 0, 'no frame before a key');
        await tabTo(page, 'Command1');
        assert.equal(await framed(page), 1, 'the frame shows where the keys put the focus');
        await page.keyboard.press('Enter');
        await waitForScreen(page, 'mesarea1');
        // The story goes on by Enter on its windows, as by clicks.
        // Where a press changes nothing, the way on is a control of its own, which Tab brings the focus to.
        const shown = () => page.evaluate(() => document.querySelector('.window:not([hidden])')?.textContent);
        let screen = 'mesarea1', before = await shown();
        for (let i = 0; i < 600 && /^mes/.test(screen); ++i) {
            await page.keyboard.press('Enter');
            await settled(page);
            screen = (await visibleScreens(page))[0] ?? screen;
            const now = await shown();
            if (now === before)
                await page.keyboard.press('Tab');
            before = now;
        }
        assert.doesNotMatch(screen, /^mes/, 'the story gives way to a game');
        assert.ok(await page.locator(`.window[data-screen="${screen}"] [role="button"]`).count() > 0,
                  `${screen} has buttons for the keys`);
        assert.deepEqual(page.errors, []);
        await page.close();
    });

    test('a click shows no frame, and takes a frame a key showed away', async () => {
        const page = await openApart(run, '?seed=3');
        await waitForScreen(page, 'maintitle');
        await clickControl(page, 'maintitle', 'Label1');
        assert.equal(await framed(page), 0);
        await tabTo(page, 'Command1');
        assert.equal(await framed(page), 1);
        // A single click, not a double click's second: further along the heading than a double click's.
        await clickControl(page, 'maintitle', 'Label1', {aside: 24});
        await settled(page);
        assert.equal(await framed(page), 0);
        await page.close();
    });

    test('ten presses of Enter on the title\'s heading open the way to the warp zone', async () => {
        const page = await openApart(run, '?seed=3');
        await waitForScreen(page, 'maintitle');
        await tabTo(page, 'Label1');
        // A key press is one click, never half of a double click: no wait between them.
        for (let i = 0; i < 10; ++i)
            await page.keyboard.press('Enter');
        await control(page, 'maintitle', 'Command2').waitFor({state: 'visible'});
        await tabTo(page, 'Command2');
        await page.keyboard.press('Space');
        await waitForScreen(page, 'warpzone');
        await page.close();
    });

    test('arrows move through the warp zone\'s buttons as through a grid', async () => {
        const page = await openApart(run, '?seed=3');
        await toWarpZone(page);
        await tabTo(page, 'warpbutton1');
        const way = [];
        for (const key of ['ArrowRight', 'ArrowDown', 'ArrowLeft', 'ArrowUp']) {
            await page.keyboard.press(key);
            way.push(await focusedControl(page));
        }
        assert.equal(way.at(-1), 'warpbutton1', `round a square of the grid: ${way.join(' ')}`);
        assert.equal(new Set(way).size, 4, `four buttons on the way: ${way.join(' ')}`);
        await page.close();
    });

    test('Escape leaves the game for the page\'s own controls, Shift+Tab comes back, the close box is no stop',
         async () => {
        const page = await openApart(run, '?seed=3');
        await waitForScreen(page, 'maintitle');
        const active = () => page.evaluate(() => {
            const e = document.activeElement;
            return e.id || (e.closest('.client') ? 'game' : e.className || e.tagName);
        });
        await page.keyboard.press('Tab');
        assert.equal(await active(), 'game', 'the first Tab goes into the game');
        await page.keyboard.press('Escape');
        assert.equal(await active(), 'save');
        await page.keyboard.press('Tab');
        assert.equal(await active(), 'open', 'the bar\'s controls take Tab as a page\'s do');
        await page.keyboard.press('Shift+Tab');
        await page.keyboard.press('Shift+Tab');
        assert.equal(await active(), 'game');
        await tabTo(page, 'Command1');
        assert.equal(await framed(page), 1, 'back in the game, its keys are the game\'s again');
        const hint = await page.locator('#keys-hint').textContent();
        assert.equal(hint, pageWord('ja', 'keys-hint'));
        await page.close();
    });
});

describe('read by assistive technology', {concurrency: 4}, () => {
    // Each screen, reached by clicks, then every stop of its window read from Chromium's tree.
    const screens = [
        ['the title', async (page) => waitForScreen(page, 'maintitle')],
        ['a story window', intoTheStory],
        ['the warp zone', (page) => toWarpZone(page)],
        ['the sliding puzzle', (page) => warpTo(page, 'warpbutton3', 'ninepazzle')],
        ['the sugoroku', (page) => warpTo(page, 'warpbutton8', 'manasugo')],
    ];
    for (const [what, reach] of screens) {
        test(`every control the keyboard reaches on ${what} is a named button`, async () => {
            // At speed 4: a game's title card covers its controls for a while, and none is a stop until
            // it goes.
            const page = await openApart(run, '?seed=3&speed=4');
            await reach(page);
            await page.waitForFunction(() => window.rinne?.module); // the program's windows, not the poster
            let stops = [];
            for (let i = 0; i < 100 && !stops.length; ++i) {
                await page.waitForTimeout(100);
                stops = await stopsByTab(page);
            }
            assert.ok(stops.length > 0, 'the keyboard reaches something');
            const spoken = await spokenStops(page);
            assert.equal(spoken.length, stops.length);
            spoken.forEach(({role, name}, i) => {
                // The window itself, where it takes clicks, is a group its text is read in.
                assert.equal(role, stops[i].startsWith('client') ? 'group' : 'button', `${stops[i]}'s role`);
                assert.ok(name.trim(), `${stops[i]} has a name`);
            });
            await page.close();
        });
    }

    test('a message box is an alert dialog named by its title and text, and gives the focus back', async () => {
        const page = await openApart(run, '?seed=3&speed=4');
        await warpTo(page, 'warpbutton8', 'manasugo');
        await control(page, 'manasugo', 'Command2').waitFor({state: 'visible'});
        await tabTo(page, 'Command2');
        await page.keyboard.press('Enter'); // a challenge on the first square fails
        const box = page.getByRole('alertdialog');
        await box.waitFor();
        assert.equal(await box.getAttribute('aria-labelledby'), await page.locator('.box .caption').getAttribute('id'));
        assert.equal(await box.getAttribute('aria-describedby'), await page.locator('.box .message').getAttribute('id'));
        assert.ok(await page.evaluate(() => document.activeElement.matches('.box .ok')), 'OK has the focus');
        assert.deepEqual(await audit(page), []);
        await page.keyboard.press('Enter');
        await box.waitFor({state: 'detached'});
        if (await control(page, 'manasugo', 'Command2').isVisible())
            assert.equal(await focusedControl(page), 'Command2', 'the focus is back where it was');
        await page.close();
    });

    test('a story line is said once it is typed, in a polite live region', async () => {
        const page = await openApart(run, '?seed=3&speed=100');
        await intoTheStory(page);
        const region = page.locator('[aria-live="polite"]');
        await page.waitForFunction(() => document.querySelector('[aria-live="polite"]').textContent.trim());
        const said = await region.textContent();
        const shown = await windowOf(page, 'mesarea1').locator('.label').allTextContents();
        assert.ok(shown.some((text) => text.includes(said) || said.includes(text.trim()) && text.trim()),
                  `"${said}" is a line the window shows`);
        await page.close();
    });
});

describe('axe-core finds nothing serious', {concurrency: 4}, () => {
    test('on the title and the warp zone', async () => {
        const page = await openApart(run, '?seed=3');
        await waitForScreen(page, 'maintitle');
        assert.deepEqual(await audit(page), []);
        await toWarpZone(page);
        assert.deepEqual(await audit(page), []);
        await page.close();
    });

    test('on every screen the warp zone leads to', {concurrency: 4}, async (t) => {
        const page = await openApart(run, '?seed=3');
        await toWarpZone(page);
        const buttons = await windowOf(page, 'warpzone').locator('[data-control^="warpbutton"]')
            .evaluateAll((nodes) => nodes.map((node) => node.dataset.control));
        await page.close();
        assert.equal(buttons.length, 16);
        await Promise.all(buttons.map((name) => t.test(name, async () => {
            const warped = await openApart(run, '?seed=3&speed=4');
            await toWarpZone(warped);
            await clickControl(warped, 'warpzone', name);
            await warped.waitForFunction(() => {
                const shown = [...document.querySelectorAll('.window:not([hidden])')].map((f) => f.dataset.screen);
                return shown.length === 1 && shown[0] !== 'warpzone';
            });
            await warped.waitForTimeout(300);
            assert.deepEqual(await audit(warped), [], (await visibleScreens(warped)).join());
            await warped.close();
        })));
    });
});
