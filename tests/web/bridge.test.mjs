// The bridge between the program and the page is declared once, on the C++ side (app/web/page_bridge.cpp:
// its calls to the page, and the names its kinds cross by): every call it makes is one the page
// answers, and every control kind it names is one the page's style draws.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {readFile} from 'node:fs/promises';
import {open, useBrowser, waitForScreen} from './support.mjs';

const run = useBrowser();
const source = (path) => readFile(new URL(`../../${path}`, import.meta.url), 'utf8');
const bridge = await source('app/web/page_bridge.cpp');
const calls = [...new Set([...bridge.matchAll(/Module\.page\.(\w+)\(/g)].map((match) => match[1]))];
const kinds = [...bridge.matchAll(/\{ControlKind::\w+, "(\w+)"\}/g)].map((match) => match[1]);

test('every call the program makes is one the page answers', async () => {
    assert.ok(calls.length > 10, calls.join(' '));
    const page = await open(run.context, run.server, '?seed=3');
    await page.waitForFunction(() => window.rinne?.module);
    await waitForScreen(page, 'maintitle');
    const unanswered = await page.evaluate(
        (names) => names.filter((name) => typeof window.rinne.page[name] !== 'function'), calls);
    assert.deepEqual(unanswered, []);
    await page.close();
});

test('every control kind the program names has its look in the page\'s style', async () => {
    assert.ok(kinds.length > 0, 'the kinds\' names are where this test reads them');
    const style = await source('app/web/page/page.css');
    assert.deepEqual(kinds.filter((kind) => !new RegExp(`^\\.${kind}\\b`, 'm').test(style)), []);
});

// A key the page queued under a name the program does not know stops the game with a check.
test('every key the page sends is one the program knows, and the program knows each of the page\'s keys', async () => {
    const known = [...bridge.matchAll(/\{rt::Key::\w+, "(\w+)"\}/g)].map((match) => match[1]);
    assert.ok(known.length > 0, 'the keys\' names are where this test reads them');
    const pageSource = await source('app/web/page/game_page.js');
    const gameKey = pageSource.slice(pageSource.indexOf('function gameKey'));
    const sent = [...gameKey.slice(0, gameKey.indexOf('\n}')).matchAll(/'([a-zA-Z]+)'/g)].map((match) => match[1])
        .filter((name) => /^[a-z]/.test(name));
    assert.deepEqual([...new Set(sent)].sort(), [...known].sort());
});
