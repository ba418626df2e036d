// The room schedule's page as a person meets it beyond the scenarios'
// commands, in headless Chromium: a row opened again and put back, the
// rows duplicated, moved, removed and the change undone by the keys and the
// tool bar; a window put aside with an edit open and taken up again as it
// was; the project kept in the browser over a reload, a closed tab and
// another tab; the schedule copied and printed; a phone's cards; nothing
// asked of any server but the site's; and the index's link to the page.
//
// Runs beside web_script's modules: CALC_SITE_DIR names the site,
// CALC_PDFTOTEXT the program that reads a printed PDF back.
//
// ЛН 1-300-8 at 90/70/20 on a "," system: 164 W, 7,66 l/h; for 150 W +9 %,
// for 200 W -18 % (0.82). ЛН 1-300-10: 207 W, 9,57 l/h, for 200 W +4 %
// (3.5, a half away from zero).
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { launchChromium, layoutContext, newContext } from './browser.mjs';
import { ScenarioRunner } from './scenario_runner.mjs';
import { serveSite } from './static_server.mjs';

const siteDir = process.env.CALC_SITE_DIR;

let server;
let browser;
let work;

before(async () => {
  server = await serveSite(siteDir);
  browser = await launchChromium();
  work = mkdtempSync(join(tmpdir(), 'schedule-page-'));
});

after(async () => {
  await browser?.close();
  await server?.close();
  rmSync(work, { recursive: true, force: true });
});

const site = () => ({ origin: server.origin, dir: siteDir });

// A page of its own context (its own storage), the scenario's lines run
// in it through the driver (taps on a touch screen), the dialog's window
// put aside after them.
async function scheduleWith(lines, options = {}) {
  const context = await newContext(browser, options);
  const page = await context.newPage();
  page.setDefaultTimeout(10000);
  const runner = new ScenarioRunner(page, site(), () => {}, { touch: options.hasTouch === true });
  const result = await runner.run(lines.join('\n'));
  assert.equal(result.status, 0, result.reason);
  await runner.schedule.closeWindow();
  return { context, page, runner };
}

async function ready(page) {
  await page.waitForSelector('#schedule[data-state="ready"]');
}

// room | loss | device | output | flow | margin, a row each.
async function rows(page) {
  await ready(page);
  return page.locator('table.rooms tbody tr').evaluateAll((trs) =>
    trs.map((tr) =>
      ['room', 'loss', 'device', 'output', 'flow', 'margin']
        .map((key) => tr.querySelector(`td[data-column="${key}"] .cell-value`).textContent)
        .join(' | '),
    ),
  );
}

const names = async (page) => (await rows(page)).map((row) => row.split(' | ')[0]);

async function typeKeys(page, field, text) {
  await field.click();
  await page.keyboard.press('Control+A');
  await page.keyboard.type(text);
}

async function windowReady(page) {
  await page.waitForFunction(
    () =>
      document.querySelector('.device-layer:not([hidden])') &&
      document.getElementById('calculator').dataset.state === 'ready',
  );
}

describe('the rows of the schedule page', () => {
  test('a row opened again goes back in its place; duplicate, move, remove and undo', async () => {
    const { context, page } = await scheduleWith(['open ln_calc ,', 'add 150 20 Кухня', 'add 200 20 Зал']);
    assert.deepEqual(await rows(page), [
      'Кухня | 150 | ЛН 1-300-8 | 164 | 7,66 | +9 %',
      'Зал | 200 | ЛН 1-300-8 | 164 | 7,66 | -18 %',
    ]);
    assert.equal(await page.locator('tr:nth-child(2) td[data-column="margin"] .visually-hidden').textContent(),
      ', теплопотери не покрыты');

    await page.locator('table.rooms tbody tr').first().dblclick();
    await windowReady(page);
    assert.equal(await page.locator('.device-buttons [data-action="close"]').textContent(), 'Отмена');
    const sections = page.locator('[data-name="Sekchia"]');
    assert.equal(await sections.inputValue(), '8', 'the row\'s window as it was kept');
    await typeKeys(page, sections, '10');
    await page.keyboard.press('Tab');
    await page.locator('.device-buttons [data-action="put"]').click();
    const room = page.locator('dialog.room-dialog[open]');
    assert.deepEqual(
      await room.locator('input').evaluateAll((inputs) => inputs.map((i) => i.value)),
      ['Кухня', '150', '20'],
      'the room as the row has it',
    );
    await typeKeys(page, room.locator('input[name="loss"]'), '200');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => !document.querySelector('.device-layer:not([hidden])'));
    assert.deepEqual(await rows(page), [
      'Кухня | 200 | ЛН 1-300-10 | 207 | 9,57 | +4 %',
      'Зал | 200 | ЛН 1-300-8 | 164 | 7,66 | -18 %',
    ]);

    const first = page.locator('table.rooms tbody tr').first();
    await first.click();
    await page.keyboard.press('Control+D');
    assert.deepEqual(await names(page), ['Кухня', 'Кухня', 'Зал']);
    await page.keyboard.press('Control+ArrowDown');
    assert.deepEqual(await names(page), ['Кухня', 'Зал', 'Кухня']);
    assert.equal(await page.locator('tbody tr[aria-current="true"] td[data-column="number"]').textContent(), '3');
    await page.keyboard.press('Delete');
    assert.deepEqual(await names(page), ['Кухня', 'Зал']);
    await page.keyboard.press('Control+Z');
    assert.deepEqual(await names(page), ['Кухня', 'Зал', 'Кухня']);
    assert.equal(await page.locator('[data-action="undo"]').isDisabled(), true, 'only the last change');
    await page.locator('table.rooms tbody tr').nth(2).click();
    await page.locator('[data-action="up"]').click();
    await page.locator('[data-action="up"]').click();
    assert.deepEqual(await names(page), ['Кухня', 'Кухня', 'Зал']);
    assert.equal(await page.locator('[data-action="up"]').isDisabled(), true, 'the first row goes no higher');
    await context.close();
  });

  // Лидорна's section count under 3 is raised only as the edit of its box
  // ends.
  test('«Закрыть» puts the window aside with its edit open, and it comes back as it was', async () => {
    const { context, page } = await scheduleWith(['open lidorna_calc ,', 'rows', 'edit Sekchia 1']);
    await page.locator('.schedule-tools [data-action="add"]').click();
    const resume = page.locator('dialog.program-choice[open] [data-resume]');
    assert.equal(await resume.textContent(), 'Продолжить с последним прибором — Радиаторы Лидорна');
    await resume.click();
    await windowReady(page);
    const sections = page.locator('[data-name="Sekchia"]');
    assert.equal(await sections.inputValue(), '1', 'the edit is still open');
    await sections.focus();
    await page.keyboard.press('Tab');
    await windowReady(page);
    assert.equal(await sections.inputValue(), '3');
    await context.close();
  });
});

describe('the project in the browser and in files', () => {
  test('outlives a reload, a closed tab and reaches another tab; «Сохранить» downloads it', async () => {
    const { context, page } = await scheduleWith(['open ln_calc ,', 'add 150 20 Кухня']);
    await typeKeys(page, page.locator('#object'), 'Дом 5');
    await page.keyboard.press('Tab');
    await page.waitForFunction(() => localStorage.getItem('room-schedule project')?.includes('Дом 5'));
    await page.reload();
    assert.deepEqual(await rows(page), ['Кухня | 150 | ЛН 1-300-8 | 164 | 7,66 | +9 %']);
    assert.equal(await page.inputValue('#object'), 'Дом 5');
    const url = page.url();
    await page.close();

    const again = await context.newPage();
    await again.goto(url);
    assert.deepEqual(await names(again), ['Кухня']);
    const other = await context.newPage();
    await other.goto(url);
    await ready(other);
    await other.locator('table.rooms tbody tr').first().click();
    await other.locator('.schedule-tools [data-action="duplicate"]').click();
    await again.waitForFunction(() => document.querySelectorAll('table.rooms tbody tr').length === 2);
    assert.deepEqual(await names(again), ['Кухня', 'Кухня'], 'the other tab\'s change');

    const [download] = await Promise.all([
      again.waitForEvent('download'),
      again.locator('.schedule-tools [data-action="save"]').click(),
    ]);
    assert.equal(download.suggestedFilename(), 'Дом 5.hrs');
    const saved = join(work, 'saved.hrs');
    await download.saveAs(saved);
    const text = readFileSync(saved, 'utf8');
    assert.match(text, /^\{\n {2}"format": "heating-room-schedule",\n {2}"version": 1,\n {2}"object": "Дом 5",/);
    assert.equal(text, await again.evaluate(() => localStorage.getItem('room-schedule project')));

    // Saved: «Открыть…» asks nothing; changed since, it asks first.
    const chooser = again.waitForEvent('filechooser');
    await again.locator('.schedule-tools [data-action="open"]').click();
    await (await chooser).setFiles([]);
    await again.locator('table.rooms tbody tr').first().click();
    await again.keyboard.press('Delete');
    await again.locator('.schedule-tools [data-action="open"]').click();
    const question = again.locator('dialog.schedule-question[open]');
    assert.equal(await question.locator('.box-heading').textContent(), 'Ведомость изменена. Сохранить изменения?');
    await question.locator('[data-value="cancel"]').click();
    assert.deepEqual(await names(again), ['Кухня']);
    await context.close();
  });

  test('nothing is asked of any server but the site\'s own', async () => {
    const csv = join(work, 'rooms.csv');
    writeFileSync(csv, 'Кухня;150;\r\nЗал;200;18\r\n');
    const context = await newContext(browser);
    const asked = [];
    const refused = [];
    context.on('request', (request) => asked.push(request.url()));
    context.on('console', (message) => {
      if (/Content Security Policy/.test(message.text())) refused.push(message.text());
    });
    const page = await context.newPage();
    page.setDefaultTimeout(10000);
    const runner = new ScenarioRunner(page, site(), () => {});
    const cwd = process.cwd();
    process.chdir(work);
    try {
      const lines = ['open melot_calc ,', 'add 150 20 Кухня', 'import rooms.csv', 'save p.hrs', 'load p.hrs'];
      lines.push('export p.csv', 'matrix');
      assert.equal((await runner.run(lines.join('\n'))).status, 0);
    } finally {
      process.chdir(cwd);
    }
    await page.locator('.schedule-tools [data-action="copy"]').click();
    await page.waitForFunction(() => document.querySelector('.schedule-status').textContent !== '');
    const foreign = asked.filter((url) => !url.startsWith(`${server.origin}/`) && !/^(blob|data):/.test(url));
    assert.deepEqual(foreign, []);
    assert.deepEqual(refused, [], 'nothing the page\'s policy refuses');
    await context.close();
  });
});

// The page comes with the schedule as it opens, before its script: what
// the person types in the boxes meanwhile stays there and reaches the
// schedule (it is in the project kept over a reload), over the project the
// browser kept; the commands show they are not ready yet, and a press on
// one opens nothing later.
describe('what the person does before the schedule\'s script comes', () => {
  // The schedule's page in context, its script held back till release();
  // press, a person's press (ready or not: the driver waits for a
  // control's readiness), and typeIn, a box's text typed over.
  async function heldSchedule(context, touch) {
    const held = [];
    let released = false;
    await context.route('**/room_schedule.js', (route) => (released ? route.continue() : held.push(route)));
    const page = await context.newPage();
    page.setDefaultTimeout(10000);
    await page.goto(`${server.origin}/room_schedule.html?sep=,`, { waitUntil: 'domcontentloaded' });
    const press = (locator) => (touch ? locator.tap({ force: true }) : locator.click({ force: true }));
    const typeIn = async (selector, text) => {
      await press(page.locator(selector));
      // A tap's focus comes with its click, after its touches.
      await page.waitForFunction((box) => document.activeElement === document.querySelector(box), selector);
      await page.keyboard.press('Control+A');
      await page.keyboard.type(text);
    };
    const release = async () => {
      await page.waitForFunction(() => document.querySelector('script[src="room_schedule.js"]'));
      released = true;
      for (const route of held.splice(0)) await route.continue();
      await ready(page);
    };
    return { page, press, typeIn, release };
  }

  const boxes = (page) => Promise.all(['#object', '#inlet', '#outlet'].map((box) => page.inputValue(box)));
  const kept = (page, text) =>
    page.waitForFunction((part) => localStorage.getItem('room-schedule project')?.includes(part), text);

  for (const layout of ['window', 'touch'])
    test(`the ${layout} layout: typed texts kept and handed over, the commands not yet ready`, async () => {
      const context = await layoutContext(browser, layout);
      const { page, press, typeIn, release } = await heldSchedule(context, layout === 'touch');
      const add = page.locator('.schedule-tools [data-action="add"]');
      assert.equal(await add.getAttribute('aria-disabled'), 'true');
      await press(add);
      await typeIn('#object', 'Дом 7');
      await typeIn('#inlet', '80');
      await typeIn('#outlet', '60');
      await release();
      await kept(page, 'Дом 7');
      assert.equal(await page.locator('dialog[open]').count(), 0, 'the early press opens nothing');
      assert.equal(await page.locator('.schedule-tools [aria-disabled]').count(), 0, 'the commands are ready');
      assert.ok(await page.locator('#outlet').evaluate((box) => box === document.activeElement), 'still in the box');
      assert.deepEqual(await boxes(page), ['Дом 7', '80', '60']);
      await page.reload();
      await ready(page);
      assert.deepEqual(await boxes(page), ['Дом 7', '80', '60'], 'the schedule took them');
      await context.close();
    });

  test('typed over the project the browser kept: its rooms stay, the name is the typed one', async () => {
    const { context, page: first } = await scheduleWith(['open ln_calc ,', 'add 150 20 Кухня']);
    await kept(first, 'Кухня');
    await first.close();
    const { page, typeIn, release } = await heldSchedule(context, false);
    await typeIn('#object', 'Дом 8');
    await page.keyboard.press('Tab');
    await release();
    await kept(page, 'Дом 8');
    assert.deepEqual(await rows(page), ['Кухня | 150 | ЛН 1-300-8 | 164 | 7,66 | +9 %']);
    assert.deepEqual(await boxes(page), ['Дом 8', '90', '70']);
    await context.close();
  });
});

describe('the schedule on the clipboard and on paper', () => {
  test('copies the schedule as an HTML table and as text', async () => {
    const { context, page } = await scheduleWith(['open ln_calc ,', 'add 150 20 Кухня']);
    await page.locator('table.rooms tbody tr').first().click();
    await page.keyboard.press('Control+C');
    const flavours = await page.evaluate(async () => {
      const [item] = await navigator.clipboard.read();
      const text = async (type) => (await item.getType(type)).text();
      return { text: await text('text/plain'), html: await text('text/html') };
    });
    assert.deepEqual(flavours.text.split('\n').slice(0, 4), [
      'Объект: ',
      'Теплоноситель: 90/70 °С',
      ['№', 'Помещение', 'Температура воздуха, °С', 'Теплопотери, Вт', 'Прибор', 'Теплоотдача, Вт', 'Расход, л/ч']
        .concat(['Запас, %', 'Сообщения'])
        .join('\t'),
      '1\tКухня\t20\t150\tЛН 1-300-8\t164\t7,66\t+9 %\t',
    ]);
    assert.match(flavours.html, /<table border="1">/);
    assert.match(flavours.html, /<td>Кухня<\/td><td>20<\/td><td>150<\/td><td>ЛН 1-300-8<\/td>/);
    await context.close();
  });

  test('prints a ruled table with the object, the date and the page numbers on every page', async () => {
    const csv = join(work, 'many.csv');
    writeFileSync(csv, Array.from({ length: 60 }, (_, i) => `Комната ${i + 1};150;\r\n`).join(''));
    const cwd = process.cwd();
    process.chdir(work);
    let opened;
    try {
      opened = await scheduleWith(['open ln_calc ,', 'import many.csv']);
    } finally {
      process.chdir(cwd);
    }
    const { context, page } = opened;
    await typeKeys(page, page.locator('#object'), 'Школа № 3');
    await page.keyboard.press('Tab');
    await ready(page);
    const pdf = join(work, 'schedule.pdf');
    await page.pdf({ path: pdf, preferCSSPageSize: true });
    const pages = execFileSync(process.env.CALC_PDFTOTEXT, ['-layout', pdf, '-']).toString().split('\f');
    const printed = pages.filter((text) => text.trim() !== '');
    assert.ok(printed.length >= 2, `${printed.length} pages`);
    const date = await page.evaluate(() => new Date().toLocaleDateString('ru-RU'));
    printed.forEach((text, i) => {
      assert.match(text, /Школа № 3/, `page ${i + 1} names the object`);
      assert.ok(text.includes(date), `page ${i + 1} has the date`);
      assert.match(text, new RegExp(`Страница ${i + 1} из ${printed.length}`));
      assert.match(text, /Помещение/, `page ${i + 1} repeats the table's heading`);
    });
    assert.match(printed[0], /Объект: Школа № 3/);
    assert.match(printed.at(-1), /ЛН 1-300-8 — 60 шт\./);

    await page.emulateMedia({ media: 'print' });
    assert.equal(await page.locator('#schedule').isVisible(), false);
    assert.equal(await page.locator('#sheet table thead th').count(), 9);
    await context.close();
  });
});

describe('the schedule page on a phone and from the index', () => {
  test('lays out a card a room and fits the window to the screen, in its touch layout', async () => {
    const { context, page } = await scheduleWith(['open ln_calc ,', 'add 150 20 Кухня'], {
      viewport: { width: 390, height: 800 },
      isMobile: true,
      hasTouch: true,
    });
    const card = page.locator('table.rooms tbody tr').first();
    assert.equal(await card.evaluate((tr) => getComputedStyle(tr).display), 'grid');
    assert.equal(await page.locator('table.rooms thead').isVisible(), true);
    const heading = await page.locator('table.rooms thead').boundingBox();
    assert.ok(heading.width <= 1, 'the heading only for a screen reader');
    const loss = card.locator('td[data-column="loss"]');
    assert.equal(await loss.evaluate((td) => getComputedStyle(td, '::before').content), '"Теплопотери, Вт"');
    assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= innerWidth), 'nothing sideways');

    await page.locator('.schedule-tools [data-action="add"]').click();
    await page.locator('dialog.program-choice[open] [data-program="melot_calc"]').click();
    await windowReady(page);
    assert.equal(await page.evaluate(() => document.documentElement.dataset.layout), 'touch');
    assert.equal(await page.locator('#calculator').evaluate((host) => host.classList.contains('scaled')), false);
    const window = await page.locator('.device .window').boundingBox();
    assert.ok(window.x >= 0 && window.x + window.width <= 390, `the window at ${window.x}, ${window.width} wide`);
    await context.close();
  });

  test('the index links the schedule by its Russian name', async () => {
    const context = await newContext(browser);
    const page = await context.newPage();
    await page.goto(`${server.origin}/?sep=.`);
    const link = page.locator('a[href*="room_schedule.html"]');
    assert.match(await link.textContent(), /^Ведомость отопительных приборов/);
    await link.click();
    await ready(page);
    assert.equal(await page.title(), 'Ведомость отопительных приборов');
    assert.equal(new URL(page.url()).searchParams.get('sep'), '.');
    await context.close();
  });
});
