// Debian's Chromium driven over its DevTools pipe directly, with nothing but node: the page's build draws
// its posters in it (finish_page.mjs), and the browser tests use it for what playwright-core cannot do:
// let a page be hidden. Playwright keeps every page it drives "visible" (it turns on the DevTools focus
// emulation, which holds the page as if on screen), so a tab in the background never happens under it.
import {spawn} from 'node:child_process';
import {mkdtemp, rm} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';

// How every headless Chromium of the page's build, tests and benchmarks starts.
export const browserOptions = {
    executablePath: '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--font-render-hinting=none'],
};

// `profile`: a folder of the caller's to keep the browser's profile in (what it stores outlives it,
// as a player's does), else one of its own that goes with it.
export async function launchOverPipe(extraArgs = [], profile = null) {
    const ownProfile = !profile;
    profile ??= await mkdtemp(join(tmpdir(), 'rinne-cdp-'));
    const child = spawn(browserOptions.executablePath, [
        ...browserOptions.args, ...extraArgs, '--headless', '--remote-debugging-pipe', `--user-data-dir=${profile}`,
        'about:blank'],
        {stdio: ['ignore', 'ignore', 'ignore', 'pipe', 'pipe']});
    const toBrowser = child.stdio[3], fromBrowser = child.stdio[4];
    const waiting = new Map();
    let lastId = 0, pending = '';
    fromBrowser.setEncoding('utf8');
    fromBrowser.on('data', (chunk) => {
        pending += chunk;
        for (let end; (end = pending.indexOf('\0')) >= 0; pending = pending.slice(end + 1)) {
            const message = JSON.parse(pending.slice(0, end));
            const reply = waiting.get(message.id);
            if (!reply)
                continue;
            waiting.delete(message.id);
            if (message.error)
                reply.reject(new Error(`${reply.method}: ${message.error.message}`));
            else
                reply.resolve(message.result);
        }
    });
    const send = (method, params = {}, sessionId = undefined) => new Promise((resolve, reject) => {
        const id = ++lastId;
        waiting.set(id, {resolve, reject, method});
        toBrowser.write(JSON.stringify({id, method, params, sessionId}) + '\0');
    });

    // A new tab at `url`, in front of the others.
    async function newTab(url) {
        const {targetId} = await send('Target.createTarget', {url, newWindow: false});
        await send('Target.activateTarget', {targetId});
        const {sessionId} = await send('Target.attachToTarget', {targetId, flatten: true});
        const evaluate = async (expression) => {
            const {result, exceptionDetails} = await send('Runtime.evaluate',
                {expression, returnByValue: true, awaitPromise: true}, sessionId);
            if (exceptionDetails)
                throw new Error(`${expression}: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
            return result.value;
        };
        return {
            evaluate,
            async close() {
                await send('Target.closeTarget', {targetId});
            },
            async waitFor(expression, timeout = 20000) {
                for (const end = Date.now() + timeout; !(await evaluate(expression));) {
                    if (Date.now() > end)
                        throw new Error(`waited ${timeout} ms for ${expression}`);
                    await new Promise((resolve) => setTimeout(resolve, 50));
                }
            },
            // A press and release at the centre of the element `selector` names (or {aside: px} right of
            // it), as a player's click.
            async click(selector, {aside = 0} = {}) {
                const at = await evaluate(`(() => {
                    const r = document.querySelector(${JSON.stringify(selector)}).getBoundingClientRect();
                    return {x: r.x + r.width / 2 + ${Number(aside)}, y: r.y + r.height / 2};
                })()`);
                for (const type of ['mousePressed', 'mouseReleased'])
                    await send('Input.dispatchMouseEvent', {type, ...at, button: 'left', clickCount: 1}, sessionId);
            },
        };
    }

    return {
        newTab,
        async close() {
            child.kill();
            await new Promise((resolve) => child.once('exit', resolve));
            // Chromium's helper processes may still be writing the profile for a moment after it exits.
            if (ownProfile)
                await rm(profile, {recursive: true, force: true, maxRetries: 10, retryDelay: 100});
        },
        // The browser killed at once, as a phone's system kills it: nothing of it runs another step.
        async kill() {
            child.kill('SIGKILL');
            await new Promise((resolve) => child.once('exit', resolve));
        },
    };
}
