// The page in the player's language: ?lang=en plays the game in English with the page's own words in
// English, and the browser's languages choose when the address does not. A language the game lacks is
// refused with the other options of the address (navigation.test.mjs).
import {describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {caption, clickControl, control, open, useBrowser, waitForScreen, windowOf} from './support.mjs';

const run = useBrowser();

// Kana and kanji: a Japanese word anywhere in a text.
const japanese = /[\u3041-\u30fa\u30fc\u4e00-\u9fff]/;

describe('?lang=en', () => {
    test('shows the title, a story screen and the page itself in English', async () => {
        const page = await open(run.context, run.server, '?lang=en&seed=3&speed=4');
        await waitForScreen(page, 'maintitle');
        assert.equal(await windowOf(page, 'maintitle').locator('.caption').textContent(), 'Title Screen');
        assert.equal(await caption(page, 'maintitle', 'Label1'), "Rinne's Rescue Mission");
        assert.equal(await page.title(), 'Rinne Rescue');
        assert.doesNotMatch(await page.locator('#bar').innerText(), japanese);
        await clickControl(page, 'maintitle', 'Command1');
        await waitForScreen(page, 'mesarea1');
        // The first page typed whole: NEXT PAGE shows.
        await control(page, 'mesarea1', 'Command2').waitFor({state: 'visible', timeout: 30000});
        const lines = await windowOf(page, 'mesarea1').locator('[data-control^="meslabel1"]').allTextContents();
        assert.ok(lines[0].trim().length > 0, 'the story has begun');
        for (const line of lines)
            assert.doesNotMatch(line, japanese);
        assert.doesNotMatch(await windowOf(page, 'mesarea1').locator('.caption').textContent(), japanese);
        assert.deepEqual(page.errors, []);
        await page.close();
    });
});

describe('without ?lang', () => {
    const cases = [
        {locale: 'en-GB', caption: "Rinne's Rescue Mission"},
        {locale: 'ja-JP', caption: 'リンネの救出ミッション'},
        {locale: 'fr-FR', caption: 'リンネの救出ミッション'},
    ];
    for (const {locale, caption: expected} of cases) {
        test(`a browser in ${locale} shows the title in the first language the game has`, async () => {
            const context = await run.browser.newContext({locale, serviceWorkers: 'block'});
            const page = await open(context, run.server, '?seed=3');
            await waitForScreen(page, 'maintitle');
            await page.waitForFunction((text) => document.querySelector(
                '.window[data-screen="maintitle"] [data-control="Label1"]')?.textContent === text, expected);
            await context.close();
        });
    }
});
