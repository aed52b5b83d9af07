// Nothing moves as the page arrives: the title and the bar are painted where they stay, from the first
// paint to the game ready to play and the loading line gone, on a desktop view and on a phone upright
// and on its side, in both languages (the browser's layout-shift entries, read from the page, sum to
// 0); and the page describes itself in its language for a search engine's listing.
import {describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {pageWord, useBrowser} from './support.mjs';

const run = useBrowser();

const views = [
    {name: 'a desktop view', options: {viewport: {width: 1350, height: 940}}},
    {name: 'a phone upright', options: {viewport: {width: 390, height: 844}, deviceScaleFactor: 3, isMobile: true,
                                        hasTouch: true}},
    {name: 'a phone on its side', options: {viewport: {width: 844, height: 390}, deviceScaleFactor: 3, isMobile: true,
                                            hasTouch: true}},
];
const languages = [
    {code: 'ja', locale: 'ja-JP'},
    {code: 'en', locale: 'en-US'},
];

describe('no layout shift', () => {
    for (const view of views) {
        for (const language of languages) {
            test(`on ${view.name}, in ${language.code}`, async () => {
                const context = await run.browser.newContext({...view.options, locale: language.locale,
                                                              serviceWorkers: 'block'});
                const page = await context.newPage();
                await page.addInitScript(() => {
                    window.rinneShifts = [];
                    new PerformanceObserver((list) => {
                        for (const entry of list.getEntries()) {
                            window.rinneShifts.push({value: entry.value, moved: entry.sources.map(
                                (source) => source.node?.id || source.node?.className || source.node?.nodeName)});
                        }
                    }).observe({type: 'layout-shift', buffered: true});
                });
                await page.goto(run.server.url);
                await page.waitForFunction(() => window.rinne?.module && window.rinneFirstWindowMs);
                await page.locator('#loading').waitFor({state: 'hidden'});
                await page.waitForTimeout(500); // a frame or two after the last change
                assert.deepEqual(await page.evaluate(() => window.rinneShifts), []);
                assert.equal(await page.locator('meta[name="description"]').getAttribute('content'),
                             pageWord(language.code, 'description'));
                await context.close();
            });
        }
    }
});
