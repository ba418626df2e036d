// The web edition's speed and weight, in one run in headless Chromium:
// - the bytes each program page loads (everything: HTML, JS, WASM, CSS,
//   fonts, icon), raw and gzip (-9);
// - the time from navigation to the window painted (the page's first
//   contentful paint: the copy of the window the page comes with) and to
//   the window drawn and ready, against a blank
//   page holding one <input>, the two interleaved, medians and their ratio:
//   "cold", each load in a new browser context (nothing cached), and
//   "warm", reloads in one context (files revalidated, the browser's caches
//   kept), with the cold start's steps (module compiled, window opened,
//   view built, drawn);
// - the time of one press of the calculate button, from the click (the
//   click event's time stamp: when the browser took in the release of the
//   mouse button) to the result line written in the DOM, and the page's own
//   part of it (from its click handler on). The button is held down 50 ms
//   as a person's click holds it; pressed and released at once, as
//   Playwright does by default, the release waits for the browser to finish
//   with the press (the focus leaving the box, the frame after it), which a
//   person's click never sees: that figure is given beside it, and both for
//   a blank page's button that writes a line, the browser's own share.
//
// Each load is waited for over the DevTools protocol with a small promise
// in the page, not with Playwright's waitForFunction, whose helper script
// (tens of kilobytes to compile) would land in the middle of the start.
//
//   web_bench --site DIR [--repeats N] PROGRAM...
import { resolve } from 'node:path';
import { launchChromium, newContext } from './browser.mjs';
import { pageBytes } from './page_weight.mjs';
import { serveSite } from './static_server.mjs';

const blankPage = `<!DOCTYPE html>
<html lang="ru"><head><meta charset="utf-8"><title>blank</title></head>
<body><input>
<script>requestAnimationFrame(() => performance.mark('calc-drawn'));</script>
</body></html>
`;

// A box, a button and the line the button writes, named as the window's.
const buttonPage = `<!DOCTYPE html>
<html lang="ru"><head><meta charset="utf-8"><title>button</title></head>
<body><input data-name="TxtTemp_voz"><button data-name="cmdRaschet">Произвести расчёт</button>
<div data-name="Label5"></div>
<script>
let presses = 0;
document.querySelector('button').addEventListener('click', () => {
  document.querySelector('div').textContent = \`Теплоотдача \${++presses}\`;
});
</script>
</body></html>
`;

const heldMs = 50;

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

const steps = ['calc-module', 'calc-opened', 'calc-view', 'calc-drawn'];

// In the page: the time of each step of the start, by name, and of the
// first contentful paint, once the last is marked and the paint told.
function startMarks() {
  return new Promise((resolve) => {
    const marks = () => ({
      ...Object.fromEntries(performance.getEntriesByType('mark').map((mark) => [mark.name, mark.startTime])),
      painted: performance.getEntriesByName('first-contentful-paint')[0]?.startTime ?? null,
    });
    // The blank page paints no content.
    const window = document.getElementById('calculator') !== null;
    const done = () =>
      performance.getEntriesByName('calc-drawn').length > 0 &&
      (!window || performance.getEntriesByName('first-contentful-paint').length > 0);
    if (done()) return resolve(marks());
    new PerformanceObserver((list, observer) => {
      if (!done()) return;
      observer.disconnect();
      resolve(marks());
    }).observe({ entryTypes: ['mark', 'paint'] });
  });
}

// The time of each step of the start reached on the page, by name.
async function marksOf(page, devtools, url) {
  await page.goto(url, { waitUntil: 'commit' });
  const { result, exceptionDetails } = await devtools.send('Runtime.evaluate', {
    expression: `(${startMarks})()`,
    awaitPromise: true,
    returnByValue: true,
  });
  if (exceptionDetails) throw new Error(`${url}: ${exceptionDetails.text}`);
  return result.value;
}

async function withPage(context) {
  const page = await context.newPage();
  return { page, devtools: await context.newCDPSession(page) };
}

async function coldMarks(browser, url) {
  const context = await newContext(browser);
  const { page, devtools } = await withPage(context);
  const marks = await marksOf(page, devtools, url);
  await context.close();
  return marks;
}

// One press after another, each after a new air temperature typed so that
// the result line changes, the button held down for hold ms: from the
// click event's time stamp, and from the page's click handler, to the
// mutation.
async function pressTimes(browser, url, presses, hold) {
  const context = await newContext(browser);
  const page = await context.newPage();
  await page.goto(url);
  // A program's page once its window is ready; the blank button at once.
  await page.waitForFunction(() => {
    const calculator = document.getElementById('calculator');
    return calculator ? calculator.dataset.state === 'ready' : document.readyState === 'complete';
  });
  await page.evaluate(() => {
    const button = document.querySelector('[data-name="cmdRaschet"]');
    const result = document.querySelector('[data-name="Label5"]');
    globalThis.pressTimes = [];
    let clicked = 0;
    let handled = 0;
    button.addEventListener(
      'click',
      (event) => {
        clicked = event.timeStamp;
        handled = performance.now();
      },
      true,
    );
    new MutationObserver(() => {
      const now = performance.now();
      if (clicked) globalThis.pressTimes.push({ click: now - clicked, page: now - handled });
      clicked = 0;
    }).observe(result, { childList: true, characterData: true, subtree: true });
  });
  const air = page.locator('[data-name="TxtTemp_voz"]');
  for (let i = 0; i < presses; ++i) {
    await air.click();
    await page.keyboard.press('Control+A');
    await page.keyboard.insertText(String(10 + (i % 10)));
    await page.locator('[data-name="cmdRaschet"]').click({ delay: hold });
  }
  const times = await page.evaluate(() => globalThis.pressTimes);
  await context.close();
  return times;
}

// The medians of the presses' two times.
async function press(browser, url, presses, hold) {
  const times = await pressTimes(browser, url, presses, hold);
  return { click: median(times.map((t) => t.click)), page: median(times.map((t) => t.page)) };
}

async function main(args) {
  let siteDir = null;
  let repeats = 15;
  const programs = [];
  for (let i = 0; i < args.length; ++i) {
    if (args[i] === '--site') siteDir = resolve(args[++i]);
    else if (args[i] === '--repeats') repeats = Number(args[++i]);
    else programs.push(args[i]);
  }
  if (!siteDir || programs.length === 0 || !(repeats >= 1)) {
    process.stderr.write('usage: web_bench --site DIR [--repeats N] PROGRAM...\n');
    return 2;
  }
  const server = await serveSite(siteDir, { '/blank.html': blankPage, '/button.html': buttonPage });
  const browser = await launchChromium();
  try {
    const rows = [];
    for (const program of programs) {
      const programUrl = `${server.origin}/${program}.html`;
      const blankUrl = `${server.origin}/blank.html`;
      const bytes = await pageBytes(browser, server.origin, siteDir, program);
      // Unmeasured first loads of both.
      await coldMarks(browser, programUrl);
      await coldMarks(browser, blankUrl);
      const cold = [];
      const coldBlank = [];
      for (let i = 0; i < repeats; ++i) {
        cold.push(await coldMarks(browser, programUrl));
        coldBlank.push((await coldMarks(browser, blankUrl))['calc-drawn']);
      }
      const context = await newContext(browser);
      const { page, devtools } = await withPage(context);
      await marksOf(page, devtools, programUrl);
      await marksOf(page, devtools, blankUrl);
      const warm = [];
      const warmBlank = [];
      for (let i = 0; i < repeats; ++i) {
        warm.push((await marksOf(page, devtools, programUrl))['calc-drawn']);
        warmBlank.push((await marksOf(page, devtools, blankUrl))['calc-drawn']);
      }
      await context.close();
      const pressUrl = `${programUrl}?sep=.`;
      const presses = Math.max(repeats, 15);
      rows.push({
        program,
        bytes,
        cold: median(cold.map((m) => m['calc-drawn'])),
        coldBlank: median(coldBlank),
        warm: median(warm),
        warmBlank: median(warmBlank),
        steps: steps.map((step) => median(cold.map((m) => m[step]))),
        painted: median(cold.map((m) => m.painted)),
        held: await press(browser, pressUrl, presses, heldMs),
        atOnce: await press(browser, pressUrl, presses, 0),
      });
    }
    const buttonUrl = `${server.origin}/button.html`;
    const floor = {
      held: await press(browser, buttonUrl, Math.max(repeats, 15), heldMs),
      atOnce: await press(browser, buttonUrl, Math.max(repeats, 15), 0),
    };
    const kb = (n) => (n / 1024).toFixed(1);
    const ms = (n) => n.toFixed(1);
    const out = (line) => process.stdout.write(`${line}\n`);
    out(`${repeats} loads of each page and of the blank page, interleaved; medians; ${Math.max(repeats, 15)} presses`);
    out('');
    out('program        files  raw KB  gzip KB');
    for (const r of rows)
      out(`${r.program.padEnd(14)} ${String(r.bytes.files).padStart(5)} ${kb(r.bytes.raw).padStart(7)} ${kb(r.bytes.gzip).padStart(8)}`);
    out('');
    out('ready, ms   painted   cold  blank  ratio   warm  blank  ratio   (cold steps: module opened view drawn)');
    for (const r of rows)
      out(
        `${r.program.padEnd(14)} ${ms(r.painted).padStart(6)} ${ms(r.cold).padStart(6)} ${ms(r.coldBlank).padStart(6)} ${(r.cold / r.coldBlank).toFixed(2).padStart(6)}` +
          ` ${ms(r.warm).padStart(6)} ${ms(r.warmBlank).padStart(6)} ${(r.warm / r.warmBlank).toFixed(2).padStart(6)}` +
          `   (${r.steps.map(ms).join(' ')})`,
      );
    out('');
    out(`press, ms      held ${heldMs} ms: click to result  page's own part   at once: click to result  page's own part`);
    const pressRow = (name, r) =>
      out(
        `${name.padEnd(14)} ${r.held.click.toFixed(2).padStart(26)} ${r.held.page.toFixed(2).padStart(16)}` +
          ` ${r.atOnce.click.toFixed(2).padStart(26)} ${r.atOnce.page.toFixed(2).padStart(16)}`,
      );
    for (const r of rows) pressRow(r.program, r);
    pressRow('blank button', floor);
    return 0;
  } finally {
    await browser.close();
    await server.close();
  }
}

main(process.argv.slice(2)).then(
  (status) => process.exit(status),
  (error) => {
    process.stderr.write(`web_bench: ${error.stack ?? error}\n`);
    process.exit(3);
  },
);
