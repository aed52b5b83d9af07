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

// The program, compiled as its bytes come; a copy of them is read so that the loading line can count
// them. Compiled from the response itself, the browser keeps the compiled code beside the file (in its
// own cache, or the worker's) and a later visit takes it from there: neither compiled again nor made
// faster again in the background while the title waits. A host that does not say the file is
// WebAssembly gets it compiled from its bytes.
async function compileProgram(file) {
    const response = await fetch(file).catch(() => null);
    if (!response || !response.ok)
        throw new LoadFailure(file);
    const streamed = response.headers.get('Content-Type')?.split(';')[0].trim() === 'application/wasm';
    const counted = countIn(streamed ? response.clone() : response, !streamed);
    const compiled = streamed ? WebAssembly.compileStreaming(response)
                              : counted.then((chunks) => new Blob(chunks).arrayBuffer()).then(WebAssembly.compile);
    const [, module] = await Promise.all([counted, compiled]).catch(() => {
        throw new LoadFailure(file);
    });
    return module;
}

// A response's body read to its end, counted on the loading line as it comes; its pieces if `keep`.
async function countIn(response, keep) {
    const chunks = [];
    let received = 0;
    for (const reader = response.body.getReader();;) {
        const {done, value} = await reader.read();
        if (done)
            return chunks;
        if (keep)
            chunks.push(value);
        received += value.length;
        const percent = Math.min(99, Math.floor(received * 100 / build.programBytes));
        loading.textContent = words('loading-percent', {percent});
    }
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
    compileProgram(programFile),
    loadStartUp('rinne-rescue.js'),
    // The game's windows wait for the whole face, as the poster waited for its own.
    document.fonts.load('12px "Rinne Gothic"', 'あ').catch(() => {
        throw new LoadFailure(face);
    }),
])).then(([compiled, createRinne]) => ({compiled, createRinne}));
program.catch(() => {}); // each run says what failed
