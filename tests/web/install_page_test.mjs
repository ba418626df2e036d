// The site as a server sends it and a browser installs it: each program's
// page and the room schedule's is an app that Chromium finds installable, its manifest naming it
// as its desktop entry does, shown on its own, with its icons at their
// sizes; and every compressed form of a file beside it (.br, .gz) holds
// that file byte for byte, and is what the server sends a browser that
// accepts it.
//
// Runs beside web_script's modules: CALC_SITE_DIR names the site and
// CALC_PROGRAMS_FILE the list of programs (one a line); CALC_DESKTOP_DIR
// holds the programs' desktop entries (the schedule's among them).
import assert from 'node:assert/strict';
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import { describe, test } from 'node:test';
import { newContext } from './browser.mjs';
import { servedSite } from './served_site.mjs';

const siteDir = process.env.CALC_SITE_DIR;
const programs = readFileSync(process.env.CALC_PROGRAMS_FILE, 'utf8').split('\n').filter(Boolean);
const desktopName = (program) =>
  /^Name=(.*)$/m.exec(readFileSync(join(process.env.CALC_DESKTOP_DIR, `${program}.desktop`), 'utf8'))[1];

const { server, browser } = await servedSite(siteDir);

// A PNG's width and height, from its header.
function pngSize(path) {
  const bytes = readFileSync(path);
  return `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`;
}

// Each page, with what says it is ready: the programs' and the schedule's.
const apps = [
  ...programs.map((program) => ({ program, ready: '#calculator[data-state="ready"]' })),
  { program: 'room_schedule', ready: '#schedule[data-state="ready"]' },
];

describe('each program is an app to install', () => {
  for (const { program, ready } of apps)
    test(program, async () => {
      const context = await newContext(browser);
      const page = await context.newPage();
      await page.goto(`${server.origin}/${program}.html`);
      await page.waitForSelector(ready);
      const session = await context.newCDPSession(page);
      const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
      // The test's browser context keeps nothing, as a private window:
      // that alone is no fault of the page.
      assert.deepEqual(installabilityErrors.filter((e) => e.errorId !== 'in-incognito'), []);
      const manifest = JSON.parse(readFileSync(join(siteDir, `${program}.webmanifest`), 'utf8'));
      assert.equal(manifest.name, desktopName(program));
      assert.equal(manifest.lang, 'ru');
      assert.equal(manifest.display, 'standalone');
      assert.equal(manifest.start_url, `./${program}.html`);
      assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/i);
      for (const icon of manifest.icons) {
        assert.ok(existsSync(join(siteDir, icon.src)), icon.src);
        if (icon.type === 'image/png') assert.equal(pngSize(join(siteDir, icon.src)), icon.sizes);
      }
      await context.close();
    });
});

function* siteFiles(dir) {
  for (const entry of readdirSync(dir, { withFileTypes: true })) {
    const path = join(dir, entry.name);
    if (entry.isDirectory()) yield* siteFiles(path);
    else yield path;
  }
}

describe('the compressed forms', () => {
  test('hold their files, the page, its script and the module among them', () => {
    const all = [...siteFiles(siteDir)];
    const pages = [...programs, 'room_schedule'].flatMap((p) => [`${p}.html`, `${p}.webmanifest`]);
    for (const must of [...pages, 'calc_web.wasm', 'room_schedule.wasm', 'site.css', 'index.html', 'service_worker.js'])
      for (const ending of ['.br', '.gz']) assert.ok(all.includes(join(siteDir, must + ending)), must + ending);
    for (const path of all.filter((p) => /\.(br|gz)$/.test(p))) {
      const plain = readFileSync(path.replace(/\.(br|gz)$/, ''));
      const packed = readFileSync(path);
      assert.ok(plain.equals(path.endsWith('.br') ? brotliDecompressSync(packed) : gunzipSync(packed)), path);
    }
  });

  test('are sent to a browser that accepts them', async () => {
    const context = await newContext(browser);
    const page = await context.newPage();
    const encodings = new Map();
    page.on('response', (response) => encodings.set(new URL(response.url()).pathname, response.headers()['content-encoding']));
    await page.goto(`${server.origin}/ln_calc.html`);
    await page.waitForSelector('#calculator[data-state="ready"]');
    assert.equal(encodings.get('/ln_calc.html'), 'br');
    assert.equal(encodings.get('/calc_web.wasm'), 'br');
    await context.close();
  });
});
