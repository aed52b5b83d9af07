// The page's start: its words in its language, the poster of that language (index.html has one for
// each language the page is built in), the first run, and the bar (the run's recording saved, another
// replayed). Written into index.html when the page is built (tools/web/finish_page.mjs), so that all of
// it is there before the first paint.
import {fileMissing, namePicturesMissing, onStartAgain} from './notice.js';
import {forgetRun, keptRun} from './kept_run.js';
import {offerNewBuilds} from './new_build.js';
import {onDensityChange, viewPictureFiles} from './pictures.js';
import {loadFaceRest, reloadForNewBuild} from './program.js';
import {current, runFile, start} from './run.js';
import {language, showWords} from './words.js';

showWords();
const desk = document.getElementById('desk');
let poster = null;
for (const drawn of desk.querySelectorAll('.window.poster')) {
    if (drawn.lang === language && !poster) {
        poster = drawn;
        poster.hidden = false;
    } else {
        drawn.remove();
    }
}
namePicturesMissing(desk);

const saveLink = document.getElementById('save');
saveLink.addEventListener('click', (event) => {
    let text = null;
    try {
        text = current?.module?.FS.readFile(runFile, {encoding: 'utf8'});
    } catch {
        // nothing recorded yet
    }
    if (typeof text !== 'string')
        return event.preventDefault();
    saveLink.href = URL.createObjectURL(new Blob([text], {type: 'text/plain'}));
});

const recordingInput = document.getElementById('open');
recordingInput.addEventListener('change', async () => {
    const file = recordingInput.files[0];
    recordingInput.value = '';
    if (file)
        start({name: file.name, text: await file.text()});
});

onStartAgain(() => start(null));

// A run brought back can be left for a new one: the kept run goes with it.
document.getElementById('new-game').addEventListener('click', () => forgetRun().then(() => start(null)));

start(null, poster, keptRun()).then(() => {
    if (!current.module)
        return;
    // Named when it does not arrive, as a picture is.
    loadFaceRest().catch(async (failure) => {
        if (!(await reloadForNewBuild(failure.file)))
            fileMissing(failure.file);
    });
    // Kept for a visit without the server once this one has run (sw.js): the page, the program and the
    // faces at once, then the rest of this view's pictures, in the background. Never before the game is
    // ready: on a slow link they would share its bytes.
    if (!('serviceWorker' in navigator))
        return;
    // A page its worker already controls is not registered again: the browser checks for a new build as
    // the page opens, and registering once more can have it check twice.
    const workers = navigator.serviceWorker;
    (workers.controller ? workers.getRegistration() : workers.register('sw.js')).then(offerNewBuilds, () => {});
    // What the tests and the benchmarks wait for: everything this view shows is kept.
    workers.addEventListener('message', (event) => {
        if (event.data === 'pictures-kept')
            window.rinnePicturesKept = true;
    });
    workers.startMessages();
    const keepPictures = () => workers.ready.then((registration) => {
        registration.active?.postMessage({keepPictures: viewPictureFiles()});
    });
    keepPictures();
    onDensityChange(keepPictures);
});
