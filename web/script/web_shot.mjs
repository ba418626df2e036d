// web_shot: a picture of a program's page in headless Chromium, after a
// scenario, as the README shows it.
//
//   web_shot --site DIR [--page] [--object NAME] PROGRAM OUT.png [SCENARIO]
//
// Without a scenario the page is just opened with ","; the picture is the
// window alone, or with --page the page's link and window as a person's
// browser shows them. A scenario with the room schedule's commands is
// pictured in the schedule page, its dialog closed, the schedule alone
// (with --page under the page's link); NAME is typed as its object's name.
// The scenario runs in a folder of its own: the files it saves go there.
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { launchChromium, newContext } from './browser.mjs';
import { ScenarioRunner } from './scenario_runner.mjs';
import { serveSite } from './static_server.mjs';

// The schedule as the scenario left it, its dialog closed and the object
// named.
async function showSchedule(page, runner, object) {
  await runner.schedule.closeWindow();
  if (object !== null) {
    await page.locator('#object').fill(object);
    await page.locator('#object').press('Tab');
  }
  await page.waitForSelector('#schedule[data-state="ready"]');
  await page.locator('table.rooms tbody tr').first().click();
}

async function main(args) {
  const whole = args.includes('--page');
  args = args.filter((a) => a !== '--page');
  const named = args.indexOf('--object');
  const object = named >= 0 ? args[named + 1] : null;
  if (named >= 0) args.splice(named, 2);
  if (args[0] !== '--site' || args.length < 4) {
    process.stderr.write('usage: web_shot --site DIR [--page] [--object NAME] PROGRAM OUT.png [SCENARIO]\n');
    return 2;
  }
  const [, siteDir, program, out, scenario] = args.map((arg, i) => (i === 1 || i >= 3 ? resolve(arg) : arg));
  const text = scenario ? readFileSync(scenario, 'utf8') : `open ${program} ,\n`;
  const server = await serveSite(siteDir);
  const browser = await launchChromium();
  const work = mkdtempSync(join(tmpdir(), 'web-shot-'));
  const cwd = process.cwd();
  process.chdir(work);
  try {
    const page = await (await newContext(browser)).newPage();
    const runner = new ScenarioRunner(page, { origin: server.origin, dir: siteDir }, () => {});
    const result = await runner.run(text);
    if (result.status !== 0) {
      process.stderr.write(`web_shot: ${result.reason}\n`);
      return 2;
    }
    const shown = runner.schedule ? '#schedule' : '.window';
    if (runner.schedule) await showSchedule(page, runner, object);
    await page.mouse.move(0, 0);
    if (!runner.schedule) await page.evaluate(() => document.activeElement?.blur());
    if (whole) {
      const nav = await page.locator('.site-nav').boundingBox();
      const window = await page.locator(shown).boundingBox();
      const margin = 8;
      const x = Math.max(0, Math.min(nav.x, window.x) - margin);
      const y = Math.max(0, nav.y - margin);
      await page.screenshot({
        path: out,
        clip: { x, y, width: window.x + window.width + margin - x, height: window.y + window.height + margin - y },
      });
    } else {
      await page.locator(shown).screenshot({ path: out });
    }
    return 0;
  } finally {
    process.chdir(cwd);
    rmSync(work, { recursive: true, force: true });
    await browser.close();
    await server.close();
  }
}

main(process.argv.slice(2)).then(
  (status) => process.exit(status),
  (error) => {
    process.stderr.write(`web_shot: ${error.stack ?? error}\n`);
    process.exit(3);
  },
);
