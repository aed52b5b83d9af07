// The program and the game's whole face, asked for once the poster has painted and counted in on the
// loading line, once for the visit: every run (a replay, "start again") instantiates the program anew.
import {build} from './build.js';
import {buildSettled} from './new_build.js';
import {words} from './words.js';

export class LoadFailure extends Error {
    constructor(file) {
        super('could not load ' + file);
        this.file = file;
    }
}

const loading = document.getElementById('loading');
const programFile = 'rinne-rescue.wasm';
const face = 'fonts/rinne-gothic.woff2';

// The poster painted with its own small face (or without it, when it could not come). A page opened
// behind other tabs paints nothing yet: it need not wait for a frame.
// A new build waiting to take over goes first (new_build.js).
const posterPainted = document.fonts.load('12px "Rinne Gothic Title"', 'リ').catch(() => {})
    .then(() => new Promise((resolve) => (document.hidden ? resolve()
                                                           : requestAnimationFrame(() => setTimeout(resolve)))))
    .then(() => buildSettled);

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
            loading.textContent = words('loading-percent', {percent});
        }
    } catch {
        throw new LoadFailure(file);
    }
    return new Blob(chunks).arrayBuffer();
}

// Emscripten's start-up module: its default export makes a run of the program. Named at run time, so
// that the page's bundle leaves it to be fetched (it is made with the program).
async function loadStartUp(file) {
    const module = await import(new URL(file, location.href).href).catch(() => null);
    // A page of the host's ("not found" served as 200) is no module, or exports nothing.
    if (typeof module?.default !== 'function')
        throw new LoadFailure(file);
    return module.default;
}

// The poster paints first, with only its own small face: the program and the whole face, asked for at
// the same time, would share a slow link's bytes with it, and on a busy machine its compiling would hold
// the frame back. Resolves to {compiled: the compiled program, createRinne: its start-up}.
export const program = posterPainted.then(() => Promise.all([
    download(programFile).then((bytes) => WebAssembly.compile(bytes).catch(() => {
        throw new LoadFailure(programFile);
    })),
    loadStartUp('rinne-rescue.js'),
    // The game's windows wait for the whole face, as the poster waited for its own.
    document.fonts.load('12px "Rinne Gothic"', 'あ').catch(() => {
        throw new LoadFailure(face);
    }),
])).then(([compiled, createRinne]) => ({compiled, createRinne}));
program.catch(() => {}); // each run says what failed
