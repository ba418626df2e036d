// The bytes a program's page loads, everything it fetches up to its
// window ready and the network quiet (HTML, JS, WASM, CSS, fonts, icon),
// raw and gzip (-9), and how many files: what a person's first visit
// costs, read from the site's files by the paths the page asked for.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { newContext } from './browser.mjs';

export async function pageBytes(browser, origin, siteDir, program) {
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
