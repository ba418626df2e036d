// site_lighthouse: Lighthouse's yardsticks of the built site, every page
// (each program's, the room schedule's and the index) in its mobile
// profile (a mid-range phone on a slow 4G link, simulated) and its desktop
// profile: the scores of
// performance, accessibility, best practices and SEO, and the largest
// contentful paint. The site is served on the loopback address with its
// compressed forms, as a server of it would send them; Lighthouse drives
// Debian's Chromium (CHROME_PATH, else the one on PATH) headless, as the
// page tests do, through chrome-launcher, which downloads no browser.
//
//   site_lighthouse --site DIR [PAGE...]      PAGE: ln_calc, ..., room_schedule or index
import { resolve } from 'node:path';
import * as chromeLauncher from 'chrome-launcher';
import lighthouse, { desktopConfig } from 'lighthouse';
import { computeMedianRun } from 'lighthouse/core/lib/median-run.js';
import { findChromium } from './browser.mjs';
import { serveSite } from './static_server.mjs';

export const categories = ['performance', 'accessibility', 'best-practices', 'seo'];
export const profiles = { mobile: undefined, desktop: desktopConfig };

const pathOf = (page) => (page === 'index' ? '/' : `/${page}.html`);

// Lighthouse reckons the simulated times from the tasks it sees the page
// run, which a busy machine stretches: a page is measured this many times
// in a profile and the median run kept (the run nearest the median first
// paint and time to interactive, as Lighthouse's own tools choose it).
export const runsOf = { mobile: 3, desktop: 1 };

async function lighthouseRun(port, url, config) {
  const { lhr } = await lighthouse(
    url,
    { port, output: 'json', logLevel: 'error', onlyCategories: categories },
    config,
  );
  return lhr;
}

// Each category's score (0..100), the largest contentful paint (ms) and
// the audits that fell short, of the median of the runs.
async function audit(port, url, config, runs) {
  const results = [];
  for (let i = 0; i < runs; i += 1) results.push(await lighthouseRun(port, url, config));
  const lhr = runs === 1 ? results[0] : computeMedianRun(results);
  const scores = Object.fromEntries(categories.map((c) => [c, Math.round((lhr.categories[c]?.score ?? 0) * 100)]));
  const short = Object.values(lhr.audits)
    .filter((a) => a.score !== null && a.score < 1 && a.scoreDisplayMode !== 'informative' && a.scoreDisplayMode !== 'notApplicable')
    .map((a) => `${a.id}${a.displayValue ? ` (${a.displayValue})` : ''}`);
  // Per category, the audits that weigh in its score and fell short.
  const failing = Object.fromEntries(
    categories.map((c) => [
      c,
      (lhr.categories[c]?.auditRefs ?? [])
        .filter((ref) => ref.weight > 0 && lhr.audits[ref.id].score !== null && lhr.audits[ref.id].score < 1)
        .map((ref) => ref.id),
    ]),
  );
  return { scores, lcp: lhr.audits['largest-contentful-paint'].numericValue, short, failing };
}

export async function auditSite(siteDir, pages, runs = runsOf) {
  const server = await serveSite(resolve(siteDir));
  const chrome = await chromeLauncher.launch({
    chromePath: process.env.CHROME_PATH || findChromium(),
    chromeFlags: ['--headless=new', '--no-sandbox'],
  });
  try {
    const rows = [];
    for (const page of pages)
      for (const [profile, config] of Object.entries(profiles))
        rows.push({
          page,
          profile,
          ...(await audit(chrome.port, server.origin + pathOf(page), config, runs[profile] ?? 1)),
        });
    return rows;
  } finally {
    await chrome.kill();
    await server.close();
  }
}

export function table(rows) {
  const head = `page            profile   ${categories.map((c) => c.padStart(14)).join('')}   LCP, ms`;
  return [
    head,
    ...rows.map(
      (r) =>
        `${r.page.padEnd(15)} ${r.profile.padEnd(8)} ${categories.map((c) => String(r.scores[c]).padStart(14)).join('')}` +
        ` ${r.lcp.toFixed(0).padStart(9)}`,
    ),
  ].join('\n');
}

async function main(args) {
  if (args[0] !== '--site' || args.length < 2) {
    process.stderr.write('usage: site_lighthouse --site DIR [PAGE...]\n');
    return 2;
  }
  const [, siteDir, ...pages] = args;
  const rows = await auditSite(siteDir, pages.length > 0 ? pages : ['index']);
  process.stdout.write(`${table(rows)}\n`);
  for (const r of rows)
    if (r.short.length > 0) process.stdout.write(`${r.page} ${r.profile}: ${r.short.join(', ')}\n`);
  return 0;
}

if (import.meta.url === `file://${process.argv[1]}`)
  main(process.argv.slice(2)).then(
    (status) => process.exit(status),
    (error) => {
      process.stderr.write(`site_lighthouse: ${error.stack ?? error}\n`);
      process.exit(3);
    },
  );
