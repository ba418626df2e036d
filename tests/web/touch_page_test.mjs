// The pages on a phone and a tablet with a touch screen, in headless
// Chromium's device emulation: the touch layout is taken by itself there
// and not on a desktop, and the switch takes the other one for good; every
// target is at least 44 x 44 px with room around it, no text is under
// 16 px, nothing scrolls sideways, also with a list's sheet or a message
// box open, where axe-core finds no violation either; and a tap on each
// stepper, list entry and button does what a click does in the window's
// layout. The schedule's page likewise, with a room added, its dialogs
// open and the window of a room's device in the programs' touch layout.
//
// Runs beside web_script's modules: CALC_SITE_DIR names the site and
// CALC_PROGRAMS_FILE the list of programs (one a line).
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { describe, test } from 'node:test';
import { layoutContext, newContext, touchScreens } from './browser.mjs';
import { ScenarioRunner } from './scenario_runner.mjs';
import { servedSite } from './served_site.mjs';

const siteDir = process.env.CALC_SITE_DIR;
const programs = readFileSync(process.env.CALC_PROGRAMS_FILE, 'utf8').split('\n').filter(Boolean);

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const smallestTarget = 44; // px, each way
const room = 8; // px between two targets
const smallestText = 16; // px

const { server, browser } = await servedSite(siteDir);

// A program's page, or the schedule's (room_schedule), once it is ready.
async function openPage(context, program) {
  const page = await context.newPage();
  page.setDefaultTimeout(10000);
  await page.goto(`${server.origin}/${program}.html?sep=,`);
  await page.waitForSelector(`${program === 'room_schedule' ? '#schedule' : '#calculator'}[data-state="ready"]`);
  return page;
}

const layoutOf = (page) => page.evaluate(() => document.documentElement.dataset.layout);

// In the page: every target a finger can reach on screen (a list with its
// arrow is one), with its box; the entries of an open sheet apart.
function targets() {
  const seen = (element) => element.checkVisibility() && element.getBoundingClientRect().width > 0;
  const modal = document.querySelector('dialog[open]');
  const scope = modal ?? document.body;
  const found = [];
  for (const element of scope.querySelectorAll('a[href], button, input, [role="option"]')) {
    if (!seen(element) || element.closest('[inert]')) continue;
    const target = element.closest('.combo') ?? element;
    if (found.some((f) => f.element === target)) continue;
    const sheet = element.closest('.combo-sheet:not([hidden])');
    if (!modal && document.querySelector('.combo-sheet:not([hidden])') && !sheet) continue; // under the sheet
    found.push({ element: target, option: element.matches('[role="option"]') });
  }
  return found.map(({ element, option }) => {
    const { left, top, right, bottom } = element.getBoundingClientRect();
    const name = element.dataset.name ?? element.getAttribute('aria-label') ?? element.textContent.trim().slice(0, 30);
    return { name, option, left, top, right, bottom };
  });
}

// In the page: each piece of text a person sees, with its size, outside a
// device's sketch (drawn as the window draws it).
function textSizes() {
  const sizes = [];
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const element = node.parentElement;
    if (!node.textContent.trim() || !element.checkVisibility() || element.closest('.picture, .measure, .sheet, noscript'))
      continue;
    if (element.closest('dialog') && !element.closest('dialog[open]')) continue;
    if (element.closest('.copy-source')) continue;
    sizes.push({ text: node.textContent.trim().slice(0, 40), size: parseFloat(getComputedStyle(element).fontSize) });
  }
  return sizes;
}

async function assertTargets(page, what) {
  const found = await page.evaluate(targets);
  assert.ok(found.length > 0, `${what}: no target`);
  for (const t of found) {
    const [width, height] = [t.right - t.left, t.bottom - t.top];
    assert.ok(width >= smallestTarget && height >= smallestTarget, `${what}: ${t.name} is ${width} x ${height} px`);
  }
  const apart = found.filter((t) => !t.option);
  for (let i = 0; i < apart.length; i++)
    for (let j = i + 1; j < apart.length; j++) {
      const [a, b] = [apart[i], apart[j]];
      const gap = Math.max(b.left - a.right, a.left - b.right, b.top - a.bottom, a.top - b.bottom);
      assert.ok(gap >= room - 0.5, `${what}: ${a.name} and ${b.name} ${gap.toFixed(1)} px apart`);
    }
}

async function assertText(page, what) {
  const small = (await page.evaluate(textSizes)).filter((t) => t.size < smallestText);
  assert.deepEqual(small, [], `${what}: text under ${smallestText} px`);
}

async function assertNoSidewaysScroll(page, what) {
  const { scroll, width } = await page.evaluate(() => ({
    scroll: document.documentElement.scrollWidth,
    width: document.documentElement.clientWidth,
  }));
  assert.ok(scroll <= width, `${what}: the page scrolls sideways, ${scroll} px over ${width}`);
}

async function violations(page) {
  if (!(await page.evaluate(() => 'axe' in globalThis))) await page.evaluate(axeSource);
  return page.evaluate(async () =>
    (await globalThis.axe.run(document)).violations.map(
      (v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`,
    ),
  );
}

async function assertFits(page, what) {
  await assertTargets(page, what);
  await assertText(page, what);
  await assertNoSidewaysScroll(page, what);
  assert.deepEqual(await violations(page), [], `${what}: axe-core`);
}

// The first list of the window, and a stepper, by the snapshot's marks.
const firstList = (page) => page.locator('.window-client > .combo').first();

for (const [screen, options] of Object.entries(touchScreens)) {
  describe(`a ${screen} (${options.viewport.width} x ${options.viewport.height}) with a touch screen`, () => {
    for (const program of programs)
      test(`${program}: the touch layout, its targets and its text`, async () => {
        const context = await newContext(browser, options);
        const page = await openPage(context, program);
        assert.equal(await layoutOf(page), 'touch');
        await assertFits(page, `${program}, the window`);

        const list = firstList(page);
        await list.locator('.combo-field').tap();
        await page.locator('.combo-sheet:not([hidden])').waitFor();
        await assertFits(page, `${program}, a list's sheet`);
        await page.locator('.combo-sheet:not([hidden]) .combo-typing').tap();
        assert.ok(await page.locator('.combo-sheet:not([hidden])').count() === 0, 'the typing button closes the sheet');
        assert.ok(await list.locator('.combo-field').evaluate((f) => f === document.activeElement), 'and leaves the person in the field');

        await page.locator('[data-name="Cmd_sec_minus"]').tap();
        await page.locator('dialog.message[open]').waitFor();
        await assertFits(page, `${program}, a message box`);
        await page.locator('dialog.message[open] .message-ok').tap();
        await context.close();
      });
  });
}

// The schedule's page after a scenario's lines, each click a tap, the
// dialog's window put aside after them.
async function scheduleWith(context, lines) {
  const page = await context.newPage();
  page.setDefaultTimeout(10000);
  const runner = new ScenarioRunner(page, { origin: server.origin, dir: siteDir }, () => {}, { touch: true });
  const result = await runner.run(lines.join('\n'));
  assert.equal(result.status, 0, result.reason);
  await runner.schedule.closeWindow();
  await page.waitForSelector('#schedule[data-state="ready"]');
  return page;
}

const deviceReady = (page) =>
  page.waitForFunction(
    () =>
      document.querySelector('.device-layer:not([hidden])') &&
      document.getElementById('calculator').dataset.state === 'ready',
  );

for (const [screen, options] of Object.entries(touchScreens)) {
  describe(`the room schedule on a ${screen} (${options.viewport.width} x ${options.viewport.height})`, () => {
    test('the schedule as it opens, a room\'s card, and each dialog as a sheet', async () => {
      const context = await newContext(browser, options);
      const empty = await openPage(context, 'room_schedule');
      assert.equal(await layoutOf(empty), 'touch');
      await assertFits(empty, 'the schedule as it opens');
      await empty.close();

      const page = await scheduleWith(context, ['open melot_calc ,', 'add 1500 18 Гостиная с эркером']);
      assert.equal(await layoutOf(page), 'touch');
      const card = page.locator('table.rooms tbody tr').first();
      assert.equal(await card.evaluate((tr) => getComputedStyle(tr).display), 'grid');
      const { width } = await card.boundingBox();
      assert.ok(width <= options.viewport.width, `the card ${width} px wide`);
      await assertFits(page, 'the schedule, a room added');

      await page.locator('.schedule-tools [data-action="add"]').tap();
      await page.locator('dialog.program-choice[open]').waitFor();
      await assertFits(page, 'the schedule, the program choice');
      await page.locator('dialog.program-choice[open] [data-program="tilvar_calc"]').tap();
      await deviceReady(page);
      // The window in the programs' touch layout, not the desktop's scaled.
      assert.equal(await page.locator('#calculator').evaluate((host) => host.classList.contains('scaled')), false);
      assert.equal(await page.locator('.device .window-client').evaluate((c) => getComputedStyle(c).display), 'grid');
      await assertFits(page, 'the schedule, a device\'s window');

      await page.locator('.device .device-buttons [data-action="put"]').tap();
      await page.locator('dialog.room-dialog[open]').waitFor();
      await assertFits(page, 'the schedule, the room dialog');
      await page.locator('dialog.room-dialog[open] button[value="cancel"]').tap();
      await page.locator('.device .device-buttons [data-action="close"]').tap();

      await page.locator('.schedule-tools [data-action="regimes"]').tap();
      await page.locator('dialog.matrix[open][data-state="ready"]').waitFor();
      await assertFits(page, 'the schedule, the regimes matrix');
      const sheet = await page.locator('dialog.matrix[open]').boundingBox();
      assert.ok(sheet.x >= 0 && sheet.x + sheet.width <= options.viewport.width, 'the matrix within the screen');
      assert.ok(sheet.y + sheet.height <= options.viewport.height, 'and over its foot');
      await context.close();
    });
  });
}

describe('the layouts', () => {
  test('a desktop takes the window\'s layout; the switch takes the other one, kept over a reload', async () => {
    const context = await newContext(browser);
    const page = await openPage(context, 'ln_calc');
    const toggle = page.locator('#layout-switch');
    assert.equal(await layoutOf(page), 'window');
    assert.equal(await toggle.getAttribute('aria-pressed'), 'false');
    await toggle.click();
    assert.equal(await layoutOf(page), 'touch');
    assert.equal(await toggle.getAttribute('aria-pressed'), 'true');
    await page.reload();
    await page.waitForSelector('#calculator[data-state="ready"]');
    assert.equal(await layoutOf(page), 'touch');
    await context.close();

    const phone = await newContext(browser, touchScreens.phone);
    const small = await openPage(phone, 'ln_calc');
    await small.locator('#layout-switch').tap();
    assert.equal(await layoutOf(small), 'window');
    const window = await small.locator('.window').boundingBox();
    assert.ok(window.width <= 390, `the window scaled to the phone: ${window.width} px`);
    await phone.close();
  });

  test('the schedule takes the programs\' layout, and its switch the other one', async () => {
    const desk = await newContext(browser);
    const page = await openPage(desk, 'room_schedule');
    assert.equal(await layoutOf(page), 'window');
    await page.locator('#layout-switch').click();
    assert.equal(await layoutOf(page), 'touch');
    // The calculators' pages take it too: one choice for the site.
    const program = await openPage(desk, 'melot_calc');
    assert.equal(await layoutOf(program), 'touch');
    await desk.close();

    const phone = await newContext(browser, touchScreens.phone);
    const small = await openPage(phone, 'room_schedule');
    assert.equal(await layoutOf(small), 'touch');
    await small.locator('#layout-switch').tap();
    assert.equal(await layoutOf(small), 'window');
    assert.equal(await small.locator('.rooms thead').evaluate((t) => getComputedStyle(t).position), 'static');
    await phone.close();
  });

  test('a screen that narrows takes the touch layout, unless the person chose', async () => {
    const context = await newContext(browser, { viewport: { width: 1000, height: 700 } });
    const page = await openPage(context, 'tilvar_calc');
    assert.equal(await layoutOf(page), 'window');
    await page.setViewportSize({ width: 500, height: 700 });
    await page.waitForFunction(() => document.documentElement.dataset.layout === 'touch');
    await assertNoSidewaysScroll(page, 'narrowed');
    await context.close();
  });
});

// What the page shows of every control, to compare a tap's outcome with a
// click's.
function shownWindow() {
  return [...document.querySelectorAll('.window-client [data-kind]')].map((element) => {
    const field = element.matches('input') ? element : element.querySelector('input');
    const shown = !element.hidden && !element.hasAttribute('data-frame-hidden');
    return [element.dataset.name, field ? (field.type === 'checkbox' ? field.checked : field.value) : element.textContent, shown];
  });
}

// Each stepper, each list's last entry and the calculate button, in turn:
// by tap in the touch layout, by click in the window's.
async function pressAll(page, touch) {
  const press = (locator) => (touch ? locator.tap() : locator.click());
  const states = [];
  const settle = async () => {
    for (;;) {
      const ok = page.locator('dialog.message[open] .message-ok');
      if ((await ok.count()) > 0) await press(ok);
      else if ((await page.evaluate(() => document.getElementById('calculator').dataset.state)) === 'ready') break;
    }
    states.push(await page.evaluate(shownWindow));
  };
  for (const name of await page.evaluate(() =>
    [...document.querySelectorAll('.window-client > .stepper, .window-client > .combo')]
      .filter((e) => e.checkVisibility())
      .map((e) => e.dataset.name),
  )) {
    const control = page.locator(`[data-name="${name}"]`);
    if (!(await control.evaluate((e) => e.checkVisibility()))) continue; // hidden by a press before
    if (await control.evaluate((e) => e.matches('.combo'))) {
      await press(touch ? control.locator('.combo-field') : control.locator('.combo-arrow'));
      await press(page.locator(`[data-list-of="${name}"] [role="option"]`).last());
    } else {
      await press(control);
    }
    await settle();
  }
  await press(page.locator('[data-name="cmdRaschet"]'));
  await settle();
  return states;
}

describe('a tap does what a click does', () => {
  for (const program of programs)
    test(`${program}: the steppers, the lists and the calculate button`, async () => {
      const desk = await layoutContext(browser, 'window');
      const phone = await layoutContext(browser, 'touch');
      const clicked = await pressAll(await openPage(desk, program), false);
      const tapped = await pressAll(await openPage(phone, program), true);
      assert.ok(clicked.length > 3);
      assert.deepEqual(tapped, clicked);
      await desk.close();
      await phone.close();
    });
});
