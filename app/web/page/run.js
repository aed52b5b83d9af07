// One run of the game: the address's query becomes the desktop's command line, the run is recorded to
// a file the bar's save link downloads, and an opened recording is replayed. When the program ends the
// page says so and offers to start again.
import {GamePage} from './game_page.js';
import {fileMissing, hideNotice, showNotice} from './notice.js';
import {fetchPicturesAhead, setPicturesAhead} from './pictures_ahead.js';
import {program} from './program.js';
import {language, words} from './words.js';

export const runFile = '/run.txt';
const desk = document.getElementById('desk');
const loading = document.getElementById('loading');
const state = document.getElementById('state');
const saveLink = document.getElementById('save');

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
// the program's first window takes over.
export async function start(recording, poster = null) {
    current?.page.clear();
    hideNotice();
    const page = new GamePage(desk, poster);
    const output = [];
    const errors = [];
    const args = argumentsFromQuery(!!recording);
    if (recording) {
        args.push('--replay', '/' + recording.name.replace(/[^\w.-]/g, '_'));
        state.textContent = words('replaying') + ' ' + recording.name;
    } else {
        args.push('--record', runFile);
        state.textContent = '';
    }
    saveLink.hidden = !!recording;
    page.onWindowCreated = fetchPicturesAhead;
    page.onFirstWindow = () => {
        window.rinneFirstWindowMs = performance.now();
    };
    page.onEnded = (status) => {
        window.rinneEnded = {status, output: output.join('\n'), errors: errors.join('\n')};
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
    const run = current = {page, module: null};
    let compiled, createRinne;
    try {
        ({compiled, createRinne} = await program);
    } catch (failure) {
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
        preRun: [(module) => {
            if (recording)
                module.FS.writeFile(args[args.length - 1], recording.text);
        }],
    }).catch(stopped);
    // What the tests and the benchmarks read: the run's page and program.
    window.rinne = run;
}
