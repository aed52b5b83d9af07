// Starts a run of the game: the address's query becomes the desktop's command line, every run is
// recorded to a file the "save" link downloads, and an opened recording is replayed. When the program
// ends the page says so and offers to start again.
'use strict';

const runFile = '/run.txt';
const desk = document.getElementById('desk');
const notice = document.getElementById('notice');
const saveLink = document.getElementById('save');
const state = document.getElementById('state');
let current = null; // {module, page}

// ?seed=N&speed=F, as --seed N --speed F; anything the desktop refuses is refused the same way.
function argumentsFromQuery() {
    const query = new URLSearchParams(location.search);
    const args = [];
    for (const name of ['seed', 'speed']) {
        if (query.has(name))
            args.push('--' + name, query.get(name));
    }
    return args;
}

function showNotice(text, detail) {
    document.getElementById('notice-text').textContent = text;
    const pre = document.getElementById('notice-detail');
    pre.textContent = detail;
    pre.hidden = !detail;
    notice.hidden = false;
}

async function start(recording) {
    if (current)
        current.page.clear();
    notice.hidden = true;
    const page = new GamePage(desk);
    const output = [];
    const errors = [];
    const args = argumentsFromQuery();
    if (recording) {
        const path = '/' + recording.name.replace(/[^\w.-]/g, '_');
        args.push('--replay', path);
        state.textContent = '再生中 / Replaying ' + recording.name;
    } else {
        args.push('--record', runFile);
        state.textContent = '';
    }
    saveLink.hidden = !!recording;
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
    current = {page, module: null};
    await document.fonts.load('12px "Rinne Gothic"', 'あ');
    const stopped = (why) => {
        window.rinneEnded = {status: -1, output: output.join('\n'), errors: errors.join('\n'), why: String(why)};
        showNotice('ゲームが止まりました / The game stopped', errors.concat(String(why)).join('\n'));
    };
    current.module = await createRinne({
        page,
        arguments: args,
        print: (line) => output.push(line),
        printErr: (line) => errors.push(line),
        // A broken check of the game's own (a programming error) stops it: say so rather than freeze.
        onAbort: stopped,
        preRun: [(module) => {
            if (recording)
                module.FS.writeFile(args[args.length - 1], recording.text);
        }],
    }).catch(stopped);
    window.rinne = current;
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

document.getElementById('open').addEventListener('change', async (event) => {
    const file = event.target.files[0];
    event.target.value = '';
    if (file)
        start({name: file.name, text: await file.text()});
});

document.getElementById('again').addEventListener('click', () => start(null));

start(null);
