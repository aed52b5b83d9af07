import {serve, open, warpTo, clickControl} from './support.mjs';
import {chromium} from 'playwright-core';
const [w, h] = (process.argv[2] ?? '390x844').split('x').map(Number);
const server = await serve();
const browser = await chromium.launch({executablePath: '/usr/bin/chromium', args: ['--no-sandbox', '--disable-gpu']});
const context = await browser.newContext({viewport: {width: w, height: h}, hasTouch: true, isMobile: true, deviceScaleFactor: 2});
const page = await open(context, server, '?seed=3&speed=100');
console.log('coarse', await page.evaluate(() => matchMedia('(pointer: coarse)').matches));
page.mouse.click = async (x, y) => page.touchscreen.tap(x, y);
await warpTo(page, 'warpbutton16', 'mesareaepi2');
for (let i = 0; i < 200 && !(await page.locator('.box').count()); ++i) {
  for (const s of ['mesareaepi2', 'mesareaepi3']) for (const c of ['Command2', 'Command1']) {
    const l = page.locator(`.window[data-screen="${s}"]:not([hidden]) [data-control="${c}"]:not([hidden])`);
    if (await l.count()) await l.tap().catch(() => {});
  }
  await page.waitForTimeout(100);
}
await page.screenshot({path: `/tmp/wt27page-exp/phone-${w}x${h}.png`});
console.log(JSON.stringify(await page.evaluate(() => [...document.querySelectorAll('.box, .window:not([hidden]), .titlebar, #bar a, #bar label')].map((e) => [e.className || e.id || e.tagName, JSON.stringify(e.getBoundingClientRect())]))));
console.log(page.errors);
await browser.close(); server.close();
