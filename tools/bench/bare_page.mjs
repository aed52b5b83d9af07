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
    // The page's style as the build wrote it in: the game's face in its parts, by the names the build gave
    // them.
    const style = /<style>\n(.*?)\n<\/style>/s.exec(index)[1];
    const face = builtPage(from).files.face;
    await writeFile(join(dir, 'index.html'), `<!DOCTYPE html>
<html lang="ja"><head><meta charset="utf-8"><title>bare</title>
<link rel="preload" href="${face}" as="font" type="font/woff2" crossorigin>
<style>
${style}
</style></head>
<body><div id="desk">${poster}</div></body></html>
`);
    await cp(join(from, 'fonts'), join(dir, 'fonts'), {recursive: true});
}
