// The pictures the next screens show at once, fetched while a screen is up, at the density the page's
// own pictures take, so that a hand-over over a slow connection does not open on empty frames.
import {pictureFile} from './pictures.js';

let ahead = new Map();
const fetched = new Set();

// The program's table: a line a screen, its name and then the pictures.
export function setPicturesAhead(table) {
    ahead = new Map(table.trim().split('\n').map((line) => {
        const [screen, ...pictures] = line.split(' ');
        return [screen, pictures];
    }));
}

export function fetchPicturesAhead(screen) {
    for (const picture of ahead.get(screen) ?? []) {
        const file = pictureFile(picture);
        if (fetched.has(file))
            continue;
        fetched.add(file);
        const img = new Image();
        img.src = file;
        img.onerror = () => fetched.delete(file);
    }
}
