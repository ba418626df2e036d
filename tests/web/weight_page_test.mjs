// What a first visit to each program's page costs stays within 191 KB
// gzip (-9): the page, its script, the module, the faces and the icon,
// everything it fetches until its window is ready and the network quiet.
//
// Runs beside web_script's modules: CALC_SITE_DIR names the site and
// CALC_PROGRAMS_FILE the list of programs (one a line).
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import { pageBytes } from './page_weight.mjs';
import { servedSite } from './served_site.mjs';

const siteDir = process.env.CALC_SITE_DIR;
const programs = readFileSync(process.env.CALC_PROGRAMS_FILE, 'utf8').split('\n').filter(Boolean);
const mostGzip = 191 * 1024;

const { server, browser } = await servedSite(siteDir);

for (const program of programs)
  test(`${program}'s page loads at most 191 KB gzip`, async () => {
    const bytes = await pageBytes(browser, server.origin, siteDir, program);
    assert.ok(bytes.files >= 5, `${program}: only ${bytes.files} files fetched`);
    assert.ok(bytes.gzip <= mostGzip, `${program}: ${(bytes.gzip / 1024).toFixed(1)} KB gzip`);
  });
