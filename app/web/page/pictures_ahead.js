// The pictures the next screens show at once, fetched while a screen is up, at the density the page's
// own pictures take, so that a hand-over over a slow connection does not open on empty frames.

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
        if (fetched.has(picture))
            continue;
        fetched.add(picture);
        const img = new Image();
        img.srcset = `pictures/${picture}.gif 1x, pictures/${picture}@2x.gif 2x`;
        img.src = `pictures/${picture}.gif`;
        img.onerror = () => fetched.delete(picture);
    }
}
