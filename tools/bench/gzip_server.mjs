// A static host as the benchmarks meet one: text and the program sent gzip-compressed (each file
// compressed once), everything else as it is, and every response counted as it goes (path, bytes sent).
import {createServer} from 'node:http';
import {readFile} from 'node:fs/promises';
import {extname, join, normalize} from 'node:path';
import {gzipSync} from 'node:zlib';
import {contentTypes} from '../../tests/web/support.mjs';

const compressible = new Set(['.html', '.js', '.css', '.wasm', '.webmanifest', '.txt', '.json']);

export async function serveCompressed(dir, {headers = {}} = {}) {
    const bodies = new Map();
    const sent = [];
    const server = createServer(async (request, response) => {
        let path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
        if (path.endsWith('/'))
            path += 'index.html';
        try {
            if (!bodies.has(path)) {
                const raw = await readFile(join(dir, path));
                bodies.set(path, compressible.has(extname(path)) ? {body: gzipSync(raw, {level: 9}), gzip: true}
                                                                 : {body: raw, gzip: false});
            }
            const {body, gzip} = bodies.get(path);
            response.writeHead(200, {'Content-Type': contentTypes[extname(path)] ?? 'application/octet-stream',
                                     'Content-Length': body.length, ...(gzip ? {'Content-Encoding': 'gzip'} : {}),
                                     ...headers});
            response.end(body);
            sent.push({path, bytes: body.length, time: Date.now()});
        } catch {
            response.writeHead(404);
            response.end();
        }
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    return {url: `http://127.0.0.1:${server.address().port}/`, sent, close: () => server.close()};
}
