// Finishes the web page's folder once the program and the pictures are in it (the web build's last
// step). Every file of the page's source folder is in the page, one way or another:
//   index.html  the source's, with page.css, the page's modules (main.js and what it imports, bundled by
//               esbuild), the page's words in each language (page_words.json beside PAGE_DIR, made from
//               the catalogue; those of its original language in place too) and the program's size
//               written in, and the posters: the program's first
//               window as it first draws it, in each language, drawn by the page itself in headless
//               Chromium and saved as markup, so that the page paints it with nothing but index.html and
//               the poster's face, and the program's first window takes it over where it stands
//   fonts/rinne-gothic-title.woff2
//               the face cut down to the posters' and the bar's words (SUBSET_FONT cuts FONT): a quarter
//               of the whole face, so that the poster paints before the rest arrives
//   sw.js       the source's, with the folder's files and a version made from their contents
//   the rest    (the manifest, the icons) copied as they are
// A file is rewritten only when its text changes.
//   node tools/web/finish_page.mjs SOURCE_DIR PAGE_DIR [SUBSET_FONT FONT]
import {execFileSync} from 'node:child_process';
import {createHash} from 'node:crypto';
import {createServer} from 'node:http';
import {access, cp, readdir, readFile, writeFile} from 'node:fs/promises';
import {dirname, extname, join, relative} from 'node:path';
import {launchOverPipe} from './cdp_pipe.mjs';

const [sourceDir, pageDir, subsetFont, font] = process.argv.slice(2);

// Made into index.html, or written by this step: not copied.
const madeHere = (name) => name === 'index.html' || name === 'sw.js' || /\.(js|css|json)$/.test(name);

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

for (const path of await filesUnder(sourceDir)) {
    const name = relative(sourceDir, path);
    if (!madeHere(name))
        await cp(path, join(pageDir, name), {preserveTimestamps: true});
}

// The page's words in every language (tools/i18n/page_words.py), made beside the page folder: the
// worker keeps everything in the folder.
const words = JSON.parse(await readFile(join(dirname(pageDir), 'page_words.json'), 'utf8'));
const build = {programBytes: (await readFile(join(pageDir, 'rinne-rescue.wasm'))).length, words};
// Inside a script element: no "</script>" may appear, so no "<" at all.
const buildJson = JSON.stringify(build).replaceAll('<', '\\u003c');
const script = execFileSync('/usr/bin/esbuild', [join(sourceDir, 'main.js'), '--bundle', '--format=iife', '--minify',
                                                 '--target=es2022', '--log-level=warning'], {encoding: 'utf8'});
const style = await readFile(join(sourceDir, 'page.css'), 'utf8');
const source = await readFile(join(sourceDir, 'index.html'), 'utf8');
// The page's words in its original language, written in: on a slow link the bar says what it is before
// the page's code has come (words.js shows them again in the page's language, the same table's).
const original = /<html lang="(\w+)">/.exec(source)[1];
const escape = (text) => text.replace(/[&<>]/g, (c) => ({'&': '&amp;', '<': '&lt;', '>': '&gt;'})[c]);
const sourceWithWords = source.replace(/(<(\w+)[^>]* data-words="([\w-]+)"[^>]*>)(<\/\2>)/g,
                                       (_, open, tag, key, close) => open + escape(words[original][key]) + close)
    .replace(/(<meta [^>]*data-words="([\w-]+)" content=)""/g,
             (_, start, key) => start + '"' + escape(words[original][key]).replaceAll('"', '&quot;') + '"');
const indexWith = (posters) => sourceWithWords
    .replace('@BUILD@', () => buildJson)
    .replace('@POSTERS@', () => posters)
    .replace('@PAGE_SCRIPT@', () => script.trim())
    .replace('@PAGE_CSS@', () => style.trim());

// The page served on loopback while its posters are drawn.
async function serve(dir) {
    const types = {'.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
                   '.woff2': 'font/woff2'};
    const server = createServer(async (request, response) => {
        const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
        const body = await readFile(join(dir, path.endsWith('/') ? path + 'index.html' : path)).catch(() => null);
        const type = types[extname(path) || '.html'] ?? 'application/octet-stream';
        response.writeHead(body ? 200 : 404, body ? {'Content-Type': type} : {});
        response.end(body);
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    return {url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close()};
}

// The program's first window in `language`, as the page draws it once the program has first drawn it,
// marked as that language's poster and hidden until the page knows its language.
async function poster(browser, url, language) {
    const tab = await browser.newTab(`${url}?lang=${language}`);
    await tab.waitFor('window.rinneFirstWindowMs || window.rinneEnded', 60000);
    return tab.evaluate(`(() => {
        const frame = document.querySelector('#desk > .window:not([hidden])');
        if (!frame || window.rinneEnded)
            throw new Error('the program drew no first window: ' + JSON.stringify(window.rinneEnded));
        const copy = frame.cloneNode(true);
        copy.classList.add('poster');
        copy.lang = ${JSON.stringify(language)};
        copy.hidden = true;
        return {html: copy.outerHTML, text: copy.textContent};
    })()`);
}

await writeIfChanged(join(pageDir, 'index.html'), indexWith(''));
const server = await serve(pageDir);
const browser = await launchOverPipe(['--window-size=1280,1024']);
const posters = [];
try {
    for (const language of Object.keys(words))
        posters.push(await poster(browser, server.url, language));
} finally {
    await browser.close();
    server.close();
}
await writeIfChanged(join(pageDir, 'index.html'), indexWith(posters.map((drawn) => drawn.html).join('\n')));

// Every text the posters show, and the words of the bar below them.
async function cutPosterFace(texts) {
    const whole = join(pageDir, 'fonts', 'rinne-gothic.woff2');
    // The whole face's digest too: the cut is made again when it changes (its characters are ASCII, which
    // every cut keeps).
    const digest = createHash('sha256').update(await readFile(whole)).digest('hex');
    const text = [digest, ...texts, '0123456789%'].join('\n') + '\n';
    // Beside the page folder, not in it: the worker keeps everything in the folder.
    const kept = join(dirname(pageDir), 'title-face.txt');
    const face = join(pageDir, 'fonts', 'rinne-gothic-title.woff2');
    if (await readFile(kept, 'utf8').catch(() => null) === text && await access(face).then(() => true, () => false))
        return;
    await writeFile(kept, text);
    // Drawn to the same pixels as the whole face: the program's window takes this one's place.
    execFileSync('/usr/bin/python3', [subsetFont, '--rendered-like', whole, font, face, kept],
                 {stdio: ['ignore', 'ignore', 'inherit']});
}
// The bar's words show before the whole face has come: those index.html puts in the bar, and the
// loading line's count.
const barKeys = [...(/<div id="bar">(.*?)<\/div>/s.exec(source)[1]).matchAll(/data-words="([\w-]+)"/g)]
    .map((match) => match[1]).concat('loading-percent');
if (subsetFont)
    await cutPosterFace([...posters.map((drawn) => drawn.text),
                         ...Object.values(words).flatMap((table) => barKeys.map((key) => table[key]))]);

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
