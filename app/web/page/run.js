// One run of the game: the address's query becomes the desktop's command line, the run is recorded to
// a file the bar's save link downloads and kept in the browser's storage as it goes (kept_run.js), a
// kept run is brought back in place of a new one, and an opened recording is replayed. When the program
// ends the page says so and offers to start again.
import {GamePage} from './game_page.js';
import {RunKeeper, mayKeepRuns} from './kept_run.js';
import {fileMissing, hideNotice, showNotice} from './notice.js';
import {fetchPicturesAhead, setPicturesAhead} from './pictures_ahead.js';
import {program, reloadForNewBuild} from './program.js';
import {language, words} from './words.js';

export const runFile = '/run.txt';
const keptFile = '/kept.txt';
const desk = document.getElementById('desk');
const loading = document.getElementById('loading');
const state = document.getElementById('state');
const saveLink = document.getElementById('save');
const newGame = document.getElementById('new-game');

// The run under way: {page, module}; module is null until the program runs.
export let current = null;

// ?seed=N&speed=F, as --seed N --speed F, and the page's language as --lang; anything the desktop
// refuses is refused the same way. A replay takes its seed and language from the recording, so only
// the speed goes with it.
function argumentsFromQuery(replay) {
    const query = new URLSearchParams(location.search);
    const args = [];
    for (const name of replay ? ['speed'] : ['seed', 'speed']) {
        if (query.has(name))
            args.push('--' + name, query.get(name));
    }
    if (!replay)
        args.push('--lang', language);
    return args;
}

// `recording`: {name, text} to replay, or null to play. `poster`: the first window drawn ahead, which
// the program's first window takes over. `kept`: to a run played, what resolves to the recording of a
// run the page kept (kept_run.js), brought back in place of a new one, or to null.
export async function start(recording, poster = null, kept = null) {
    current?.page.clear();
    hideNotice();
    const page = new GamePage(desk, poster);
    const run = current = {page, module: null};
    const output = [];
    const errors = [];
    newGame.hidden = true;
    state.textContent = recording ? words('replaying') + ' ' + recording.name : '';
    saveLink.hidden = !!recording;
    const resumed = recording ? null : await kept;
    if (current !== run)
        return;
    let args;
    let fs = null;
    const files = {};
    if (recording) {
        args = argumentsFromQuery(true);
        args.push('--replay', '/' + recording.name.replace(/[^\w.-]/g, '_'));
        files[args.at(-1)] = recording.text;
    } else if (resumed) {
        // The recording goes on where it was, at the speed it was played at.
        args = ['--replay', keptFile];
        files[keptFile] = resumed;
        state.textContent = words('run-back');
        newGame.hidden = false;
    } else {
        args = argumentsFromQuery(false);
        args.push('--record', runFile);
    }
    let keeper = null;
    if (!recording) {
        keeper = new RunKeeper(() => {
            page.runKept = false;
            state.textContent = words('run-not-kept');
        });
        page.runKept = 'indexedDB' in window && mayKeepRuns();
        page.onSleep = () => {
            if (!fs)
                return;
            if (page.underWay)
                keeper.keep(fs, runFile);
            else
                keeper.forget();
        };
    }
    page.onWindowCreated = fetchPicturesAhead;
    page.onFirstWindow = () => {
        window.rinneFirstWindowMs = performance.now();
    };
    page.onEnded = (status) => {
        window.rinneEnded = {status, output: output.join('\n'), errors: errors.join('\n')};
        keeper?.close();
        if (resumed && (status === 2 || status === 3)) {
            showNotice(words('run-not-back'), errors.join('\n'));
            return;
        }
        if (status === 2 && errors.length) {
            showNotice(errors.join('\n'));
            return;
        }
        const replayReport = recording ? output.join('\n') : '';
        showNotice(words(status === 3 ? 'replay-differed' : 'game-ended'),
                   replayReport + (errors.length ? '\n' + errors.join('\n') : ''));
    };
    window.rinneEnded = null;
    window.rinneFirstWindowMs = null;
    let compiled, createRinne;
    try {
        ({compiled, createRinne} = await program);
    } catch (failure) {
        if (await reloadForNewBuild(failure.file))
            return;
        page.clear();
        fileMissing(failure.file);
        return;
    }
    // A recording opened while the program was still arriving starts in place of this run.
    if (current !== run)
        return;
    // The bar keeps its height as the loading line goes: a bar wrapped on a narrow view would give the
    // desk a line more, and the poster would move as the program takes it over.
    const bar = loading.parentElement;
    bar.style.minHeight = getComputedStyle(bar).height;
    addEventListener('resize', () => (bar.style.minHeight = ''), {once: true});
    loading.hidden = true;
    const stopped = (why) => {
        page.dropPoster();
        window.rinneEnded = {status: -1, output: output.join('\n'), errors: errors.join('\n'), why: String(why)};
        showNotice(words('game-stopped'), errors.concat(String(why)).join('\n'));
    };
    run.module = await createRinne({
        page,
        arguments: args,
        print: (line) => output.push(line),
        printErr: (line) => errors.push(line),
        // A broken check of the game's own (a programming error) stops it: say so rather than freeze.
        onAbort: stopped,
        instantiateWasm: (imports, ready) => {
            WebAssembly.instantiate(compiled, imports).then((instance) => ready(instance, compiled), stopped);
            return {};
        },
        onPicturesAhead: setPicturesAhead,
        resumeRecordingTo: resumed ? runFile : null,
        preRun: [(module) => {
            fs = module.FS;
            for (const [path, text] of Object.entries(files))
                fs.writeFile(path, text);
        }],
    }).catch(stopped);
    // What the tests and the benchmarks read: the run's page and program.
    window.rinne = run;
}
