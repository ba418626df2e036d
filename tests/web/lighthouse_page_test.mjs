// Lighthouse's yardsticks of the built site, every page (each program's,
// the room schedule's and the index) in the mobile and the desktop
// profile (site_lighthouse.mjs): accessibility, best practices and SEO at
// 100, performance at 95 or more (100 here: Lighthouse reckons it from the
// times it sees, which a slower or busier machine stretches), and the
// largest contentful paint of the mobile profile (a phone on a slow 4G
// link, simulated) within 1.2 s, the mobile figures being the median of
// three runs a page. The one figure short of 100 is the accessibility of a
// program's page on the desktop, where the window is drawn as the desktop
// draws it: its steppers are the desktop's, 17 x 13 px one above the
// other, under the 24 x 24 px that Lighthouse's target-size audit asks of
// a target; that audit is the only one it may fail there (the touch
// layout's are 48 x 48 px).
//
// Runs beside web_script's modules: CALC_SITE_DIR names the site and
// CALC_PROGRAMS_FILE the list of programs (one a line).
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import { auditSite, categories, table } from './site_lighthouse.mjs';

const siteDir = process.env.CALC_SITE_DIR;
const programs = readFileSync(process.env.CALC_PROGRAMS_FILE, 'utf8').split('\n').filter(Boolean);
const largestPaint = 1200; // ms, the mobile profile
const leastPerformance = 95;

test('every page, both profiles', async () => {
  const rows = await auditSite(siteDir, [...programs, 'room_schedule', 'index']);
  process.stdout.write(`${table(rows)}\n`);
  for (const row of rows) {
    const what = `${row.page}, ${row.profile}`;
    const desktopWindow = row.profile === 'desktop' && programs.includes(row.page);
    for (const category of categories) {
      if (category === 'accessibility' && desktopWindow) continue;
      const least = category === 'performance' ? leastPerformance : 100;
      assert.ok(row.scores[category] >= least, `${what}: ${category} ${row.scores[category]} (${row.short.join(', ')})`);
    }
    if (desktopWindow) assert.deepEqual(row.failing.accessibility.filter((audit) => audit !== 'target-size'), [], what);
    if (row.profile === 'mobile') assert.ok(row.lcp <= largestPaint, `${what}: largest contentful paint ${row.lcp} ms`);
  }
});
