// The program and the game's face, asked for once the poster has painted and counted in on the loading
// line, once for the visit: every run (a replay, "start again") instantiates the program anew. The face
// comes in two parts: the program waits for what the title and the story's first page show, and the
// rest is asked for once the game is ready.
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
// Named by their contents (finish_page.mjs).
const {program: programFile, startUp: startUpFile, face, faceRest} = build.files;

// A file this index.html names that the host no longer has: the index.html came from a cache, and a
// newer build has taken its build's place. The page reloads once, for the newer index.html (a reload
// asks the host again for the page itself, whatever the cache held). Resolves to true when it does.
export async function reloadForNewBuild(file) {
    const asked = await fetch(file, {method: 'HEAD', cache: 'no-store'}).catch(() => null);
    if (asked?.status !== 404 && asked?.status !== 410)
        return false;
    const reloaded = 'rinne-reloaded-for-build';
    try {
        if (sessionStorage.getItem(reloaded) === build.id)
            return false;
        sessionStorage.setItem(reloaded, build.id);
    } catch {
        return false; // no way to know it reloaded already: the notice says what is missing
    }
    location.reload();
    return true;
}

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

// The poster paints first, with only its own small face: the program and the game's face, asked for at
// the same time, would share a slow link's bytes with it, and on a busy machine its compiling would hold
// the frame back. Resolves to {compiled: the compiled program, createRinne: its start-up}.
export const program = posterPainted.then(() => Promise.all([
    download(programFile).then((bytes) => WebAssembly.compile(bytes).catch(() => {
        throw new LoadFailure(programFile);
    })),
    loadStartUp(startUpFile),
    // The game's windows wait for the face's early part, as the poster waited for its own: the part
    // whose range holds the title's リ.
    document.fonts.load('12px "Rinne Gothic"', 'リ').catch(() => {
        throw new LoadFailure(face);
    }),
])).then(([compiled, createRinne]) => ({compiled, createRinne}));
program.catch(() => {}); // each run says what failed

// The rest of the game's face, asked for once the game is ready: sooner, on a slow link, it would share
// the program's bytes. A screen that shows its characters before it has come waits for it, as the first
// windows waited for the early part. Rejects with a LoadFailure when it does not arrive.
export function loadFaceRest() {
    const parts = [...document.fonts].filter((part) => part.family.replaceAll('"', '') === 'Rinne Gothic');
    return Promise.all(parts.map((part) => part.load())).catch(() => {
        throw new LoadFailure(faceRest);
    });
}
