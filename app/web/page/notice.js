// The page's notice over the desk: the game has ended or stopped (with a way to start again), or one
// of the page's files did not arrive (with a way to reload), never a blank or half-drawn page.
import {reloadForNewBuild} from './program.js';
import {words} from './words.js';

const notice = document.getElementById('notice');
const again = document.getElementById('again');
const reload = document.getElementById('reload');

export function showNotice(text, detail = '') {
    document.getElementById('notice-text').textContent = text;
    const pre = document.getElementById('notice-detail');
    pre.textContent = detail;
    pre.hidden = !detail;
    again.hidden = false;
    reload.hidden = true;
    notice.hidden = false;
}

// A file that did not arrive stays named until the page is reloaded.
export function fileMissing(file) {
    document.getElementById('loading').hidden = true;
    showNotice(words('could-not-load', {file}));
    again.hidden = true;
    reload.hidden = false;
}

export function hideNotice() {
    if (reload.hidden)
        notice.hidden = true;
}

export function onStartAgain(start) {
    again.addEventListener('click', start);
    reload.addEventListener('click', () => location.reload());
}

// A picture that does not arrive leaves its frame empty, not a broken-picture sign, and is named.
export function namePicturesMissing(desk) {
    desk.addEventListener('error', (event) => {
        const img = event.target;
        if (img.tagName !== 'IMG' || !img.getAttribute('src'))
            return;
        img.style.visibility = 'hidden';
        img.addEventListener('load', () => (img.style.visibility = ''), {once: true});
        const file = img.currentSrc || img.src;
        fileMissing(decodeURI(new URL(file).pathname.split('/').slice(-2).join('/')));
        reloadForNewBuild(file);
    }, true);
}
