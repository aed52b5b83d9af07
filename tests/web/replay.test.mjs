// Recordings in the page: the whole run the simulation host played (title to the last picture) replayed
// in the page to the same end as the desktop's headless replay reports; a file the desktop refuses is
// refused on the page with the same line; and a run played in the page, saved by its link, replays on
// the desktop as recorded.
import {before, describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {execFile} from 'node:child_process';
import {mkdtemp, readFile, writeFile} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {promisify} from 'node:util';
import {clickControl, ended, intoTheStory, openApart, useBrowser, waitForScreen} from './support.mjs';

const recording = process.env.RINNE_RECORDING;
const desktop = process.env.RINNE_DESKTOP;

const run = useBrowser();
let scratch;
before(async () => {
    assert.ok(recording && desktop, 'RINNE_RECORDING and RINNE_DESKTOP name the recording and the desktop program');
    scratch = await mkdtemp(join(tmpdir(), 'rinne-web-'));
});

// The desktop program's answer: exit status, standard output and standard error.
async function desktopRun(...args) {
    try {
        const {stdout, stderr} = await promisify(execFile)(desktop, args, {env: {...process.env, QT_QPA_PLATFORM: 'offscreen'}});
        return {status: 0, stdout, stderr};
    } catch (error) {
        return {status: error.code, stdout: error.stdout, stderr: error.stderr};
    }
}

async function replayInPage(query, file) {
    const page = await openApart(run, query);
    await waitForScreen(page, 'maintitle');
    await page.setInputFiles('#open', file);
    return {page, end: await ended(page, 240000)};
}

// Every case in a page and a browser context of its own, side by side with the others.
describe('recordings', {concurrency: true}, () => {
    test('the whole simulated run replays in the page to the end the desktop reports, screen for screen', async () => {
        const headless = await desktopRun('--replay', recording, '--headless');
        assert.equal(headless.status, 0, headless.stderr);
        const {page, end} = await replayInPage('?speed=100', recording);
        assert.equal(end.status, 0, end.errors);
        assert.equal(end.output.trim(), headless.stdout.trim());
        assert.match(end.output, /ended: the program ended at .*, as recorded/);
        assert.match(await page.locator('#notice-detail').textContent(), /as recorded/);
        assert.deepEqual(page.errors, []);
        await page.close();
    });

    test('a file the desktop refuses is refused on the page with the same line', async () => {
        const text = (await readFile(recording, 'utf8')).split('\n');
        const cases = [
            ['not-a-recording.txt', 'hello\n'],
            ['bad-seed.txt', text[0] + '\nseed x\n' + text.slice(2).join('\n')],
            ['unknown-screen.txt', text.slice(0, 4).join('\n') + '\n100 click nosuchscreen Command1\n'],
        ];
        for (const [name, content] of cases) {
            const file = join(scratch, name);
            await writeFile(file, content);
            const refused = await desktopRun('--replay', file, '--headless');
            assert.equal(refused.status, 2);
            const {page, end} = await replayInPage('', file);
            assert.equal(end.status, 2);
            assert.equal(end.errors, refused.stderr.trim().replace(file, '/' + name), name);
            assert.equal(await page.locator('#notice-text').textContent(), end.errors);
            await page.close();
        }
    });

    test('an address with ?seed= and ?speed= replays a recording at that speed, its seed the recording\'s',
         async () => {
        const file = join(scratch, 'title-only.txt');
        await writeFile(file, (await readFile(recording, 'utf8')).split('\n').slice(0, 4).join('\n') + '\n');
        const {page, end} = await replayInPage('?seed=5&speed=100', file);
        assert.equal(end.status, 0, end.errors);
        assert.match(end.output, /ended: the recording stops at .* with maintitle showing, as recorded/);
        await page.close();
    });

    test('a run played in the page, saved by its link, replays on the desktop as recorded', async () => {
        const page = await openApart(run, '?seed=11&speed=4');
        await intoTheStory(page);
        await page.waitForTimeout(1500);
        await clickControl(page, 'mesarea1', 'meslabel1(0)');
        await page.waitForTimeout(500);
        const [download] = await Promise.all([page.waitForEvent('download'), page.locator('#save').click()]);
        const saved = join(scratch, 'saved-run.txt');
        await download.saveAs(saved);
        const text = await readFile(saved, 'utf8');
        assert.match(text, /^rinne-recording 1\nseed 11\nspeed 4\n\d+ start maintitle\n/);
        const replayed = await desktopRun('--replay', saved, '--headless');
        assert.equal(replayed.status, 0, replayed.stderr);
        assert.match(replayed.stdout, /ended: the recording stops at .* with mesarea1 showing, as recorded/);
        await page.close();
    });
});
