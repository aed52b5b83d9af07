// The run under way, kept in the browser's storage as it is recorded, so that a tab the browser
// discards or a browser that is killed loses nothing: the next visit brings the run back (run.js).
// What is kept is the recording itself, in pieces as the program writes it: each time the game's loop
// goes to sleep, what the program has added to its recording since the last time is stored, a few
// dozen bytes, never the whole of it again.
const database = 'rinne-rescue';
const pieces = 'run';

let opened = null;
// Whether this tab keeps its runs: one tab at a time does, or two would write into one recording.
let keeping = false;

function openStorage() {
    opened ??= new Promise((resolve, reject) => {
        const request = indexedDB.open(database, 1);
        request.onupgradeneeded = () => request.result.createObjectStore(pieces, {autoIncrement: true});
        request.onsuccess = () => resolve(request.result);
        request.onerror = () => reject(request.error);
        request.onblocked = () => reject(new Error('storage blocked'));
    });
    return opened;
}

function done(transaction) {
    return new Promise((resolve, reject) => {
        transaction.oncomplete = resolve;
        transaction.onerror = transaction.onabort = () => reject(transaction.error ?? new Error('storage refused'));
    });
}

// Claims the keeping of runs for this tab, held as long as it is open. Another tab of the page that
// has it already keeps its own run, and this one keeps none.
function claimKeeping() {
    if (!navigator.locks)
        return Promise.resolve(true);
    return new Promise((resolve) => {
        navigator.locks.request('rinne-rescue-run', {ifAvailable: true}, (lock) => {
            resolve(!!lock);
            return lock && new Promise(() => {});
        }).catch(() => resolve(false));
    });
}

export function mayKeepRuns() {
    return keeping;
}

// The kept recording, or null: none kept, storage refused, the run it held had ended, or another tab
// keeps the runs.
export async function keptRun() {
    keeping = await claimKeeping();
    if (!keeping)
        return null;
    try {
        // Nothing kept yet: the database is made by a run's first piece, not by every visit that only
        // looks (making it writes to disk while the title waits).
        if (indexedDB.databases && !(await indexedDB.databases()).some((known) => known.name === database))
            return null;
        const db = await openStorage();
        const transaction = db.transaction(pieces, 'readonly');
        const request = transaction.objectStore(pieces).getAll();
        await done(transaction);
        const text = request.result.join('');
        return text.startsWith('rinne-recording') && !/^\d+ end$/m.test(text) ? text : null;
    } catch {
        return null;
    }
}

// Keeps one run's recording as it grows. `onRefused` is told once if the storage will not take it.
export class RunKeeper {
    constructor(onRefused) {
        this.onRefused = onRefused;
        this.keptBytes = 0;      // of the recording, stored so far
        this.refused = false;
        this.writing = Promise.resolve();
        this.decoder = new TextDecoder();
    }

    // What the program has added to the file at `path` since the last call, stored in order.
    keep(fs, path) {
        if (!keeping)
            this.refuse();
        if (this.refused)
            return;
        let piece;
        try {
            const size = fs.stat(path).size;
            if (size <= this.keptBytes)
                return;
            const stream = fs.open(path, 'r');
            piece = new Uint8Array(size - this.keptBytes);
            fs.read(stream, piece, 0, piece.length, this.keptBytes);
            fs.close(stream);
            this.keptBytes = size;
        } catch {
            return; // nothing recorded yet
        }
        const text = this.decoder.decode(piece);
        const first = this.keptBytes === piece.length;
        this.writing = this.writing.then(async () => {
            const db = await openStorage();
            const transaction = db.transaction(pieces, 'readwrite');
            const store = transaction.objectStore(pieces);
            if (first)
                store.clear();
            store.add(text);
            await done(transaction);
        }).catch(() => this.refuse());
    }

    // The run is over, or has nothing in it worth keeping yet (its first screen): nothing comes back.
    // A run that goes on is kept again from its beginning.
    forget() {
        if (!this.keptBytes)
            return;
        this.keptBytes = 0;
        this.writing = this.writing.then(() => forgetRun()).catch(() => {});
    }

    // The program has ended: nothing more is kept, and what was goes.
    close() {
        if (!keeping)
            return;
        this.refused = true;
        this.writing = this.writing.then(() => forgetRun());
    }

    refuse() {
        if (this.refused)
            return;
        this.refused = true;
        this.onRefused();
    }
}

export async function forgetRun() {
    try {
        const db = await openStorage();
        const transaction = db.transaction(pieces, 'readwrite');
        transaction.objectStore(pieces).clear();
        await done(transaction);
    } catch {
        // nothing to forget where nothing could be kept
    }
}
