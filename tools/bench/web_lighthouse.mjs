// Lighthouse on the built page, on its desktop and mobile presets, in Debian's Chromium: each category's
// score and every audit that did not pass. The page is served as a host serving it well would: text and
// the program gzip-compressed, every file with a year-long cache lifetime, so that what is judged is the
// page and not this server's cache policy.
// Lighthouse (npm, pinned in tools/bench/lighthouse/package-lock.json) is installed there on first use,
// apart from the browser tests' packages.
//   node tools/bench/web_lighthouse.mjs [PAGE_DIR] [LANGUAGES]   (default build-web/page, "ja,en")
import {execFileSync} from 'node:child_process';
import {existsSync} from 'node:fs';
import {join} from 'node:path';
import {serveCompressed} from './gzip_server.mjs';

const pageDir = process.argv[2] ?? new URL('../../build-web/page', import.meta.url).pathname;
const languages = (process.argv[3] ?? 'ja,en').split(',');
const here = new URL('./lighthouse/', import.meta.url).pathname;
if (!existsSync(join(here, 'node_modules', 'lighthouse')))
    execFileSync('npm', ['ci', '--no-audit', '--no-fund'], {cwd: here, stdio: ['ignore', 'ignore', 'inherit']});
const {default: lighthouse, desktopConfig} = await import(join(here, 'node_modules/lighthouse/core/index.js'))
    .then(async (module) => ({...module,
                              desktopConfig: (await import(join(here, 'node_modules/lighthouse/core/config/desktop-config.js'))).default}));
const chromeLauncher = await import(join(here, 'node_modules/chrome-launcher/dist/index.js'));

// What did not pass: every audit that counts in its category's score, under 1.
function failing(lhr, category) {
    return lhr.categories[category].auditRefs
        .filter((ref) => ref.weight > 0)
        .map((ref) => lhr.audits[ref.id])
        .filter((audit) => audit.score !== null && audit.score < 1 &&
                           !['informative', 'notApplicable', 'manual'].includes(audit.scoreDisplayMode))
        .map((audit) => `${audit.id} ${audit.score}${audit.displayValue ? ` (${audit.displayValue})` : ''}`);
}

const server = await serveCompressed(pageDir, {headers: {'Cache-Control': 'public, max-age=31536000'}});
const results = [];
try {
    for (const language of languages) {
        for (const [preset, config] of [['desktop', desktopConfig], ['mobile', undefined]]) {
            const chrome = await chromeLauncher.launch({
                chromePath: process.env.CHROME_PATH ?? '/usr/bin/chromium',
                chromeFlags: ['--headless=new', '--no-sandbox', '--disable-gpu', `--lang=${language}`,
                              `--accept-lang=${language}`],
            });
            try {
                const {lhr} = await lighthouse(server.url, {port: chrome.port, output: 'json', logLevel: 'error'}, config);
                if (process.env.RINNE_LIGHTHOUSE_JSON)
                    (await import('node:fs')).writeFileSync(`${process.env.RINNE_LIGHTHOUSE_JSON}-${language}-${preset}.json`, JSON.stringify(lhr));
                const scores = Object.fromEntries(Object.entries(lhr.categories).map(([id, c]) => [id, c.score]));
                results.push({language, preset, scores});
                console.log(`${language} ${preset}: ` +
                            Object.entries(scores).map(([id, score]) => `${id} ${score.toFixed(2)}`).join(', '));
                for (const id of Object.keys(lhr.categories)) {
                    for (const line of failing(lhr, id))
                        console.log(`  ${id}: ${line}`);
                }
                if (lhr.runWarnings.length)
                    console.log(`  warnings: ${lhr.runWarnings.join(' | ')}`);
            } finally {
                await chrome.kill();
            }
        }
    }
} finally {
    server.close();
}
const lowest = (category) => Math.min(...results.map((r) => r.scores[category]));
console.log('result ' + Object.keys(results[0].scores).map((id) => `lowest_${id.replace(/-/g, '_')}=${lowest(id).toFixed(2)}`).join(' '));
