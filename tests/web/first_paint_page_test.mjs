// The window painted with the page, before its script and module have
// come: each program's page, its module held back, shows the window as it
// opens, and
// the view that takes it over once the module is there draws the same
// pixels, in the window's layout on a desktop and in the touch layout on a
// phone; what the person typed and pressed meanwhile reaches the module in
// order, and the person stays in the field they were typing in.
//
// Runs beside web_script's modules: CALC_SITE_DIR names the site and
// CALC_PROGRAMS_FILE the list of programs (one a line).
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { describe, test } from 'node:test';
import { layoutContext } from './browser.mjs';
import { servedSite } from './served_site.mjs';

const siteDir = process.env.CALC_SITE_DIR;
const programs = readFileSync(process.env.CALC_PROGRAMS_FILE, 'utf8').split('\n').filter(Boolean);

const { server, browser } = await servedSite(siteDir);

// A context whose module (and page script, with script) is held back
// until release() lets it come.
async function heldContext(layout, { script = false } = {}) {
  const context = await layoutContext(browser, layout);
  const held = [];
  let released = false;
  const hold = (route) => (released ? route.continue() : held.push(route));
  await context.route('**/calc_web.wasm', hold);
  if (script) await context.route('**/calc.js', hold);
  const release = async () => {
    released = true;
    for (const route of held.splice(0)) await route.continue();
  };
  return { context, release };
}

// ln_calc's page (with the decimal comma) in a held context; held with
// its script, as soon as its document has come (the page's load waits for
// the script).
async function heldPage(layout, { script = false } = {}) {
  const { context, release } = await heldContext(layout, { script });
  const page = await context.newPage();
  await page.goto(`${server.origin}/ln_calc.html?sep=,`, script ? { waitUntil: 'domcontentloaded' } : {});
  return { context, page, release };
}

const state = (page) => page.evaluate(() => document.getElementById('calculator').dataset.state);
const ready = (page) => page.waitForSelector('#calculator[data-state="ready"]');
const control = (page, name) => page.locator(`[data-name="${name}"]`);

// What read() answers once it answers expected, or after a few seconds
// whatever it answers then: the page has handled the person's last event
// (a tap's click comes after the tap's touches, when the page's state may
// read "ready" still from before).
async function settled(read, expected) {
  for (const end = Date.now() + 5000; ; await new Promise((resolve) => setTimeout(resolve, 20))) {
    const value = await read();
    if (value === expected || Date.now() > end) return value;
  }
}

const deltaT = (page) => control(page, 'Lbl_Delta_T').textContent();

// The box of name clicked, its text typed over; the box.
async function typeOver(page, name, text) {
  const box = control(page, name);
  await box.click();
  await page.keyboard.press('Control+A');
  await page.keyboard.type(text);
  return box;
}

// The window and the sheet's buttons, as the screen shows them.
async function windowPicture(page) {
  const window = await page.locator('.window').boundingBox();
  const bar = await page.locator('.sheet-actions').boundingBox();
  const top = Math.min(window.y, bar.y);
  const left = Math.min(window.x, bar.x);
  const clip = {
    x: left,
    y: top,
    width: Math.max(window.x + window.width, bar.x + bar.width) - left,
    height: Math.max(window.y + window.height, bar.y + bar.height) - top,
  };
  return page.screenshot({ clip, animations: 'disabled' });
}

// Two pictures no eye tells apart: of one size, no channel of a pixel off
// by more than a few levels, but for a few pixels of an edge, off by less
// than a quarter (the browser's raster rounds an edge otherwise when the
// same page is drawn anew, the more so on a busy machine: one pixel off by
// 7 levels has been seen). A control moved, a caret, a focus ring, another
// face or colour is many pixels, and far off.
const roundedEdges = 16; // pixels
const edgeLevels = 64;

async function alike(a, b) {
  const page = await browser.newPage();
  const same = await page.evaluate(
    async ([x, y, edges, levels]) => {
      const load = (base64) =>
        new Promise((resolve) => {
          const image = new Image();
          image.onload = () => resolve(image);
          image.src = `data:image/png;base64,${base64}`;
        });
      const pixels = (image) => {
        const canvas = document.createElement('canvas');
        [canvas.width, canvas.height] = [image.width, image.height];
        const context = canvas.getContext('2d');
        context.drawImage(image, 0, 0);
        return context.getImageData(0, 0, image.width, image.height).data;
      };
      const [first, second] = [await load(x), await load(y)];
      if (first.width !== second.width || first.height !== second.height) return false;
      const [p, q] = [pixels(first), pixels(second)];
      let rounded = 0;
      for (let i = 0; i < p.length; i += 4) {
        const off = Math.max(...[0, 1, 2, 3].map((k) => Math.abs(p[i + k] - q[i + k])));
        if (off >= levels) return false;
        if (off > 4 && ++rounded > edges) return false;
      }
      return true;
    },
    [a.toString('base64'), b.toString('base64'), roundedEdges, edgeLevels],
  );
  await page.close();
  return same;
}

describe('the window comes with the page', () => {
  for (const layout of ['window', 'touch'])
    for (const program of programs)
      test(`${program}, the ${layout} layout: painted before the module, taken over unchanged`, async () => {
        const { context, release } = await heldContext(layout);
        const page = await context.newPage();
        await page.goto(`${server.origin}/${program}.html`);
        await page.locator('.window.first-paint').waitFor();
        // The page's faces come with its script, the module held back or
        // not; the window's layout draws in them (the touch layout in the
        // system's).
        // In the window's layout the copy loads them itself, before the
        // page script may have come: the picture is taken once it has
        // (the module still held back).
        await page.waitForFunction(() => document.fonts.check('bold 11px "Calc Sans"') && document.fonts.status === 'loaded');
        await page.waitForSelector('#calculator[data-state="busy"]');
        const painted = await windowPicture(page);
        await release();
        await ready(page);
        assert.equal(await page.locator('.first-paint').count(), 0, 'the copy is gone');
        assert.ok(await alike(painted, await windowPicture(page)), 'the view draws what was painted');
        await context.close();
      });
});

describe('what the person does before the module comes', () => {
  test('typed and left, pressed: fed to the module in order', async () => {
    const { context, page, release } = await heldPage('window');
    const air = await typeOver(page, 'TxtTemp_voz', '25');
    await page.keyboard.press('Tab');
    await control(page, 'Cmd_sec_plus').click();
    // The page script may not have come yet either (the page's load does
    // not wait for it).
    assert.notEqual(await state(page), 'ready', 'the module has not come');
    await release();
    await ready(page);
    assert.equal(await air.inputValue(), '25');
    assert.equal(await control(page, 'Sekchia').inputValue(), '9');
    await control(page, 'cmdRaschet').click();
    await ready(page);
    // (90 + 70) / 2 - 25
    assert.equal(await settled(() => deltaT(page), 'T=55 °C'), 'T=55 °C');
    await context.close();
  });

  test('typed before the page script came: found in the boxes and fed to the module', async () => {
    const { context, page, release } = await heldPage('window', { script: true });
    await typeOver(page, 'TxtTemp_voz', '25');
    const outlet = await typeOver(page, 'TxtTemp_min', '60');
    assert.equal(await page.evaluate(() => document.getElementById('calculator').dataset.state), undefined);
    await release();
    await ready(page);
    assert.ok(await outlet.evaluate((box) => box === document.activeElement), 'the person is still in the box');
    assert.equal(await outlet.inputValue(), '60');
    await control(page, 'cmdRaschet').click();
    await ready(page);
    // (90 + 60) / 2 - 25
    assert.equal(await settled(() => deltaT(page), 'T=50 °C'), 'T=50 °C');
    await context.close();
  });

  test('typed, left and pressed before the page script came: fed in that order', async () => {
    const { context, page, release } = await heldPage('window', { script: true });
    const sections = await typeOver(page, 'Sekchia', '7');
    await page.keyboard.press('Tab');
    await control(page, 'Cmd_sec_plus').click();
    await control(page, 'Cmd_sec_plus').click();
    assert.equal(await state(page), undefined, 'the page script has not come');
    await release();
    await ready(page);
    // 7, then two more (the presses first would leave 7)
    assert.equal(await sections.inputValue(), '9');
    await context.close();
  });

  test('typing goes on in the same field as the module takes over', async () => {
    const { context, page, release } = await heldPage('touch');
    const air = control(page, 'TxtTemp_voz');
    await air.tap();
    // The focus comes with the tap's click, after its touches.
    assert.ok(await settled(() => air.evaluate((box) => box === document.activeElement), true), 'in the box');
    await page.keyboard.press('Control+A');
    await page.keyboard.type('1');
    await release();
    await ready(page);
    assert.ok(await air.evaluate((box) => box === document.activeElement), 'the person is still in the box');
    await page.keyboard.type('5');
    await page.keyboard.press('Tab');
    await ready(page);
    assert.equal(await air.inputValue(), '15');
    await control(page, 'cmdRaschet').tap();
    await ready(page);
    // (90 + 70) / 2 - 15
    assert.equal(await settled(() => deltaT(page), 'T=65 °C'), 'T=65 °C');
    await context.close();
  });
});
