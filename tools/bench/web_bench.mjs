// The web page's figures, in headless Chromium on this machine (driven as the browser tests drive it):
//   transfer  the page folder's size as a server sends it compressed (gzip -9 where it helps)
//   startup   navigation start to the title window painted, median of 10 fresh loads
//   idle      the game loop's wake-ups and the browser's CPU while the title waits 10 s
//   typing    the browser's CPU while mesarea2 types at its own pace, NEXT PAGE clicked as it shows
// Prints one "result" line per figure. Usage: node web_bench.mjs PAGE_DIR
import {readdir, readFile, stat} from 'node:fs/promises';
import {join} from 'node:path';
import {gzipSync} from 'node:zlib';
import {launch, open, serve, waitForScreen, warpTo} from '../../tests/web/support.mjs';
import {browserProcesses} from './browser_processes.mjs';

const pageDir = process.argv[2];

async function files(dir) {
    const out = [];
    for (const entry of await readdir(dir, {withFileTypes: true})) {
        const path = join(dir, entry.name);
        if (entry.isDirectory())
            out.push(...await files(path));
        else
            out.push(path);
    }
    return out;
}

async function transfer() {
    let raw = 0, sent = 0, firstScreen = 0;
    for (const file of await files(pageDir)) {
        const body = await readFile(file);
        const size = Math.min(body.length, gzipSync(body, {level: 9}).length);
        raw += body.length;
        sent += size;
        if (!file.includes('/pictures/') && !file.endsWith('LICENSE-umefont.txt'))
            firstScreen += size;
    }
    console.log(`transfer: the folder is ${(raw / 1e6).toFixed(2)} MB, ${(sent / 1e6).toFixed(2)} MB compressed; ` +
                `the page without pictures ${(firstScreen / 1e6).toFixed(2)} MB`);
    console.log(`result transfer_mb=${(sent / 1e6).toFixed(2)} raw_mb=${(raw / 1e6).toFixed(2)} page_mb=${(firstScreen / 1e6).toFixed(2)}`);
}

// CPU of every process of the browser, from the scheduler's own count (ns run), as the desktop's
// benchmarks read their own: the Chromium processes under this one.
async function browserCpuMs() {
    let ns = 0;
    for (const {pid} of await browserProcesses()) {
        try {
            for (const task of await readdir(`/proc/${pid}/task`))
                ns += Number((await readFile(`/proc/${pid}/task/${task}/schedstat`, 'utf8')).split(' ')[0]);
        } catch {}
    }
    return ns / 1e6;
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function startup(server) {
    const times = [];
    for (let i = 0; i < 10; ++i) {
        const {browser, context} = await launch();
        const page = await open(context, server, '?seed=3');
        await page.waitForFunction(() => window.rinneFirstWindowMs, null, {timeout: 20000});
        times.push(await page.evaluate(() => window.rinneFirstWindowMs));
        await browser.close();
    }
    console.log(`startup: navigation to the title painted ${median(times).toFixed(0)} ms (median of 10; ` +
                `${Math.min(...times).toFixed(0)} to ${Math.max(...times).toFixed(0)} ms)`);
    console.log(`result startup_ms=${median(times).toFixed(0)}`);
}

async function idle(server) {
    const {browser, context} = await launch();
    const page = await open(context, server, '?seed=3');
    await waitForScreen(page, 'maintitle');
    await page.waitForTimeout(1500);
    const wakes = await page.evaluate(() => window.rinne.page.loopWakeups);
    const cpu = await browserCpuMs();
    await page.waitForTimeout(10000);
    const woke = await page.evaluate(() => window.rinne.page.loopWakeups) - wakes;
    const used = await browserCpuMs() - cpu;
    console.log(`idle: the title left alone 10 s: ${woke} wake-ups of the game loop, the browser ${used.toFixed(0)} ms CPU`);
    console.log(`result idle_wakeups=${woke} idle_cpu_ms=${used.toFixed(0)}`);
    await browser.close();
}

async function typing(server) {
    const {browser, context} = await launch();
    const page = await open(context, server, '?seed=3');
    await warpTo(page, 'warpbutton2', 'mesarea2');
    // The player turns the page the moment NEXT PAGE shows, from inside the page (no driver round trip).
    await page.evaluate(() => {
        const next = document.querySelector('.window[data-screen="mesarea2"] [data-control="Command2"]');
        new MutationObserver(() => {
            if (!next.hidden) {
                const r = next.getBoundingClientRect();
                const at = {clientX: r.x + r.width / 2, clientY: r.y + r.height / 2, button: 0, bubbles: true, pointerId: 1};
                next.dispatchEvent(new PointerEvent('pointerdown', at));
                next.dispatchEvent(new PointerEvent('pointerup', at));
            }
        }).observe(next, {attributes: true});
    });
    await page.waitForTimeout(1500);
    // The page's own share: the game's WebAssembly and the page's script, as Chromium counts them.
    const cdp = await context.newCDPSession(page);
    await cdp.send('Performance.enable');
    const scriptMs = async () => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'ScriptDuration').value * 1000;
    const script = await scriptMs();
    const cpu = await browserCpuMs();
    const letters = () => page.$$eval('.window[data-screen="mesarea2"] .label', (ls) => ls.reduce((n, l) => n + l.textContent.length, 0));
    const seconds = 10;
    let typed = 0, last = await letters();
    for (let i = 0; i < seconds * 10; ++i) {
        await page.waitForTimeout(100);
        const now = await letters();
        typed += Math.max(0, now - last);
        last = now;
    }
    const used = (await browserCpuMs() - cpu) / seconds;
    const scripts = (await scriptMs() - script) / seconds;
    console.log(`typing: mesarea2 typing: the browser ${used.toFixed(1)} ms CPU per second, of which the game and the page's ` +
                `script ${scripts.toFixed(1)} ms; about ${(typed / seconds).toFixed(1)} letters per second`);
    console.log(`result typing_cpu_ms_per_s=${used.toFixed(1)} script_ms_per_s=${scripts.toFixed(1)} letters_per_s=${(typed / seconds).toFixed(1)}`);
    await browser.close();
}

await stat(join(pageDir, 'index.html'));
const server = await serve(pageDir);
await transfer();
await startup(server);
await idle(server);
await typing(server);
server.close();
