// What a screen reader finds in the pages, in headless Chromium: axe-core
// finds no violation on any program's page, as it opens, after a press, in
// the search direction, with a list open, with a message box and with the
// regimes table; the accessibility tree names each list by its label's
// caption and each stepper by what it does, holds each frame as a group
// named by its caption around its own controls, and has the result line as
// a polite live region that reads the new result; the page's Tab order is
// its order in the page, with no tabindex above 0, and it is the window's.
// On the schedule's page, in both layouts, axe-core finds none either: as
// it opens, with a room added, with a device's window, the room dialog
// and the regimes matrix open.
//
// Runs beside web_script's modules: CALC_SITE_DIR names the site and
// CALC_PROGRAMS_FILE the list of programs (one a line).
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { after, before, describe, test } from 'node:test';
import { launchChromium, newContext, touchScreens } from './browser.mjs';
import { ScenarioRunner } from './scenario_runner.mjs';
import { serveSite } from './static_server.mjs';

const siteDir = process.env.CALC_SITE_DIR;
const programs = readFileSync(process.env.CALC_PROGRAMS_FILE, 'utf8').split('\n').filter(Boolean);
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// The captions of the labels, the steppers' words and the frames' captions
// the windows have; the result lines as the page tests have them.
const cases = {
  ln_calc: {
    lists: { Combo2: 'Тип прибора', Combo3: 'Расчёт', Combo1: '2. Монтажный размер, мм' },
    steppers: {
      Cmd_tip_plus: 'Увеличить количество колонок',
      Cmd_tip_minus: 'Уменьшить количество колонок',
      Cmd_sec_plus: 'Увеличить количество секций',
      Cmd_sec_minus: 'Уменьшить количество секций',
    },
    groups: {
      'Параметры радиатора': ['1. Количество колонок по глубине (1...4)', '2. Монтажный размер, мм', 'Увеличить количество секций'],
      'Параметры теплового расчёта': ['1.Температура теплоносителя на входе °С', '3.Температура воздуха в помещении °С'],
    },
    result: 'Теплоотдача прибора ЛН 1-300-8=164 вт.',
  },
  ln_calc_v2: {
    lists: { Combo1: '2. Монтажный размер, мм' },
    steppers: {
      Cmd_tip_plus: 'Увеличить количество колонок',
      Cmd_tip_minus: 'Уменьшить количество колонок',
      Cmd_sec_plus: 'Увеличить количество секций',
      Cmd_sec_minus: 'Уменьшить количество секций',
    },
    groups: { 'Параметры радиатора': ['1. Количество колонок по глубине (1...5)', '3. Количество секций по длине'] },
  },
  lidorna_calc: {
    lists: { Combo2: 'Тип прибора', Combo3: 'Расчёт' },
    steppers: {
      Cmd_tip_plus: 'Увеличить количество рядов',
      Cmd_tip_minus: 'Уменьшить количество рядов',
      Cmd_sec_plus: 'Увеличить количество секций',
      Cmd_sec_minus: 'Уменьшить количество секций',
    },
    groups: { 'Параметры радиатора': ['1. Количество рядов по глубине (1 или 2)', 'Уменьшить количество рядов'] },
    result: 'Теплоотдача прибора Лидорна 1-155-3=98 вт.',
  },
  melot_calc: {
    lists: { Combo2: 'Тип прибора', Combo4: '1.Ширина кожуха В, мм.', Combo7: '1.Материал планок.' },
    steppers: { Cmd_sec_plus: 'Увеличить длину', Cmd_sec_minus: 'Уменьшить длину' },
    groups: {
      'Параметры прибора': ['1.Ширина кожуха В, мм.', '3. Длина кожуха L, мм.', 'Увеличить длину'],
      'Параметры решётки': ['1.Материал планок.', '3.Просвет между планками.'],
    },
    result: 'Теплоотдача прибора Мелот 200х80х800 1то Конц (10Ал 18)=188 вт.',
  },
  tilvar_calc: {
    lists: { Combo2: 'Тип прибора', Combo4: '1.Ширина кожуха В, мм.' },
    steppers: { Cmd_sec_plus: 'Увеличить длину', Cmd_sec_minus: 'Уменьшить длину' },
    groups: { 'Параметры прибора': ['1.Ширина кожуха В, мм.', 'Уменьшить длину'] },
    result: 'Теплоотдача прибора Тильвар 110х250х500 1то=231 вт.',
  },
};

let server;
let browser;
let context;

before(async () => {
  server = await serveSite(siteDir);
  browser = await launchChromium();
  // axe-core is put into the page by the test, past the page's own
  // content security policy.
  context = await newContext(browser, { bypassCSP: true });
});

after(async () => {
  await context?.close();
  await browser?.close();
  await server?.close();
});

const control = (page, name) => page.locator(`[data-name="${name}"]`);

async function ready(page) {
  await page.waitForSelector('#calculator[data-state="ready"]');
}

async function openPage(program) {
  const page = await context.newPage();
  page.setDefaultTimeout(10000);
  await page.goto(`${server.origin}/${program}.html?sep=,`);
  await ready(page);
  return page;
}

// axe-core's violations on the page as it stands: rule, impact and where.
async function violations(page) {
  if (!(await page.evaluate(() => 'axe' in globalThis))) await page.evaluate(axeSource);
  return page.evaluate(async () =>
    (await globalThis.axe.run(document)).violations.map(
      (v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`,
    ),
  );
}

// The page's accessibility tree as Chromium gives it to a screen reader:
// the nodes a reader meets (none it ignores), each with its role, name,
// properties and the nodes under it.
async function readerTree(page) {
  const session = await page.context().newCDPSession(page);
  const { nodes } = await session.send('Accessibility.getFullAXTree');
  await session.detach();
  const byId = new Map(nodes.map((n) => [n.nodeId, n]));
  const properties = (n) => Object.fromEntries((n.properties ?? []).map((p) => [p.name, p.value.value]));
  const shown = nodes
    .filter((n) => !n.ignored)
    .map((n) => ({ id: n.nodeId, role: n.role?.value, name: n.name?.value ?? '', properties: properties(n), node: n }));
  // The nodes under a node, through those the reader passes over.
  const under = (n) => {
    const found = [];
    for (const id of n.node.childIds ?? []) {
      const child = byId.get(id);
      if (!child) continue;
      const seen = shown.find((s) => s.id === id);
      if (seen) found.push(seen, ...under(seen));
      else found.push(...under({ node: child }));
    }
    return found;
  };
  return { nodes: shown, under };
}

function named(tree, role, name) {
  return tree.nodes.filter((n) => n.role === role && n.name === name);
}

describe('axe-core finds no violation', () => {
  for (const program of programs) {
    test(program, async () => {
      const page = await openPage(program);
      assert.deepEqual(await violations(page), [], 'as it opens');
      await control(page, 'cmdRaschet').click();
      await ready(page);
      assert.deepEqual(await violations(page), [], 'after a press');
      await control(page, 'Combo1').locator('.combo-arrow').click();
      await page.locator('[data-list-of="Combo1"]:not([hidden])').waitFor();
      assert.deepEqual(await violations(page), [], 'with a list open');
      await page.keyboard.press('Escape');
      if ((await control(page, 'Combo3').count()) > 0) {
        await control(page, 'Combo3').locator('.combo-field').click();
        await page.keyboard.press('ArrowDown');
        await ready(page);
        assert.deepEqual(await violations(page), [], 'in the search direction');
      }
      await page.keyboard.press('F2');
      await page.locator('dialog.regimes[open]').waitFor();
      assert.deepEqual(await violations(page), [], 'with the regimes table');
      await page.keyboard.press('Escape');
      await page.keyboard.press('F1');
      await page.locator('dialog.message[open]').waitFor();
      assert.deepEqual(await violations(page), [], 'with a message box');
      await page.close();
    });
  }

  // The screens of each layout, as the page takes it by itself.
  const layouts = { window: {}, touch: touchScreens.phone };
  for (const [layout, screen] of Object.entries(layouts))
    test(`the room schedule, the ${layout} layout`, async () => {
      const own = await newContext(browser, { bypassCSP: true, ...screen });
      const page = await own.newPage();
      page.setDefaultTimeout(10000);
      await page.goto(`${server.origin}/room_schedule.html?sep=,`);
      await page.waitForSelector('#schedule[data-state="ready"]');
      assert.equal(await page.evaluate(() => document.documentElement.dataset.layout), layout);
      assert.deepEqual(await violations(page), [], 'as it opens');
      const runner = new ScenarioRunner(page, { origin: server.origin, dir: siteDir }, () => {}, {
        touch: layout === 'touch',
      });
      const result = await runner.run('open lidorna_calc ,\nadd 900 20 Спальня\n');
      assert.equal(result.status, 0, result.reason);
      assert.deepEqual(await violations(page), [], "with a device's window");
      await runner.press('.device .device-buttons [data-action="put"]');
      await page.locator('dialog.room-dialog[open]').waitFor();
      assert.deepEqual(await violations(page), [], 'with the room dialog');
      await page.keyboard.press('Escape');
      await runner.schedule.closeWindow();
      await page.waitForSelector('#schedule[data-state="ready"]');
      assert.deepEqual(await violations(page), [], 'with a room added');
      await runner.press('.schedule-tools [data-action="regimes"]');
      await page.locator('dialog.matrix[open][data-state="ready"]').waitFor();
      assert.deepEqual(await violations(page), [], 'with the regimes matrix');
      await own.close();
    });

  test('the index page', async () => {
    const page = await context.newPage();
    await page.goto(`${server.origin}/`);
    assert.deepEqual(await violations(page), []);
    await page.close();
  });
});

describe('the accessibility tree', () => {
  for (const program of programs) {
    const c = cases[program];
    describe(program, () => {
      let page;
      let tree;
      before(async () => {
        page = await openPage(program);
        tree = await readerTree(page);
      });
      after(() => page.close());

      test('names each list by its label, with its text as its value', async () => {
        for (const [list, caption] of Object.entries(c.lists)) {
          const nodes = named(tree, 'combobox', caption);
          assert.equal(nodes.length, 1, `${list}: ${caption}`);
          const text = await control(page, list).locator('.combo-field').inputValue();
          assert.equal(nodes[0].node.value?.value, text, list);
        }
      });

      test('names each stepper by what it does', () => {
        for (const [button, spoken] of Object.entries(c.steppers))
          assert.equal(named(tree, 'button', spoken).length, 1, `${button}: ${spoken}`);
        assert.deepEqual(
          tree.nodes.filter((n) => n.role === 'button' && /^[-+—]+$/.test(n.name)).map((n) => n.name),
          [],
        );
      });

      test('holds each frame as a group named by its caption around its controls', () => {
        for (const [caption, inside] of Object.entries(c.groups)) {
          const groups = named(tree, 'group', caption);
          assert.equal(groups.length, 1, caption);
          const names = tree.under(groups[0]).map((n) => n.name);
          for (const name of inside) assert.ok(names.includes(name), `${caption} holds ${name}`);
        }
      });
    });
  }

  // The result line is a polite live region from the start, so that a
  // reader says each new result, whole, as the press writes it.
  for (const program of programs.filter((p) => cases[p].result)) {
    test(`${program}: the result line is a polite live region that reads the new result`, async () => {
      const page = await openPage(program);
      const line = control(page, 'Label5');
      assert.equal(await line.getAttribute('aria-live'), 'polite');
      await control(page, 'cmdRaschet').click();
      await ready(page);
      const tree = await readerTree(page);
      const regions = tree.nodes.filter(
        (n) => n.properties.live === 'polite' && n.properties.atomic === true && n.role !== 'StaticText',
      );
      const reading = regions.filter((n) => tree.under(n).some((m) => m.name === cases[program].result));
      assert.equal(reading.length, 1, regions.map((n) => tree.under(n).map((m) => m.name).join('|')).join('; '));
      await page.close();
    });
  }

  // tilvar_calc's required output stands beside the temperature frame,
  // level with its inlet box: Tab reads it in that line, and a reader finds
  // it outside the frame's group.
  test('tilvar_calc: a box beside a frame is read in its line, outside its group', async () => {
    const page = await openPage('tilvar_calc');
    await control(page, 'Combo3').locator('.combo-field').click();
    await page.keyboard.press('ArrowDown');
    await ready(page);
    const tree = await readerTree(page);
    const [group] = named(tree, 'group', 'Параметры теплового расчёта');
    const inside = tree.under(group).map((n) => n.name);
    assert.ok(inside.includes('1.Температура теплоносителя на входе °С'));
    assert.ok(!inside.includes('Введите необходимую теплоотдачу, вт.'));
    assert.equal(named(tree, 'textbox', 'Введите необходимую теплоотдачу, вт.').length, 1);
    await page.close();
  });
});

describe('the Tab order', () => {
  // The window's stops as the page has them, in its order, and as Tab
  // visits them from the first.
  for (const program of programs) {
    test(`${program}: is the page's order, the window's, with no tabindex above 0`, async () => {
      const page = await openPage(program);
      const positive = await page.evaluate(() =>
        [...document.querySelectorAll('[tabindex]')].filter((e) => e.tabIndex > 0).map((e) => e.outerHTML),
      );
      assert.deepEqual(positive, []);
      const inPage = await page.evaluate(() =>
        [...document.querySelectorAll('.window-client input, .window-client button:not(.combo-arrow)')]
          .filter((e) => e.checkVisibility())
          .map((e) => e.closest('[data-name]').dataset.name),
      );
      const visited = [];
      const focused = () => page.evaluate(() => document.activeElement.closest('.window [data-name]')?.dataset.name);
      for (let name = await focused(); name && visited.length <= inPage.length; name = await focused()) {
        visited.push(name);
        await page.keyboard.press('Tab');
      }
      assert.deepEqual(visited, inPage);
      await page.close();
    });
  }

  // tilvar_calc in the search direction: the required output is read
  // between the inlet and outlet temperatures, level with the inlet.
  test('tilvar_calc: reads a box beside a frame in the frame\'s line', async () => {
    const page = await openPage('tilvar_calc');
    await control(page, 'Combo3').locator('.combo-field').click();
    await page.keyboard.press('ArrowDown');
    await ready(page);
    await control(page, 'Combo2').locator('.combo-field').focus();
    const visited = [];
    for (let i = 0; i < 11; i++) {
      visited.push(await page.evaluate(() => document.activeElement.closest('[data-name]')?.dataset.name));
      await page.keyboard.press('Tab');
    }
    assert.deepEqual(visited, [
      'Combo2', 'Combo3', 'Combo4', 'Combo1', 'Combo5', 'Combo6',
      'TxtTemp_max', 'Text1', 'TxtTemp_min', 'TxtTemp_voz', 'cmdRaschet',
    ]);
    await page.close();
  });
});
