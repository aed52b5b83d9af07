// Finishes the web page's folder once the program, the faces and the pictures are made beside it, in
// page-parts/ (the web build's last step). What the page loads goes into the folder under a name that
// carries its contents (rinne-rescue.<digest>.wasm, pictures/<name>@2x.<digest>.webp), written into
// index.html: a page never runs files of two builds, whatever a host's caching, and the files of an
// older build go from the folder. Every file of the page's source folder is in the page, one way or another:
//   index.html  the source's, with page.css, the page's modules (main.js and what it imports, bundled by
//               esbuild), the page's words in each language (page_words.json beside PAGE_DIR, made from
//               the catalogue; those of its original language in place too), the program's size, the
//               names of what it loads and the pictures' table written in, and the posters: the program's first
//               window as it first draws it, in each language, drawn by the page itself in headless
//               Chromium and saved as markup, so that the page paints it with nothing but index.html and
//               the poster's face, and the program's first window takes it over where it stands; and
//               the game's face in two parts (page.css), each with the unicode-range split_face.py wrote
//               beside them
//   fonts/rinne-gothic-early.<digest>.woff2, fonts/rinne-gothic-rest.<digest>.woff2
//               the game's face in two parts: what the title and the story's first page show, which the
//               program waits for, and the rest, which the page asks for once the game is ready
//   fonts/rinne-gothic-title.<digest>.woff2
//               the face cut down to the posters' and the bar's characters alone (SUBSET_FONT cuts FONT),
//               so that the poster paints before the rest arrives
//   sw.js       the source's, with the files a visit keeps at once and a version made from their
//               contents (the pictures are kept as the page asks: those of its view)
//   the rest    (the manifest, the icons) copied as they are
// A file is rewritten only when its text changes.
//   node tools/web/finish_page.mjs SOURCE_DIR PAGE_DIR [SUBSET_FONT FONT]
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {createHash} from 'node:crypto';
import {createServer} from 'node:http';
import {access, cp, mkdir, readdir, readFile, rm, writeFile} from 'node:fs/promises';
import {dirname, extname, join, relative} from 'node:path';
import {launchOverPipe} from './cdp_pipe.mjs';

const [sourceDir, pageDir, subsetFont, font] = process.argv.slice(2);
const partsDir = join(dirname(pageDir), 'page-parts');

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

// What the page loads, by the name it had (relative to page-parts/) → the name it has in the folder.
const named = new Map();
const digestOf = (bytes) => createHash('sha256').update(bytes).digest('hex').slice(0, 10);
async function putNamed(part) {
    const bytes = await readFile(join(partsDir, part));
    const ext = extname(part);
    const name = `${part.slice(0, -ext.length)}.${digestOf(bytes)}${ext}`;
    named.set(part, name);
    await mkdir(dirname(join(pageDir, name)), {recursive: true});
    if (await readFile(join(pageDir, name)).then(() => false, () => true))
        await writeFile(join(pageDir, name), bytes);
    return name;
}
for (const part of ['rinne-rescue.js', 'rinne-rescue.wasm', 'fonts/rinne-gothic-early.woff2', 'fonts/rinne-gothic-rest.woff2'])
    await putNamed(part);
// The pictures by the name the game gives them (en/<name> for a language's own), each with its file
// at 1x and at 2x, as "<digest>.<extension>": the page makes the rest of the name.
const pictures = {};
for (const path of (await filesUnder(join(partsDir, 'pictures'))).sort()) {
    const part = relative(partsDir, path).split('\\').join('/');
    const file = await putNamed(part);
    const [, picture, dense] = /^pictures\/(.*?)(@2x)?\.\w+$/.exec(part);
    (pictures[picture] ??= [null, null])[dense ? 1 : 0] = file.slice(file.lastIndexOf('.', file.lastIndexOf('.') - 1) + 1);
}
for (const [picture, files] of Object.entries(pictures))
    assert.ok(files[0], `no 1x file of the picture ${picture}`);

// The page's words in every language (tools/i18n/page_words.py), made beside the page folder.
const words = JSON.parse(await readFile(join(dirname(pageDir), 'page_words.json'), 'utf8'));
const build = {
    // The build's own name: a page reloads once for a file of its build gone from the host (program.js).
    id: digestOf([...named.values()].join('\n')),
    programBytes: (await readFile(join(partsDir, 'rinne-rescue.wasm'))).length, words,
    files: {program: named.get('rinne-rescue.wasm'), startUp: named.get('rinne-rescue.js'),
            face: named.get('fonts/rinne-gothic-early.woff2'), faceRest: named.get('fonts/rinne-gothic-rest.woff2')},
    pictures,
};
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
// The game's face's two parts, each drawing the characters of its unicode-range (split_face.py).
const ranges = JSON.parse(await readFile(join(partsDir, 'fonts', 'rinne-gothic-ranges.json'), 'utf8'));
// The faces by their names in the folder: the poster's is cut once the posters are drawn.
const indexWith = (posters) => sourceWithWords
    .replace('@BUILD@', () => buildJson)
    .replace('@POSTERS@', () => posters)
    .replace('@PAGE_SCRIPT@', () => script.trim())
    .replace('@PAGE_CSS@', () => style.trim())
    .replace('@EARLY_RANGE@', ranges.early)
    .replace('@REST_RANGE@', ranges.rest)
    .replaceAll('fonts/rinne-gothic-early.woff2', named.get('fonts/rinne-gothic-early.woff2'))
    .replaceAll('fonts/rinne-gothic-rest.woff2', named.get('fonts/rinne-gothic-rest.woff2'))
    .replaceAll('fonts/rinne-gothic-title.woff2', named.get('fonts/rinne-gothic-title.woff2') ?? 'fonts/rinne-gothic-title.woff2');

// The page served on loopback while its posters are drawn.
async function serve(dir) {
    const types = {'.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
                   '.woff2': 'font/woff2', '.webp': 'image/webp'};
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
// Every text the posters show, and the words of the bar below them: those characters alone, and the
// space between words.
async function cutPosterFace(texts) {
    const whole = join(partsDir, 'fonts', 'rinne-gothic.woff2');
    const text = [' ', ...texts, '0123456789%'].join('\n') + '\n';
    // Beside the page folder, not in it: the worker keeps everything in the folder. Cut again when the
    // texts change or the whole face does (its measuring characters are this one's).
    const kept = join(dirname(pageDir), 'title-face.txt');
    const madeFrom = join(dirname(pageDir), 'title-face.from');
    const digest = createHash('sha256').update(await readFile(whole)).update(await readFile(subsetFont)).update(text)
        .digest('hex');
    const face = join(partsDir, 'fonts', 'rinne-gothic-title.woff2');
    if (await readFile(madeFrom, 'utf8').catch(() => null) === digest && await access(face).then(() => true, () => false))
        return;
    await writeFile(kept, text);
    // Drawn to the same pixels as the whole face: the program's window takes this one's place.
    execFileSync('/usr/bin/python3', [subsetFont, '--only', '--rendered-like', whole, font, face, kept],
                 {stdio: ['ignore', 'ignore', 'inherit']});
    await writeFile(madeFrom, digest);
}
// The bar's words show before the game's face has come: those index.html puts in the bar, and the
// loading line's count.
const barKeys = [...(/<div id="bar">(.*?)<\/div>/s.exec(source)[1]).matchAll(/data-words="([\w-]+)"/g)]
    .map((match) => match[1]).concat('loading-percent');
if (subsetFont)
    await cutPosterFace([...posters.map((drawn) => drawn.text),
                         ...Object.values(words).flatMap((table) => barKeys.map((key) => table[key]))]);

// Cut by an earlier run when this one cuts none (the page finished again with the same posters).
if (await access(join(partsDir, 'fonts', 'rinne-gothic-title.woff2')).then(() => true, () => false))
    await putNamed('fonts/rinne-gothic-title.woff2');
await writeIfChanged(join(pageDir, 'index.html'), indexWith(posters.map((drawn) => drawn.html).join('\n')));

// An older build's files go: what the page loads is named here, the rest of the folder is the source's
// files, the licences and index.html.
const current = new Set(named.values());
for (const path of await filesUnder(pageDir)) {
    const name = relative(pageDir, path).split('\\').join('/');
    if (/^(pictures\/|rinne-rescue\.|fonts\/.*\.woff2$)/.test(name) && !current.has(name))
        await rm(path);
}

// What a visit keeps at once: index.html (the folder itself is how the page is usually asked for,
// "https://host/game/"), what it loads but the pictures, the manifest and its icons.
const hash = createHash('sha256');
const files = [];
for (const path of (await filesUnder(pageDir)).sort()) {
    const name = relative(pageDir, path).split('\\').join('/');
    if (name === 'sw.js' || name.startsWith('pictures/') || /(^|\/)LICENSE/.test(name))
        continue;
    files.push(name === 'index.html' ? './' : name);
    hash.update(name + '\0').update(await readFile(path)).update('\0');
}
const worker = (await readFile(join(sourceDir, 'sw.js'), 'utf8'))
    .replace('@VERSION@', hash.digest('hex').slice(0, 16))
    .replace('@FILES@', () => JSON.stringify(files, null, 1).replaceAll('\n', ''));
await writeIfChanged(join(pageDir, 'sw.js'), worker);
process.exit(0);
