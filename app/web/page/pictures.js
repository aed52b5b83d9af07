// Which file shows a picture: the build's table (build.pictures, written by finish_page.mjs: a picture
// by the name the game gives it, its file at 1x and at 2x) at the view's density, 2x on any screen
// denser than one pixel a pixel. Only that density's files are asked for; when the view's density
// changes (a zoom, the window dragged to another screen) the pictures showing are asked for again at
// the new one.
import {build} from './build.js';
import {language} from './words.js';

export let density = devicePixelRatio > 1 ? 2 : 1;
const changed = [];

export function pictureFile(picture) {
    const files = build.pictures[picture];
    if (!files)
        throw new Error(`the build has no picture ${picture}`);
    const file = files[density - 1] ?? files[0];
    return `pictures/${picture}${file === files[1] ? '@2x' : ''}.${file}`;
}

// An img shows `picture` at the view's density: its one file, said to be of that density, so that the
// browser counts a 2x file's pixels as half as many (its natural size is the picture's).
export function showPicture(img, picture) {
    const file = pictureFile(picture);
    img.dataset.picture = picture;
    img.srcset = `${file} ${density}x`;
    img.src = file;
}

// Every picture of the game as this view shows it: at its density, and the language's own in place of
// the original where the language has one. What the page asks the offline worker to keep.
export function viewPictureFiles() {
    const names = Object.keys(build.pictures).filter((picture) => !picture.includes('/'));
    return names.map((picture) => pictureFile(build.pictures[`${language}/${picture}`] ? `${language}/${picture}`
                                                                                           : picture));
}

export function onDensityChange(callback) {
    changed.push(callback);
}

function densityChanged() {
    const now = devicePixelRatio > 1 ? 2 : 1;
    if (now === density)
        return;
    density = now;
    for (const img of document.querySelectorAll('img[data-picture]'))
        showPicture(img, img.dataset.picture);
    for (const callback of changed)
        callback();
}

// A zoom resizes the view as well; a window dragged to a denser screen only changes the resolution.
addEventListener('resize', densityChanged);
(function watchResolution() {
    matchMedia(`(resolution: ${devicePixelRatio}dppx)`).addEventListener('change', () => {
        densityChanged();
        watchResolution();
    }, {once: true});
})();
