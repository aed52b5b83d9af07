// The page's own words are written "日本語 / English" (index.html, loader.js, game_page.js). In
// Japanese, the original, the page shows them as it always has; in another language each shows in that
// language alone, from the translations (pageWords, page_words.js, made from po/*.po with the page).
// Written into index.html after the words, when the page is built, so that the page shows them from its
// first paint; the language is index.html's pageLanguage, chosen there before the title paints (loader.js
// hands it to the game as --lang).
'use strict';

// Each message of the page as a pattern of its Japanese, with what the page fills in (${file},
// ${percent}) as the parts to carry over.
const pagePatterns = Object.entries(pageWords[pageLanguage] ?? {}).map(([original, translated]) => {
    const names = [];
    const pattern = original.replace(/[.*+?^()|[\]\\]/g, '\\$&').replace(/\$\{(\w+)\}/g, (_, name) => {
        names.push(name);
        return '(.*?)';
    });
    return {pattern: new RegExp('^' + pattern + '$'), names, translated, english: pageWords.en?.[original]};
});

// A page text in the page's language: a message of the catalogue whole, or the Japanese half of a
// "日本語 / English" text. What follows the English words in the English half (a file's name) is kept
// after the translation.
function inPageLanguage(text) {
    const [japanese, ...others] = text.split(/\s+(?:\/|—)\s+/);
    const english = others.join(' / ');
    for (const {pattern, names, translated, english: writtenEnglish} of pagePatterns) {
        const match = pattern.exec(japanese.trim());
        if (!match)
            continue;
        let shown = translated;
        names.forEach((name, i) => { shown = shown.replaceAll('${' + name + '}', match[i + 1]); });
        if (writtenEnglish && !writtenEnglish.includes('${') && english.startsWith(writtenEnglish + ' '))
            shown += english.slice(writtenEnglish.length);
        return shown;
    }
    return text;
}

if (pageLanguage !== 'ja' && pageWords[pageLanguage]) {
    document.documentElement.lang = pageLanguage;
    const translate = (node) => {
        if (node.nodeType === Node.TEXT_NODE) {
            const shown = inPageLanguage(node.data);
            if (shown !== node.data)
                node.data = shown;
            return;
        }
        if (node.nodeType !== Node.ELEMENT_NODE)
            return;
        for (const attribute of ['title', 'aria-label']) {
            const value = node.getAttribute(attribute);
            if (value && inPageLanguage(value) !== value)
                node.setAttribute(attribute, inPageLanguage(value));
        }
        for (const child of node.childNodes)
            translate(child);
    };
    translate(document.documentElement);
    new MutationObserver((changes) => {
        for (const change of changes) {
            if (change.type === 'childList')
                change.addedNodes.forEach(translate);
            else
                translate(change.target);
        }
    }).observe(document.documentElement,
               {subtree: true, childList: true, characterData: true, attributes: true, attributeFilter: ['title', 'aria-label']});
}
