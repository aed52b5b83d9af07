// A long run brought back, and what keeping it costs as it goes, in headless Chromium:
//   keep per event   the page's own work each time the game's loop sleeps (the recording's new lines
//                    read and handed to the browser's storage), median and worst over the run
//   resume           a run of MINUTES game minutes (the sugoroku sat on, its timer ticking five times a
//                    second, at ?speed=100) reloaded: from the reload to its screen showing again
// Run by hand: node tools/bench/web_resume.mjs [PAGE_DIR] [MINUTES]   (default build-web/page, 25)
import {control, forgetKeptRun, launch, serve, waitForScreen, warpTo}
    from '../../tests/web/support.mjs';

const pageDir = process.argv[2] ?? new URL('../../build-web/page', import.meta.url).pathname;
const minutes = Number(process.argv[3] ?? 25);

const server = await serve(pageDir);
const {browser, context} = await launch();
const page = await context.newPage();
await forgetKeptRun(page, server);
await page.goto(server.url + '?seed=3&speed=100');
await warpTo(page, 'warpbutton8', 'manasugo');
await control(page, 'manasugo', 'Command2').waitFor({state: 'visible'});
// The page's own work at each sleep, timed around what the page does there.
await page.evaluate(() => {
    const run = window.rinne.page;
    const keep = run.onSleep;
    window.rinneKeepMs = [];
    run.onSleep = () => {
        const start = performance.now();
        keep();
        window.rinneKeepMs.push(performance.now() - start);
    };
});
const gameMs = () => page.evaluate(() => {
    const lines = window.rinne.module.FS.readFile('/run.txt', {encoding: 'utf8'}).trimEnd().split('\n');
    return Number(lines.at(-1).split(' ')[0]);
});
while (await gameMs() < minutes * 60000)
    await page.waitForTimeout(1000);
await page.waitForTimeout(500);
const keepMs = (await page.evaluate(() => window.rinneKeepMs)).sort((a, b) => a - b);
const lines = await page.evaluate(() => window.rinne.module.FS.readFile('/run.txt', {encoding: 'utf8'})
    .split('\n').length);
const kept = await gameMs();

const start = Date.now();
await page.reload();
await waitForScreen(page, 'manasugo', 60000);
const resumeMs = Date.now() - start;
const state = await page.locator('#state').textContent();
console.log(`run kept: ${(kept / 60000).toFixed(1)} game minutes, ${lines} lines`);
console.log(`keep per event: median ${keepMs[keepMs.length >> 1].toFixed(3)} ms, ` +
            `worst ${keepMs.at(-1).toFixed(3)} ms over ${keepMs.length} sleeps`);
console.log(`resume: ${resumeMs} ms from the reload to its screen (${state})`);
await browser.close();
server.close();
