// A long run brought back, and what keeping it costs as it goes, in headless Chromium:
//   keep per event   the page's own work each time the game's loop sleeps (the recording's new lines
//                    read and handed to the browser's storage), median and worst over the run
//   resume           a run of MINUTES game minutes (the sugoroku sat on, its timer ticking five times a
//                    second, at ?speed=100) reloaded: from the reload to its screen showing again;
//                    and, given RECORDING (the whole simulated run, build/web-tests/whole-run.txt), that
//                    run kept as if the page had gone just before its last box, opened again
// Run by hand: node tools/bench/web_resume.mjs [PAGE_DIR] [MINUTES] [RECORDING]
//   (default build-web/page, 25, none)
import {readFile} from 'node:fs/promises';
import {control, forgetKeptRun, launch, serve, visibleScreens, waitForScreen, warpTo}
    from '../../tests/web/support.mjs';

const pageDir = process.argv[2] ?? new URL('../../build-web/page', import.meta.url).pathname;
const minutes = Number(process.argv[3] ?? 25);
const recording = process.argv[4];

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
await page.close();

if (recording) {
    const lines = (await readFile(recording, 'utf8')).trimEnd().split('\n');
    const cut = lines.findLastIndex((line) => / box /.test(line));
    const text = lines.slice(0, cut).join('\n') + '\n';
    // Written as the page writes it, from a page of the same origin that keeps no run of its own.
    const writer = await context.newPage();
    await writer.goto(server.url + 'fonts/LICENSE-umefont.txt');
    await writer.evaluate((text) => new Promise((resolve, reject) => {
        const request = indexedDB.open('rinne-rescue', 1);
        request.onupgradeneeded = () => request.result.createObjectStore('run', {autoIncrement: true});
        request.onsuccess = () => {
            const transaction = request.result.transaction('run', 'readwrite');
            transaction.objectStore('run').clear();
            transaction.objectStore('run').add(text);
            transaction.oncomplete = resolve;
            transaction.onerror = () => reject(transaction.error);
        };
    }), text);
    await writer.close();
    const opened = await context.newPage();
    const start = Date.now();
    await opened.goto(server.url);
    await opened.waitForFunction(() => window.rinne?.module &&
                                       document.querySelector('.window:not(.poster):not([hidden])'), null,
                                 {timeout: 60000});
    const shown = await visibleScreens(opened);
    const last = lines[cut - 1].split(' ')[0];
    console.log(`resume of the whole simulated run (${(last / 60000).toFixed(1)} game minutes, ${cut} lines): ` +
                `${Date.now() - start} ms from the address to ${shown.join(', ')} showing`);
}
await browser.close();
server.close();
