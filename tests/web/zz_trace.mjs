import {chromium} from 'playwright-core';
import {browserOptions} from './support.mjs';
import {readFile} from 'node:fs/promises';
import {createServer} from 'node:http';
import {gzipSync} from 'node:zlib';
import {extname, join, normalize} from 'node:path';
import {contentTypes} from './support.mjs';
const dir = process.argv[2];
const server = createServer(async (req, res) => {
  let p = normalize(decodeURIComponent(new URL(req.url, 'http://x').pathname)); if (p.endsWith('/')) p += 'index.html';
  try { const raw = await readFile(join(dir, p)); const gz = ['.html','.js','.wasm','.css'].includes(extname(p));
    res.writeHead(200, {'Content-Type': contentTypes[extname(p)] ?? 'application/octet-stream', ...(gz ? {'Content-Encoding': 'gzip'} : {})}); res.end(gz ? gzipSync(raw) : raw);
  } catch { res.writeHead(404); res.end(); }
});
await new Promise(r => server.listen(0, '127.0.0.1', r));
const browser = await chromium.launch(browserOptions);
const page = await browser.newPage();
await browser.startTracing(page, {categories: ['devtools.timeline', 'blink', 'loading', 'disabled-by-default-devtools.timeline']});
await page.goto(`http://127.0.0.1:${server.address().port}/?seed=3`);
await page.waitForTimeout(1500);
const buf = await browser.stopTracing();
const trace = JSON.parse(buf.toString());
const ev = trace.traceEvents ?? trace;
const nav = ev.find(e => e.name === 'navigationStart' || e.name === 'NavigationBodyLoader::StartLoadingBody');
const t0 = Math.min(...ev.filter(e => e.name === 'ResourceSendRequest').map(e => e.ts));
// renderer main thread: find thread with ParseHTML
const parse = ev.find(e => e.name === 'ParseHTML');
const main = ev.filter(e => e.pid === parse.pid && e.tid === parse.tid && e.ph === 'X' && e.dur > 1000 && e.ts >= t0);
for (const e of main.sort((a,b)=>a.ts-b.ts).slice(0, 60)) console.log(((e.ts - t0)/1000).toFixed(1), (e.dur/1000).toFixed(1), e.name, JSON.stringify(e.args?.data?.url ?? e.args?.data?.frame ?? '').slice(0,60));
for (const e of ev.filter(e => /firstContentfulPaint|largestContentfulPaint::Candidate|MarkFirstPaint|firstPaint/.test(e.name))) console.log('mark', e.name, ((e.ts - t0)/1000).toFixed(1));
await browser.close(); server.close();
