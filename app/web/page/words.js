// The page's own words, by key, in the page's language. The table is made from the catalogue when the
// page is built (tools/i18n/page_words.py, written into index.html); index.html marks where each word
// goes with data-words="key", and the page's code asks for its words with words(key, values).

import {build} from './build.js';

const table = build.words;
// index.html is written in the original language: the one shown when nothing else is asked for.
const original = document.documentElement.lang;

// The page's language: ?lang= names it (the game refuses a language it lacks, as the desktop's --lang
// does); without it, the first of the browser's languages the page has words in, else the original.
export const language = (() => {
    const asked = new URLSearchParams(location.search).get('lang');
    if (asked !== null)
        return asked;
    for (const tag of navigator.languages ?? [navigator.language]) {
        const code = String(tag).toLowerCase().split('-')[0];
        if (code in table)
            return code;
    }
    return original;
})();

const shown = table[language] ?? table[original];

// The words under `key`, with each ${name} in them filled in from `values`.
export function words(key, values = {}) {
    const text = shown[key];
    if (text === undefined)
        throw new Error(`the page has no words under "${key}"`);
    return text.replace(/\$\{(\w+)\}/g, (_, name) => values[name]);
}

// Every element marked data-words="key" shows its words, and the page says which language it is in.
export function showWords(root = document) {
    document.documentElement.lang = language;
    for (const element of root.querySelectorAll('[data-words]')) {
        if (element.tagName === 'META')
            element.content = words(element.dataset.words);
        else
            element.textContent = words(element.dataset.words);
    }
}
