// A line typed a letter at a time is laid out whole: a letter shows, from the moment it is typed, where
// it stands once the whole line shows, on the same line, so no word jumps to the next line as it grows.
// The page is told a label's letters one more at a time, as the game tells it, and every letter shown
// is measured (Range.getClientRects) against where the whole line puts it.
import {describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {clickControl, open, useBrowser, waitForScreen, windowOf} from './support.mjs';

const run = useBrowser();

// A story line's label: 609 pixels wide, the face at 21 pixels; this one tall enough to show every line
// it wraps to. A label given an edge is just as wide as that part of the line, and `slack` more: as wide
// as a word's first letters (an edge ending mid-word), typing onto the end of the line would make the
// word jump down as it grows.
const storyWidth = 609, height = 200, fontPx = 21;
const lines = [
    {name: 'Japanese, short', line: '「ふぁ……よく寝たぁ。ソウタ、おはよー」', wraps: false},
    {name: 'Japanese, wrapping', wraps: true,
     line: '街の景色はとっくに消え、窓の外は深い森。列車はまだ走り続けていて、どこまで行くのかは誰も知らない。'},
    // A full stop may not start a line: the letter before it goes down with it.
    {name: 'Japanese, a full stop takes its letter down', line: '街の景色はとっくに消え、窓の外は深い森。列車はまだ走る。',
     wraps: true, edge: '街の景色はとっくに消え、窓の外は深い森'},
    {name: 'English, short', line: 'Good morning, Sota!', wraps: false},
    {name: 'English, wrapping', wraps: true,
     line: 'Rinne rubbed her eyes and looked out of the window, where the town had long since given way to a deep, ' +
           'dark forest that went on and on.'},
    {name: 'English, a word goes down', wraps: true, edge: 'Rinne rubbed her eyes and looked out of the win',
     line: 'Rinne rubbed her eyes and looked out of the window, where the town had gone.'},
    // At the story's width, a word of half its width: its first letters fit after the words before it.
    {name: 'a long word goes down', wraps: true,
     line: 'Out of nowhere Rinne said the word Pneumonoultramicroscopicsilicovolcanoconiosis, and sighed.'},
    {name: 'a word ends at the edge', line: 'The forest went on and on, tree after tree.', wraps: true,
     edge: 'The forest went on and on,', slack: 0},
    {name: 'a word ends just past the edge', line: 'The forest went on and on, tree after tree.', wraps: true,
     edge: 'The forest went on and on,', slack: -1},
    {name: 'the line ends at the edge', line: 'The forest went on and on.', wraps: false,
     edge: 'The forest went on and on.', slack: 0},
    {name: 'the line ends just past the edge', line: 'The forest went on and on.', wraps: true,
     edge: 'The forest went on and on.', slack: -1},
];

// Types `line` into a label of a window of the test's own on the page, letter by letter, and returns where
// each letter shows at each step and where the whole line puts it (pixels from the label's corner). It
// ends with none of the line's letters typed.
function typeOnThePage([{line, edge, slack = 0}, {storyWidth, height, fontPx}]) {
    const page = window.rinne.page;
    const windowId = 1e6, id = windowId + 1; // beyond any the program numbers
    page.createWindow(windowId, 'typing', 'typing', storyWidth + 40, height + 40);
    page.createControl(windowId, id, 'label', 'line');
    const label = page.controls.get(id).element;
    let width = storyWidth;
    const show = (text, toCome) =>
        page.setLabel(id, 0, 0, width, height, true, text, toCome, fontPx, false, false, -1, 0);
    page.setWindow(windowId, true, 0xffffff);
    if (edge !== undefined) {
        show(edge, '');
        const range = document.createRange();
        range.selectNodeContents(label);
        width = Math.ceil(range.getBoundingClientRect().width) + slack;
    }
    const letters = [...line];
    const places = (shown) => {
        const corner = label.getBoundingClientRect();
        const text = label.firstChild;
        return letters.slice(0, shown).map((_, i) => {
            const range = document.createRange();
            range.setStart(text, i);
            range.setEnd(text, i + 1);
            const box = range.getClientRects()[0];
            return {x: box.left - corner.left, y: box.top - corner.top};
        });
    };
    show(line, '');
    const whole = places(letters.length);
    const lineTops = new Set(whole.map((place) => place.y));
    const steps = [];
    for (let shown = 1; shown <= letters.length; ++shown) {
        show(letters.slice(0, shown).join(''), letters.slice(shown).join(''));
        steps.push(places(shown));
    }
    show('', line);
    return {whole, steps, lineCount: lineTops.size, id};
}

// Layout's own unit is a 64th of a pixel; a blank hanging at the end of a line may land one off.
const nearEnough = 0.05;

describe('a typed line is laid out whole', () => {
    for (const typed of lines) {
        test(typed.name, async () => {
            const page = await open(run.context, run.server);
            await page.waitForFunction(() => window.rinne?.page && document.fonts.status === 'loaded');
            const {whole, steps, lineCount, id} = await page.evaluate(typeOnThePage, [typed, {storyWidth, height, fontPx}]);
            assert.equal(lineCount > 1, typed.wraps,
                         `the line does not wrap as the case means it to (${lineCount} lines)`);
            steps.forEach((places, step) => {
                places.forEach((place, i) => {
                    const want = whole[i];
                    assert.ok(Math.abs(place.x - want.x) < nearEnough && Math.abs(place.y - want.y) < nearEnough,
                              `after ${step + 1} letters, "${[...typed.line].slice(0, step + 1).join('')}": letter ` +
                              `${i + 1} ('${[...typed.line][i]}') shows at (${place.x}, ${place.y}), the whole line ` +
                              `puts it at (${want.x}, ${want.y})`);
                });
            });
            // The letters still to come hold their places unseen: with none typed, the label shows nothing.
            const label = windowOf(page, 'typing').locator('[data-control="line"]');
            const shot = await label.screenshot();
            await page.evaluate((id) => window.rinne.page.controls.get(id).element.removeAttribute('data-to-come'), id);
            assert.ok(shot.equals(await label.screenshot()), 'letters still to come show');
            assert.deepEqual(page.errors, []);
            await page.close();
        });
    }
});

describe('the game tells the page the whole line', () => {
    test('a story label is told its whole line before its first letter shows', async () => {
        const page = await open(run.context, run.server, '?seed=3');
        await waitForScreen(page, 'maintitle');
        // Every state of the first line's label, as the page is told it, from before its window opens.
        await page.evaluate(() => {
            window.typedStates = [];
            new MutationObserver(() => {
                const label = document.querySelector('.window[data-screen="mesarea1"] [data-control="meslabel1(0)"]');
                if (label)
                    window.typedStates.push({text: label.textContent, toCome: label.dataset.toCome ?? ''});
            }).observe(document.body, {attributes: true, childList: true, characterData: true, subtree: true});
        });
        await clickControl(page, 'maintitle', 'Command1');
        const label = windowOf(page, 'mesarea1').locator('[data-control="meslabel1(0)"]');
        await page.waitForFunction(() => window.typedStates.some((s) => s.text && !s.toCome), null, {timeout: 15000});
        const line = await label.textContent();
        const states = await page.evaluate(() => window.typedStates);
        const typing = states.filter((s) => s.toCome);
        assert.ok(typing.some((s) => s.text === '' && s.toCome === line),
                  'the whole line was not told before its first letter');
        for (const s of typing)
            assert.equal(s.text + s.toCome, line, `while typing "${s.text}", the rest told is "${s.toCome}"`);
        assert.deepEqual(page.errors, []);
        await page.close();
    });
});
