// A game left running in a background tab: its clock keeps real time, as a minimised window's does on
// the desktop, although the browser holds a hidden page's timers back.
import {after, before, describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {serve} from './support.mjs';
import {launchOverPipe} from '../../tools/web/cdp_pipe.mjs';

// Shorter than the minutes a player leaves the tab for, at a higher speed: the browser holds a hidden
// page's timers to one wake-up a second from the start. RINNE_HIDDEN=seconds,speed for the long form
// (after five minutes hidden the browser holds them to one a minute).
const [hiddenSeconds, speed] = (process.env.RINNE_HIDDEN ?? '60,4').split(',').map(Number);
const hiddenMs = hiddenSeconds * 1000;

let server, browser;
before(async () => {
    server = await serve();
    browser = await launchOverPipe();
});
after(async () => {
    await browser?.close();
    server?.close();
});

const shown = (screen, name) => `.window[data-screen="${screen}"]:not([hidden]) [data-control="${name}"]:not([hidden])`;

// The seconds left (as the game keeps them, in a label it never shows) and the page's own time, read
// together.
const clock = '.window[data-screen="keysearch2"] [data-control="nokoritimeyou"]';
const clockNow = `({seconds: Number(document.querySelector('${clock}').textContent), ms: performance.now()})`;

// How many times a chain of 100 ms timeouts of the page's own fires in two seconds: 20 on a page in
// front, far fewer on a page the browser holds back.
const ownTimeouts = `new Promise((resolve) => {
    let fired = 0;
    const end = performance.now() + 2000;
    const next = () => setTimeout(() => performance.now() < end ? (++fired, next()) : resolve(fired), 100);
    next();
})`;

describe('a page in a background tab', () => {
    test(`keeps the game's clock at real time while hidden for ${hiddenMs / 1000} s at speed ${speed}`, async () => {
        const game = await browser.newTab(`${server.url}?seed=3&speed=${speed}`);
        await game.waitFor(`!!document.querySelector('${shown('maintitle', 'Label1')}')`);
        // Single clicks, never double ones: each further from the one before than a double click's two.
        for (let i = 0; i < 10; ++i)
            await game.click(shown('maintitle', 'Label1'), {aside: i % 2 ? 12 : -12});
        await game.waitFor(`!!document.querySelector('${shown('maintitle', 'Command2')}')`);
        await game.click(shown('maintitle', 'Command2'));
        await game.waitFor(`!!document.querySelector('${shown('warpzone', 'warpbutton7')}')`);
        await game.click(shown('warpzone', 'warpbutton7'));
        await game.waitFor(`!!document.querySelector('${shown('keysearch2', 'lastopen')}')`);

        await browser.newTab('about:blank'); // in front of the game's tab
        assert.equal(await game.evaluate('document.visibilityState'), 'hidden');
        // Without this the test would prove nothing: the browser really holds the hidden page back.
        const fired = await game.evaluate(ownTimeouts);
        assert.ok(fired <= 10, `the hidden page's own timeouts fired ${fired} times of 20`);

        const start = await game.evaluate(clockNow);
        await new Promise((resolve) => setTimeout(resolve, hiddenMs));
        const end = await game.evaluate(clockNow);
        assert.equal(await game.evaluate('document.visibilityState'), 'hidden');
        const counted = start.seconds - end.seconds;
        const real = (end.ms - start.ms) * speed / 1000;
        console.log(`# hidden ${((end.ms - start.ms) / 1000).toFixed(1)} s at speed ${speed}: the clock counted ${
            counted} s of ${real.toFixed(1)} s (the page's own timeouts: ${fired} of 20 in 2 s)`);
        assert.ok(Math.abs(counted - real) <= 2,
                  `the clock counted ${counted} s while ${real.toFixed(1)} s of game time went by`);
    });
});
