// What the title left alone costs the browser, against a bare page showing the same title (the same
// face and style, no script: bare_page.mjs), in Debian's Chromium headless driven over its DevTools pipe
// (no test driver inside the browser, the offline worker let run as a player's browser runs it). One
// browser for every round, warmed up first, as a player's is already running; each round serves its page
// on a port of its own, so that the browser has kept nothing of it (what a browser keeps is per origin):
//   first visit  the page opened, the title up (for the game page: its program running), 1.5 s (or as
//                given), then 10 s left alone: its processes' CPU (the scheduler's own count, every
//                thread) and context switches
//   later visit  the same in a new tab, the third visit, from what the first ones kept (the worker's copy),
//                once the earlier visits' renderers have ended, as they have when a player comes back
// Prints the median of the rounds per page and per process (browser, renderer, GPU, network, storage,
// ...), the threads where the game page's time goes beyond the bare page's, and each second's mean (where
// a one-off falls), and a "result" line.
// Run by hand: node tools/bench/web_idle.mjs [PAGE_DIR[,PAGE_DIR...]] [ROUNDS] [SETTLE_MS]
// (default build-web/page, 5 rounds, 1500 ms: a longer settling leaves out what follows a page's load)
import {mkdtemp, readdir, readFile, rm} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {launchOverPipe} from '../web/cdp_pipe.mjs';
import {serve} from '../../tests/web/support.mjs';
import {writeBarePage} from './bare_page.mjs';
import {browserProcesses} from './browser_processes.mjs';

// Several builds (DIR,DIR): each round visits each in turn, so that they are held against the bare page
// under the same load (this machine's is anything but steady).
const pageDirs = (process.argv[2] ?? new URL('../../build-web/page', import.meta.url).pathname).split(',');
const rounds = Number(process.argv[3] ?? 5);
const idleSeconds = 10;
const settleMs = Number(process.argv[4] ?? 1500);
const warmUpMs = 40000;
const coolDownMs = 3000;
const restMs = 60000;

// A Chromium process by what it does: its --type, and a utility process's service.
function kindOf(cmdline) {
    const type = /--type=([\w-]+)/.exec(cmdline)?.[1];
    if (!type)
        return 'browser';
    if (type === 'utility')
        return /--utility-sub-type=[\w.]*?(\w+)\.mojom\.(\w+)/.exec(cmdline)?.[2] ?? 'utility';
    return type;
}

// Every thread of every Chromium process under this node: ns run, context switches, process and name.
async function threads() {
    const out = new Map();
    for (const {pid, cmdline} of await browserProcesses()) {
        try {
            const kind = kindOf(cmdline);
            for (const tid of await readdir(`/proc/${pid}/task`)) {
                const status = await readFile(`/proc/${pid}/task/${tid}/status`, 'utf8');
                const switches = ['voluntary_ctxt_switches', 'nonvoluntary_ctxt_switches']
                    .reduce((sum, key) => sum + Number(new RegExp(`^${key}:\\s*(\\d+)`, 'm').exec(status)[1]), 0);
                out.set(`${pid}/${tid}`, {
                    pid, kind, name: /^Name:\s*(.*)$/m.exec(status)[1],
                    ns: Number((await readFile(`/proc/${pid}/task/${tid}/schedstat`, 'utf8')).split(' ')[0]),
                    switches,
                });
            }
        } catch {
            // a process or thread that ended meanwhile
        }
    }
    return out;
}

// What each thread used between two readings (a thread begun meanwhile from nothing).
function used(before, after) {
    const out = [];
    for (const [key, now] of after) {
        const then = before.get(key) ?? {ns: 0, switches: 0};
        out.push({...now, ms: (now.ns - then.ns) / 1e6, switches: now.switches - then.switches});
    }
    return out;
}

// The page at `url` opened in a new tab, until it is up and settled.
async function openSettled(browser, url, game) {
    const tab = await browser.newTab(url);
    if (game) {
        await tab.waitFor('window.rinne?.module && window.rinneFirstWindowMs', 60000);
    } else {
        await tab.waitFor('document.readyState === "complete" && document.fonts.status === "loaded"', 60000);
    }
    await new Promise((resolve) => setTimeout(resolve, settleMs));
    return tab;
}

// The threads' use over `seconds`, and each second's total (where a one-off falls).
async function idleFor(seconds) {
    const before = await threads();
    const perSecond = [];
    let last = before;
    for (let s = 0; s < seconds; ++s) {
        await new Promise((resolve) => setTimeout(resolve, 1000));
        const now = await threads();
        perSecond.push(total(used(last, now), 'ms'));
        last = now;
    }
    const list = used(before, last);
    list.perSecond = perSecond;
    return list;
}

const renderers = async () => (await browserProcesses()).filter(({cmdline}) => kindOf(cmdline) === 'renderer').length;

// The browser back to the renderers it ran before a visit. A closed tab's renderer lives on while the
// page's offline worker runs out its idle time (half a minute after its last event), and goes to the
// background then, purging its memory: a player's later visit comes long after that, and the next
// page measured is not to pay for this one.
async function rest(baseline) {
    for (const end = Date.now() + restMs; (await renderers()) > baseline && Date.now() < end;)
        await new Promise((resolve) => setTimeout(resolve, 500));
    await new Promise((resolve) => setTimeout(resolve, coolDownMs));
}

// One round of a page, served afresh on a port of its own, so that the browser has kept nothing of it
// (what a browser keeps is per origin): the first visit measured, then a later one in a new tab.
async function round(browser, dir, query, game) {
    const server = await serve(dir);
    const baseline = await renderers();
    try {
        const first = await openSettled(browser, server.url + query, game);
        const wakeups = game ? await first.evaluate('window.rinne.page.loopWakeups') : 0;
        const firstVisit = await idleFor(idleSeconds);
        const woke = game ? await first.evaluate('window.rinne.page.loopWakeups') - wakeups : 0;
        await first.close();
        // A visit between: the first visit's files came from the network, the later ones' from the
        // worker's copy, which the browser fills in as it serves them (the scripts' compiled code).
        await (await openSettled(browser, server.url + query, game)).close();
        await rest(baseline);
        const later = await openSettled(browser, server.url + query, game);
        const laterVisit = await idleFor(idleSeconds);
        await later.close();
        await rest(baseline);
        return {firstVisit, laterVisit, woke};
    } finally {
        await server.close();
    }
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const total = (list, field) => list.reduce((sum, t) => sum + t[field], 0);
const byKind = (list, kind, field) => total(list.filter((t) => t.kind === kind), field);

function report(visit, runs, game = 'game') {
    const kinds = [...new Set(Object.values(runs).flatMap((rs) => rs.flatMap((r) => r[visit].map((t) => t.kind))))].sort();
    const figure = (page, pick) => median(runs[page].map((r) => pick(r[visit])));
    console.log(`${game}, ${visit === 'firstVisit' ? 'first visit' : 'later visit'}: ${idleSeconds} s of the title ` +
                `left alone, median of ${rounds} rounds`);
    const row = (label, pick) => {
        const bare = figure('bare', pick), page = figure(game, pick);
        console.log(`  ${label.padEnd(22)} game ${page.toFixed(1).padStart(7)}   bare ${bare.toFixed(1).padStart(7)}` +
                    (bare >= 0.05 ? `   ${(page / bare).toFixed(2)} x` : ''));
        return {game: page, bare};
    };
    const cpu = row('all processes, ms', (list) => total(list, 'ms'));
    const switches = row('context switches', (list) => total(list, 'switches'));
    for (const kind of kinds)
        row(`  ${kind}, ms`, (list) => byKind(list, kind, 'ms'));
    // Where the game page's time goes beyond the bare page's: threads by process and name.
    const threadTimes = (page) => {
        const sums = new Map();
        for (const r of runs[page]) {
            for (const t of r[visit]) {
                const key = `${t.kind}: ${t.name}`;
                sums.set(key, (sums.get(key) ?? 0) + t.ms / rounds);
            }
        }
        return sums;
    };
    const bare = threadTimes('bare');
    const beyond = [...threadTimes(game)].map(([key, ms]) => [key, ms - (bare.get(key) ?? 0), ms])
        .filter(([, extra]) => extra > 0.5).sort((a, b) => b[1] - a[1]).slice(0, 8);
    for (const [key, extra, ms] of beyond)
        console.log(`    +${extra.toFixed(1)} ms ${key} (${ms.toFixed(1)} ms, mean)`);
    const perSecond = (page) => runs[page][0][visit].perSecond.map((_, s) =>
        (runs[page].reduce((sum, r) => sum + r[visit].perSecond[s], 0) / rounds).toFixed(1)).join(' ');
    console.log(`  each second, mean ms: game ${perSecond(game)}`);
    console.log(`                        bare ${perSecond('bare')}`);
    return {cpu, switches};
}

const bareDir = await mkdtemp(join(tmpdir(), 'rinne-bare-'));
await writeBarePage(bareDir);
// One browser for every round, as a player's is already running: what a browser does once in its first
// half minute (its spare renderer, its first writes) is no page's.
const browser = await launchOverPipe(['--window-size=1024,768', '--lang=ja']);
await new Promise((resolve) => setTimeout(resolve, warmUpMs));
const runs = {bare: [], ...Object.fromEntries(pageDirs.map((dir) => [dir, []]))};
const wakeups = [];
try {
    for (let i = 0; i < rounds; ++i) {
        runs.bare.push(await round(browser, bareDir, '', false));
        for (const dir of pageDirs) {
            const r = await round(browser, dir, '?seed=3', true);
            runs[dir].push(r);
            wakeups.push(r.woke);
        }
    }
} finally {
    await browser.close();
    await rm(bareDir, {recursive: true, force: true});
}
console.log(`game loop wake-ups while the title waited: ${wakeups.join(', ')}`);
const ratio = (f) => (f.game / f.bare).toFixed(2);
for (const dir of pageDirs) {
    const first = report('firstVisit', runs, dir);
    const later = report('laterVisit', runs, dir);
    console.log(`result page=${dir} idle_cpu_ms=${first.cpu.game.toFixed(0)} bare_idle_cpu_ms=${first.cpu.bare.toFixed(0)} ` +
                `idle_cpu_ratio=${ratio(first.cpu)} idle_switches=${first.switches.game.toFixed(0)} ` +
                `bare_idle_switches=${first.switches.bare.toFixed(0)} later_idle_cpu_ms=${later.cpu.game.toFixed(0)} ` +
                `later_idle_cpu_ratio=${ratio(later.cpu)} later_idle_switches=${later.switches.game.toFixed(0)} ` +
                `bare_later_idle_switches=${later.switches.bare.toFixed(0)}`);
}
