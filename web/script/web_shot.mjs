// web_shot: a picture of a program's page in headless Chromium, after a
// scenario, as the README shows it.
//
//   web_shot --site DIR [--page | --touch] PROGRAM OUT.png [SCENARIO]
//
// Without a scenario the page is just opened with ","; the picture is the
// window alone, or with --page the page's link and window as a person's
// browser shows them, or with --touch the whole page in its touch layout
// on a phone (390 px wide, every click of the scenario a tap).
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { launchChromium, layoutContext } from './browser.mjs';
import { ScenarioRunner } from './scenario_runner.mjs';
import { serveSite } from './static_server.mjs';

async function main(args) {
  const whole = args.includes('--page');
  const touch = args.includes('--touch');
  args = args.filter((a) => a !== '--page' && a !== '--touch');
  if (args[0] !== '--site' || args.length < 4) {
    process.stderr.write('usage: web_shot --site DIR [--page | --touch] PROGRAM OUT.png [SCENARIO]\n');
    return 2;
  }
  const [, siteDir, program, out, scenario] = args;
  const text = scenario ? readFileSync(scenario, 'utf8') : `open ${program} ,\n`;
  const server = await serveSite(resolve(siteDir));
  const browser = await launchChromium();
  try {
    // A phone's picture at one pixel a CSS pixel, as the README shows it.
    const screen = touch ? { deviceScaleFactor: 1 } : {};
    const page = await (await layoutContext(browser, touch ? 'touch' : 'window', screen)).newPage();
    const runner = new ScenarioRunner(page, { origin: server.origin, dir: resolve(siteDir) }, () => {}, { touch });
    const result = await runner.run(text);
    if (result.status !== 0) {
      process.stderr.write(`web_shot: ${result.reason}\n`);
      return 2;
    }
    await page.mouse.move(0, 0);
    await page.evaluate(() => document.activeElement?.blur());
    if (touch) {
      await page.evaluate(() => scrollTo(0, 0));
      await page.screenshot({ path: out, fullPage: true });
    } else if (whole) {
      const nav = await page.locator('.site-nav').boundingBox();
      const window = await page.locator('.window').boundingBox();
      const margin = 8;
      const x = Math.max(0, Math.min(nav.x, window.x) - margin);
      const y = Math.max(0, nav.y - margin);
      await page.screenshot({
        path: out,
        clip: { x, y, width: window.x + window.width + margin - x, height: window.y + window.height + margin - y },
      });
    } else {
      await page.locator('.window').screenshot({ path: out });
    }
    return 0;
  } finally {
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
