// Starts a run of the game: the address's query becomes the desktop's command line, every run is
// recorded to a file the "save" link downloads, and an opened recording is replayed. When the program
// ends the page says so and offers to start again.
//
// The title shows before the program has arrived: index.html has it as HTML, made when the page was
// built from the program's own first calls, and those calls, with which it is drawn again here on a page
// object of its own so that clicks on it are kept. The program and the whole face are fetched once the
// title has painted, and the program takes the title over once it runs, with any click made on it
// meanwhile. A file that does not arrive is named on the page with a way to reload (loadFailed,
// index.html).
'use strict';

const runFile = '/run.txt';
const build = JSON.parse(document.getElementById('build').textContent);
const desk = document.getElementById('desk');
const notice = document.getElementById('notice');
const loading = document.getElementById('loading');
const saveLink = document.getElementById('save');
const state = document.getElementById('state');
let current = null; // {module, page}

class LoadFailure extends Error {
    constructor(file) {
        super('could not load ' + file);
        this.file = file;
    }
}

// The program's bytes, read as they come so that the loading line can count them.
async function download(file) {
    const response = await fetch(file).catch(() => null);
    if (!response || !response.ok)
        throw new LoadFailure(file);
    const chunks = [];
    let received = 0;
    try {
        for (const reader = response.body.getReader();;) {
            const {done, value} = await reader.read();
            if (done)
                break;
            chunks.push(value);
            received += value.length;
            const percent = Math.min(99, Math.floor(received * 100 / build.programBytes));
            loading.textContent = `読み込み中… ${percent}% / Loading… ${percent}%`;
        }
    } catch {
        throw new LoadFailure(file);
    }
    return new Blob(chunks).arrayBuffer();
}

function loadScript(file, defines) {
    return new Promise((resolve, reject) => {
        const script = document.createElement('script');
        script.src = file;
        // A page of the host's ("not found" served as 200) loads but defines nothing.
        script.onload = () => (typeof window[defines] === 'function' ? resolve() : reject(new LoadFailure(file)));
        script.onerror = () => reject(new LoadFailure(file));
        document.body.append(script);
    });
}

// The title paints first, with only its own small face (titlePainted, index.html): the program and the
// whole face, asked for at the same time, would share a slow link's bytes with it, and on a busy machine
// its compiling would hold the frame back. Without that face (it did not arrive) the title paints in the
// whole face, later.
const programFile = 'rinne-rescue.wasm';
const face = 'fonts/rinne-gothic.woff2';
// The compiled program, once for the visit: every run (a replay, "start again") instantiates it anew.
const everything = titlePainted.then(() => Promise.all([
    download(programFile).then((bytes) => WebAssembly.compile(bytes).catch(() => {
        throw new LoadFailure(programFile);
    })),
    loadScript('rinne-rescue.js', 'createRinne'),
    // The game's windows wait for the whole face, as the title waited for its own.
    document.fonts.load('12px "Rinne Gothic"', 'あ').catch(() => {
        throw new LoadFailure(face);
    }),
])).then(([program]) => program);
everything.catch(() => {}); // each run says what failed

// A picture that does not arrive leaves its frame empty, not a broken-picture sign, and is named.
desk.addEventListener('error', (event) => {
    const img = event.target;
    if (img.tagName !== 'IMG' || !img.getAttribute('src'))
        return;
    img.style.visibility = 'hidden';
    img.addEventListener('load', () => (img.style.visibility = ''), {once: true});
    loadFailed(decodeURI(new URL(img.currentSrc || img.src).pathname.split('/').slice(-2).join('/')));
}, true);

// The pictures the next screens show at once, fetched while a screen is up (the program's table:
// screen, then picture names, a line each), at the density the page's own pictures take.
let picturesAhead = new Map();
const fetchedAhead = new Set();
function fetchAhead(screen) {
    for (const picture of picturesAhead.get(screen) ?? []) {
        if (fetchedAhead.has(picture))
            continue;
        fetchedAhead.add(picture);
        const img = new Image();
        img.srcset = `pictures/${picture}.gif 1x, pictures/${picture}@2x.gif 2x`;
        img.src = `pictures/${picture}.gif`;
        img.onerror = () => fetchedAhead.delete(picture);
    }
}

// ?seed=N&speed=F, as --seed N --speed F, and the page's language (index.html's pageLanguage) as --lang;
// anything the desktop refuses is refused the same way. A replay takes its seed and language from the
// recording, so only the speed goes with it.
function argumentsFromQuery(replay) {
    const query = new URLSearchParams(location.search);
    const args = [];
    for (const name of replay ? ['speed'] : ['seed', 'speed']) {
        if (query.has(name))
            args.push('--' + name, query.get(name));
    }
    if (!replay)
        args.push('--lang', pageLanguage);
    return args;
}

function showNotice(text, detail) {
    document.getElementById('notice-text').textContent = text;
    const pre = document.getElementById('notice-detail');
    pre.textContent = detail;
    pre.hidden = !detail;
    document.getElementById('again').hidden = false;
    document.getElementById('reload').hidden = true;
    notice.hidden = false;
}

// The title as the program first draws it in `language`, on a page object of its own until the program
// runs, in the face cut down to its characters (index.html): the same glyphs, a quarter of the bytes. It
// takes the place of the one index.html has, in the same task (no frame shows between them), with the
// presses made on that one. In a language the page has no title for, no title shows before the
// program's own.
function drawTitle(language) {
    const ahead = desk.querySelector('.title-ahead');
    const calls = build.titles[language];
    if (!calls) {
        ahead?.remove();
        return null;
    }
    const layer = document.createElement('div');
    layer.className = 'title-ahead';
    layer.dataset.language = language;
    desk.append(layer);
    const title = new GamePage(layer);
    for (const [call, ...args] of calls)
        title[call](...args);
    if (ahead?.dataset.language === language)
        titlePresses.forEach((event) => pressTitle(title, event));
    ahead?.remove();
    return title;
}

// The title drawn ahead and its layer gone: the program's own has come, or will not.
function dropTitle(title) {
    title?.clear();
    title?.desk.remove();
}

// A press on the title index.html drew, made before this page's scripts ran: the same window, the same
// place on it.
function pressTitle(title, event) {
    const screen = event.target.closest('.window')?.dataset.screen;
    const [id] = [...title.windows].find(([, w]) => w.name === screen) ?? [];
    if (id === undefined || event.button !== 0)
        return;
    if (event.type === 'click' && event.target.closest('.close'))
        title.closeWindow(id);
    else if (event.type !== 'click' && event.target.closest('.client'))
        title.pointer(id, event.type === 'pointerdown' ? 1 : 2, event);
}

async function start(recording, title = null) {
    if (current)
        current.page.clear();
    // A file that did not arrive stays named until the page is reloaded.
    if (document.getElementById('reload').hidden)
        notice.hidden = true;
    const page = new GamePage(desk);
    if (title) {
        // The same window and control numbers as the program's: clicks on the title drawn ahead wait in
        // the program's queue.
        page.inputs = title.inputs;
        title.wake = () => page.wake();
    }
    const output = [];
    const errors = [];
    const args = argumentsFromQuery(!!recording);
    if (recording) {
        const path = '/' + recording.name.replace(/[^\w.-]/g, '_');
        args.push('--replay', path);
        state.textContent = '再生中 / Replaying ' + recording.name;
    } else {
        args.push('--record', runFile);
        state.textContent = '';
    }
    saveLink.hidden = !!recording;
    const createWindow = page.createWindow.bind(page);
    page.createWindow = (id, name, ...rest) => {
        createWindow(id, name, ...rest);
        fetchAhead(name);
    };
    page.onFirstWindow = () => {
        window.rinneFirstWindowMs = performance.now();
    };
    page.onEnded = (status) => {
        window.rinneEnded = {status, output: output.join('\n'), errors: errors.join('\n')};
        if (status === 2 && errors.length) {
            showNotice(errors.join('\n'), '');
            return;
        }
        const replayReport = recording ? output.join('\n') : '';
        showNotice(status === 3 ? '再生が記録と違いました / The replay went differently from the recording'
                                : 'ゲームは終了しました / The game has ended', replayReport + (errors.length ? '\n' + errors.join('\n') : ''));
    };
    window.rinneEnded = null;
    window.rinneFirstWindowMs = null;
    const run = current = {page, module: null};
    let program;
    try {
        program = await everything;
    } catch (failure) {
        dropTitle(title);
        loadFailed(failure.file);
        return;
    }
    // A recording opened while the program was still arriving starts in place of this run.
    if (current !== run) {
        dropTitle(title);
        return;
    }
    // The bar keeps its height as the loading line goes: a bar wrapped on a narrow view would give the
    // desk a line more, and the title would move as the program takes it over.
    const bar = loading.parentElement;
    bar.style.minHeight = getComputedStyle(bar).height;
    addEventListener('resize', () => (bar.style.minHeight = ''), {once: true});
    loading.hidden = true;
    const stopped = (why) => {
        window.rinneEnded = {status: -1, output: output.join('\n'), errors: errors.join('\n'), why: String(why)};
        showNotice('ゲームが止まりました / The game stopped', errors.concat(String(why)).join('\n'));
    };
    run.module = await createRinne({
        page,
        arguments: args,
        print: (line) => output.push(line),
        printErr: (line) => errors.push(line),
        // A broken check of the game's own (a programming error) stops it: say so rather than freeze.
        onAbort: stopped,
        instantiateWasm: (imports, ready) => {
            WebAssembly.instantiate(program, imports).then((instance) => ready(instance, program), stopped);
            return {};
        },
        onPicturesAhead: (table) => {
            picturesAhead = new Map(table.trim().split('\n').map((line) => {
                const [screen, ...pictures] = line.split(' ');
                return [screen, pictures];
            }));
        },
        preRun: [(module) => {
            // The program draws its own title in this same task: no frame shows the desk empty.
            dropTitle(title);
            if (recording)
                module.FS.writeFile(args[args.length - 1], recording.text);
        }],
    }).catch(stopped);
    window.rinne = run;
}

saveLink.addEventListener('click', (event) => {
    const module = current && current.module;
    if (!module)
        return event.preventDefault();
    let text = '';
    try {
        text = module.FS.readFile(runFile, {encoding: 'utf8'});
    } catch (e) {
        return event.preventDefault();
    }
    saveLink.href = URL.createObjectURL(new Blob([text], {type: 'text/plain'}));
});

const recordingInput = document.getElementById('open');
async function openRecording() {
    const file = recordingInput.files[0];
    recordingInput.value = '';
    if (file)
        start({name: file.name, text: await file.text()});
}
recordingInput.addEventListener('change', openRecording);

document.getElementById('again').addEventListener('click', () => start(null));

const firstRun = start(null, drawTitle(pageLanguage));
// The bar is there before this script: a recording chosen in the meantime is played now, in place of
// the run just begun.
if (recordingInput.files.length)
    openRecording();
firstRun.then(() => {
    // Kept for a visit without the server once this one has run (sw.js).
    if ('serviceWorker' in navigator && current.module)
        navigator.serviceWorker.register('sw.js').catch(() => {});
});
