// Finishes the web page's folder once everything else is in it (the web build's last step):
//   index.html  the source's, with the title as the program first draws it: as HTML, drawn by
//               game_page.js at build time and placed by place_window.js (written in beside it), with
//               page.css written in too, and the page's words in every language with page_language.js
//               (the words from page_words.js beside PAGE_DIR, made from po/), so that it paints with
//               nothing but index.html and the title's face, in the page's language; and the program's drawing calls of it in each language, with the program's size,
//               for the page's scripts (they take the title over and count the program in on the
//               loading line)
//   fonts/rinne-gothic-title.woff2
//               the face cut down to the characters of the title and the bar below it (SUBSET_FONT cuts
//               FONT): a quarter of the whole face, so that the title paints before the rest arrives
//   sw.js       the source's, with the folder's files and a version made from their contents
// A file is rewritten only when its text changes.
//   node tools/web/finish_page.mjs SOURCE_DIR PAGE_DIR [SUBSET_FONT FONT]
import {execFileSync} from 'node:child_process';
import {createHash} from 'node:crypto';
import {access, readdir, readFile, writeFile} from 'node:fs/promises';
import {dirname, join, relative} from 'node:path';
import vm from 'node:vm';
import {markupElement, markupGlobals} from './markup_document.mjs';

const [sourceDir, pageDir, subsetFont, font] = process.argv.slice(2);

// The page's words in every translated language (tools/i18n/page_words.py, from po/LINGUAS), made
// beside the page folder.
const words = await readFile(join(dirname(pageDir), 'page_words.js'), 'utf8');

// The languages the title is drawn ahead in, each with the program's arguments that choose it: the
// original (index.html's lang) and every language the words were made for. index.html shows the one of
// the page's language before the first paint.
const languages = {ja: []};
for (const code of Object.keys(vm.runInNewContext(words + '\npageWords;')))
    languages[code] = ['--lang', code];

// Runs the built program under node with a page that only writes down what it is told, up to the moment
// the program first waits for the player: the title, drawn.
async function titleCalls(args) {
    if (typeof globalThis.createRinne !== 'function')
        vm.runInThisContext(await readFile(join(pageDir, 'rinne-rescue.js'), 'utf8'));
    const calls = [];
    let drawn;
    const done = new Promise((resolve) => (drawn = resolve));
    const page = new Proxy({}, {
        get: (_, call) => (...args) => {
            if (call === 'takeInput')
                return undefined;
            if (call === 'waitForInput') {
                drawn(calls);
                return new Promise(() => {});
            }
            if (call === 'programEnded')
                throw new Error('the program ended before it drew the title');
            calls.push([call, ...args]);
        },
    });
    const errors = [];
    globalThis.createRinne({
        page, arguments: args, wasmBinary: await readFile(join(pageDir, 'rinne-rescue.wasm')),
        print: () => {}, printErr: (line) => errors.push(line),
        onAbort: (why) => {
            throw new Error(`the program stopped before it drew the title: ${why}\n${errors.join('\n')}`);
        },
    });
    return done;
}

// The title as HTML: game_page.js run on the recorded calls into a document that writes out what it is
// given. Where the window goes is the browser's to work out, before the first paint (index.html).
async function titleMarkup(calls, language) {
    const context = vm.createContext(markupGlobals());
    for (const file of ['place_window.js', 'game_page.js'])
        vm.runInContext(await readFile(join(sourceDir, file), 'utf8'), context, {filename: file});
    const GamePage = vm.runInContext('GamePage', context);
    GamePage.prototype.placeWindows = () => {};
    const layer = markupElement('div');
    layer.className = 'title-ahead';
    layer.dataset.language = language;
    layer.hidden = language !== Object.keys(languages)[0];
    const page = new GamePage(layer);
    for (const [call, ...args] of calls)
        page[call](...args);
    return {html: layer.outerHTML, texts: layer.texts()};
}

async function filesUnder(dir) {
    const out = [];
    for (const entry of await readdir(dir, {withFileTypes: true})) {
        const path = join(dir, entry.name);
        out.push(...(entry.isDirectory() ? await filesUnder(path) : [path]));
    }
    return out;
}

async function writeIfChanged(path, text) {
    const old = await readFile(path, 'utf8').catch(() => null);
    if (old !== text)
        await writeFile(path, text);
}

// Every text the titles show, and the bar below them (its words in index.html, the loading line's count
// from loader.js).
async function cutTitleFace(texts) {
    const bar = /<div id="bar">(.*?)<\/div>/s.exec(await readFile(join(sourceDir, 'index.html'), 'utf8'))[1];
    const whole = join(pageDir, 'fonts', 'rinne-gothic.woff2');
    // The whole face's digest too: the cut is made again when it changes (its characters are ASCII, which
    // every cut keeps).
    const digest = createHash('sha256').update(await readFile(whole)).digest('hex');
    const text = [digest, ...texts, bar.replace(/<[^>]*>/g, ''), '0123456789%'].join('\n') + '\n';
    // Beside the page folder, not in it: the worker keeps everything in the folder.
    const kept = join(dirname(pageDir), 'title-face.txt');
    const face = join(pageDir, 'fonts', 'rinne-gothic-title.woff2');
    if (await readFile(kept, 'utf8').catch(() => null) === text && await access(face).then(() => true, () => false))
        return;
    await writeFile(kept, text);
    // Drawn to the same pixels as the whole face: the program's title takes this one's place.
    execFileSync('/usr/bin/python3', [subsetFont, '--rendered-like', whole, font, face, kept], {stdio: ['ignore', 'ignore', 'inherit']});
}

const wasm = await readFile(join(pageDir, 'rinne-rescue.wasm'));
const build = {titles: {}, programBytes: wasm.length};
const titles = {};
for (const [language, args] of Object.entries(languages)) {
    build.titles[language] = await titleCalls(args);
    titles[language] = await titleMarkup(build.titles[language], language);
}
if (subsetFont)
    await cutTitleFace(Object.values(titles).flatMap((title) => title.texts));
// Inside a script element: no "</script>" may appear, so no "<" at all.
const buildJson = JSON.stringify(build).replaceAll('<', '\\u003c');
const placing = await readFile(join(sourceDir, 'place_window.js'), 'utf8');
const style = await readFile(join(sourceDir, 'page.css'), 'utf8');
const language = await readFile(join(sourceDir, 'page_language.js'), 'utf8');
const index = (await readFile(join(sourceDir, 'index.html'), 'utf8'))
    .replace('@BUILD@', () => buildJson)
    .replace('@TITLE@', () => Object.values(titles).map((title) => title.html).join('\n'))
    .replace('@PLACE_WINDOW@', () => placing.trim())
    .replace('@PAGE_WORDS@', () => words.trim())
    .replace('@PAGE_LANGUAGE@', () => language.trim())
    .replace('@PAGE_CSS@', () => style.trim());
await writeIfChanged(join(pageDir, 'index.html'), index);

const hash = createHash('sha256');
const files = [];
for (const path of (await filesUnder(pageDir)).sort()) {
    const name = relative(pageDir, path).split('\\').join('/');
    if (name === 'sw.js')
        continue;
    files.push(name);
    hash.update(name + '\0').update(await readFile(path)).update('\0');
}
// The folder itself is how the page is usually asked for ("https://host/game/").
const worker = (await readFile(join(sourceDir, 'sw.js'), 'utf8'))
    .replace('@VERSION@', hash.digest('hex').slice(0, 16))
    .replace('@FILES@', () => JSON.stringify(['./', ...files], null, 1).replaceAll('\n', ''));
await writeIfChanged(join(pageDir, 'sw.js'), worker);
process.exit(0);
