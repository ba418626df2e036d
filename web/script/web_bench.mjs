// The web edition's speed and weight, in one run in headless Chromium:
// - the bytes each program page loads (everything: HTML, JS, WASM, CSS,
//   fonts, icon), raw and gzip (-9);
// - the time from navigation to the window drawn and ready, against a blank
//   page holding one <input>: each sample a new browser context (nothing
//   cached), the two interleaved, the medians and their ratio;
// - the time of one press of the calculate button, from the click event to
//   the result line written in the DOM.
//
//   web_bench --site DIR [--repeats N] PROGRAM...
import { readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { gzipSync } from 'node:zlib';
import { launchChromium, newContext } from './browser.mjs';
import { serveSite } from './static_server.mjs';

const blankPage = `<!DOCTYPE html>
<html lang="ru"><head><meta charset="utf-8"><title>blank</title></head>
<body><input>
<script>requestAnimationFrame(() => performance.mark('calc-drawn'));</script>
</body></html>
`;

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

async function drawnAt(browser, url) {
  const context = await newContext(browser);
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => performance.getEntriesByName('calc-drawn').length > 0);
  const at = await page.evaluate(() => performance.getEntriesByName('calc-drawn')[0].startTime);
  await context.close();
  return at;
}

async function pageBytes(browser, origin, siteDir, program) {
  const context = await newContext(browser);
  const page = await context.newPage();
  const paths = new Set();
  page.on('requestfinished', (request) => paths.add(new URL(request.url()).pathname));
  await page.goto(`${origin}/${program}.html`);
  await page.waitForSelector('#calculator[data-state="ready"]');
  await page.waitForLoadState('networkidle');
  await context.close();
  let raw = 0;
  let gzip = 0;
  for (const path of paths) {
    const body = readFileSync(join(siteDir, path === '/' ? 'index.html' : path));
    raw += body.length;
    gzip += gzipSync(body, { level: 9 }).length;
  }
  return { raw, gzip, files: paths.size };
}

// One press after another, each after a new air temperature typed so that
// the result line changes: the click event's time stamp to the mutation.
async function pressTimes(browser, origin, program, presses) {
  const context = await newContext(browser);
  const page = await context.newPage();
  await page.goto(`${origin}/${program}.html?sep=.`);
  await page.waitForSelector('#calculator[data-state="ready"]');
  await page.evaluate(() => {
    const button = document.querySelector('[data-name="cmdRaschet"]');
    const result = document.querySelector('[data-name="Label5"]');
    globalThis.pressTimes = [];
    let clicked = 0;
    button.addEventListener('click', (event) => (clicked = event.timeStamp), true);
    new MutationObserver(() => {
      if (clicked) globalThis.pressTimes.push(performance.now() - clicked);
      clicked = 0;
    }).observe(result, { childList: true, characterData: true, subtree: true });
  });
  const air = page.locator('[data-name="TxtTemp_voz"]');
  for (let i = 0; i < presses; ++i) {
    await air.click();
    await page.keyboard.press('Control+A');
    await page.keyboard.insertText(String(10 + (i % 10)));
    await page.locator('[data-name="cmdRaschet"]').click();
  }
  const times = await page.evaluate(() => globalThis.pressTimes);
  await context.close();
  return times;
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
  const server = await serveSite(siteDir, { '/blank.html': blankPage });
  const browser = await launchChromium();
  try {
    const rows = [];
    for (const program of programs) {
      const bytes = await pageBytes(browser, server.origin, siteDir, program);
      // Unmeasured first loads of both.
      await drawnAt(browser, `${server.origin}/${program}.html`);
      await drawnAt(browser, `${server.origin}/blank.html`);
      const ready = [];
      const blank = [];
      for (let i = 0; i < repeats; ++i) {
        ready.push(await drawnAt(browser, `${server.origin}/${program}.html`));
        blank.push(await drawnAt(browser, `${server.origin}/blank.html`));
      }
      const presses = await pressTimes(browser, server.origin, program, Math.max(repeats, 15));
      rows.push({ program, bytes, ready: median(ready), blank: median(blank), press: median(presses), pressMax: Math.max(...presses) });
    }
    const kb = (n) => (n / 1024).toFixed(1);
    process.stdout.write(
      `${repeats} samples each, interleaved; press: median of ${Math.max(repeats, 15)}\n` +
        'program        files  raw KB  gzip KB  ready ms  blank ms  ratio  press ms (max)\n',
    );
    for (const r of rows)
      process.stdout.write(
        `${r.program.padEnd(14)} ${String(r.bytes.files).padStart(5)} ${kb(r.bytes.raw).padStart(7)} ` +
          `${kb(r.bytes.gzip).padStart(8)} ${r.ready.toFixed(1).padStart(9)} ${r.blank.toFixed(1).padStart(9)} ` +
          `${(r.ready / r.blank).toFixed(2).padStart(6)} ${r.press.toFixed(2).padStart(9)} (${r.pressMax.toFixed(2)})\n`,
      );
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
