// The bare page the web benchmarks hold the game page against: the title the game page draws first (its
// poster in the page's own language, as its build drew it), in the game's face with the page's style,
// and no script at all. `from`: the built page whose poster it shows (RINNE_TITLE_FROM=DIR for another
// build's than build-web/page).
import {cp, readFile, writeFile} from 'node:fs/promises';
import {join} from 'node:path';
import {builtPage} from '../../tests/web/support.mjs';

export async function writeBarePage(dir, from = process.env.RINNE_TITLE_FROM ??
                                              new URL('../../build-web/page', import.meta.url).pathname) {
    const index = await readFile(join(from, 'index.html'), 'utf8');
    const poster = /<div class="window poster"[^>]* lang="ja"[^>]*>.*?(?=\n<div class="window poster"|\n\s*<\/div>\n<div id="bar">)/s.exec(index)[0]
        .replace('class="window poster"', 'class="window"').replace(' hidden=""', '');
    const style = await readFile(new URL('../../app/web/page/page.css', import.meta.url), 'utf8');
    // The whole face by the name the build gave it.
    const face = builtPage(from).files.face;
    await writeFile(join(dir, 'index.html'), `<!DOCTYPE html>
<html lang="ja"><head><meta charset="utf-8"><title>bare</title>
<link rel="preload" href="${face}" as="font" type="font/woff2" crossorigin>
<style>
${style.replace('fonts/rinne-gothic.woff2', face)}
</style></head>
<body><div id="desk">${poster}</div></body></html>
`);
    await cp(join(from, 'fonts'), join(dir, 'fonts'), {recursive: true});
}
