// The pages in headless Chromium, driven with the real keyboard and mouse:
// per program, the window opens with its activation state; a change typed
// key by key and a pick from the drop-down update it; a message box
// appears and closes; Enter presses the calculate button. Then what every
// page shares: the lists' keys, Tab order, a field's edit and its end, the
// separator rule, the narrow screen (a phone's too) and its boxes, text
// from an input method, nothing fetched from elsewhere, working offline,
// the index page.
//
// Runs beside web_script's modules: CALC_SITE_DIR names the site and
// CALC_PROGRAMS_FILE the list of programs (one a line).
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { after, afterEach, before, beforeEach, describe, test } from 'node:test';
import { layoutContext, newContext } from './browser.mjs';
import { servedSite } from './served_site.mjs';

const siteDir = process.env.CALC_SITE_DIR;
const programs = readFileSync(process.env.CALC_PROGRAMS_FILE, 'utf8').split('\n').filter(Boolean);

// Values the description states or the scenarios derive by hand.
const head80 = 'T=55 °C'; // (80 + 70) / 2 - 20 with the inlet typed as 80
const cases = {
  ln_calc: {
    startup: { Tip: '1', Sekchia: '8', Combo2: 'ЛН' },
    enter: { Label5: 'Теплоотдача прибора ЛН 1-300-8=164 вт.' },
    pick: { list: 'Combo2', entry: 'ЛНД', control: 'cmdRaschet', text: 'Произвести расчёт теплопроизводительности прибора ЛНД 1-300-8' },
    box: { click: 'Cmd_sec_minus', code: '64', title: 'Ограничение по секциям прибора ЛН', text: 'Секций не может быть меньше 8', close: 'Escape', after: { Sekchia: '8' } },
  },
  ln_calc_v2: {
    separator: '.',
    startup: { 'Label3(0)': '1. Количество колонок по глубине (1...5)', Tip: '1' },
    before: 'Cmd_tip_plus',
    enter: { Label5: 'Теплоотдача прибора ЛН 2-300-8=280.5569 вт.' },
    pick: { list: 'Combo1', entry: '500', control: 'cmdRaschet', text: 'Произвести расчёт теплопроизводительности прибора ЛН 1-500-8' },
    box: { type: ['Tip', '7'], code: '0', title: 'Расчёт теплопроизводительности приборов ЛН и ЛНД завода ВНПМ "Тенгал"', text: 'Конструкция прибора не допускает количество колонок по глубине больше 5', close: 'Enter', after: { Tip: '5' } },
  },
  lidorna_calc: {
    startup: { Tip: '1', Sekchia: '3', Combo2: 'Лидорна' },
    enter: { Label5: 'Теплоотдача прибора Лидорна 1-155-3=98 вт.' },
    pick: { list: 'Combo1', entry: '500', control: 'cmdRaschet', text: 'Произвести расчёт теплопроизводительности прибора Лидорна 1-500-3' },
    box: { click: 'Cmd_sec_minus', code: '64', title: 'Ограничение по секциям прибора', text: 'Секций не может быть меньше 3', close: 'OK', after: { Sekchia: '3' } },
  },
  melot_calc: {
    startup: { Sekchia: '800', Label10: 'Мелот 200х80х800 1то Конц (10Ал 18)' },
    enter: { Label5: 'Теплоотдача прибора Мелот 200х80х800 1то Конц (10Ал 18)=188 вт.' },
    pick: { list: 'Combo2', entry: 'Мелот В', control: 'Label10', text: 'Мелот В 240х85х630 1то Конц (10Ал 18)' },
    box: { click: 'Cmd_sec_minus', code: '64', title: 'Ограничение по длине прибора', text: 'Длина не может быть меньше 800мм.', close: 'Escape', after: { Sekchia: '800' } },
  },
  tilvar_calc: {
    startup: { Sekchia: '500', Combo2: 'Тильвар' },
    enter: { Label5: 'Теплоотдача прибора Тильвар 110х250х500 1то=231 вт.' },
    pick: { list: 'Combo2', entry: 'Тильвар мини', control: 'Label10', text: 'Тильвар мини 80х130х500 1то' },
    box: { click: 'Cmd_sec_minus', code: '64', title: 'Ограничение по длине прибора', text: 'Длина не может быть меньше 500', close: 'OK', after: { Sekchia: '500' } },
  },
};

const { server, browser } = await servedSite(siteDir);

const control = (page, name) => page.locator(`[data-name="${name}"]`);

// What the page shows as the control's text: a box's or list field's
// text, else its caption.
async function shownText(page, name) {
  return control(page, name).evaluate((element) => {
    const kind = element.dataset.kind;
    if (kind === 'textbox') return element.value;
    if (kind === 'combobox') return element.querySelector('.combo-field').value;
    const caption = element.querySelector(':scope > .frame-caption, :scope > span, :scope > .window-title');
    return caption ? caption.textContent : element.textContent;
  });
}

async function expectTexts(page, texts) {
  for (const [name, text] of Object.entries(texts)) assert.equal(await shownText(page, name), text, name);
}

async function ready(page) {
  await page.waitForSelector('#calculator[data-state="ready"]');
}

async function openPage(context, program, separator = ',') {
  const page = await context.newPage();
  page.setDefaultTimeout(10000);
  await page.goto(`${server.origin}/${program}.html?sep=${encodeURIComponent(separator)}`);
  await ready(page);
  return page;
}

// Selects the box's whole text with the keyboard and types the new one key
// by key, as a person does.
async function typeKeys(page, field, text) {
  await field.click();
  await page.keyboard.press('Control+A');
  await page.keyboard.type(text);
}

// An init script: every edit, leave, pick and click the page feeds the
// module, as [event, name, text or index], in globalThis.moduleCalls. The
// module's loader sets each exported function on its module object (first
// a stub, then the WebAssembly function itself): a setter on the object
// prototype catches the first and keeps a recording wrapper in front of
// whatever is set after it.
function recordModuleCalls() {
  const fed = { _calc_edit: 'edit', _calc_leave: 'leave', _calc_pick: 'pick', _calc_click: 'click' };
  globalThis.moduleCalls = [];
  const record = (module, event, [control, argument]) => {
    const memory = Object.values(module.asm).find((value) => value instanceof WebAssembly.Memory);
    const text = (pointer) => {
      const bytes = new Uint8Array(memory.buffer, pointer);
      return new TextDecoder().decode(bytes.subarray(0, bytes.indexOf(0)));
    };
    const call = [event, text(control)];
    if (event === 'edit') call.push(text(argument));
    if (event === 'pick') call.push(argument);
    globalThis.moduleCalls.push(call);
  };
  for (const [name, event] of Object.entries(fed))
    Object.defineProperty(Object.prototype, name, {
      configurable: true,
      set(first) {
        let current = first;
        const module = this;
        Object.defineProperty(module, name, {
          configurable: true,
          get: () => (...args) => {
            record(module, event, args);
            return current(...args);
          },
          set: (next) => {
            current = next;
          },
        });
      },
    });
}

describe('every program has its page test', () => {
  test('a row per program of the list', () => {
    assert.deepEqual(programs.filter((p) => !(p in cases)), []);
  });
});

for (const program of programs) {
  const c = cases[program];
  if (!c) continue;
  describe(program, () => {
    // Each test starts from a page of its own, just opened.
    let context;
    let page;
    before(async () => {
      context = await newContext(browser);
    });
    beforeEach(async () => {
      page = await openPage(context, program, c.separator);
    });
    afterEach(() => page.close());
    after(() => context.close());

    test('loads in Russian with its title and the window in its activation state', async () => {
      assert.equal(await page.getAttribute('html', 'lang'), 'ru');
      assert.notEqual(await page.title(), '');
      assert.match(await shownText(page, 'Form1'), /^Расчёт теплопроизводительности приборов/);
      await expectTexts(page, c.startup);
    });

    test('Enter in a box presses the calculate button', async () => {
      if (c.before) await control(page, c.before).click();
      await control(page, 'TxtTemp_voz').click();
      await page.keyboard.press('Enter');
      await ready(page);
      await expectTexts(page, c.enter);
    });

    test('a pick from the drop-down updates the window', async () => {
      const list = control(page, c.pick.list);
      await list.locator('.combo-arrow').click();
      await page.locator(`[data-list-of="${c.pick.list}"] [role="option"]`, { hasText: c.pick.entry }).first().click();
      await ready(page);
      assert.equal(await shownText(page, c.pick.list), c.pick.entry);
      assert.equal(await shownText(page, c.pick.control), c.pick.text);
    });

    test('a message box appears and closes, and the handler goes on', async () => {
      const box = c.box;
      if (box.click) await control(page, box.click).click();
      else await typeKeys(page, control(page, box.type[0]), box.type[1]);
      const dialog = page.locator('dialog.message[open]');
      await dialog.waitFor();
      assert.equal(await dialog.getAttribute('data-code'), box.code);
      assert.equal(await dialog.locator('.message-title').textContent(), box.title);
      assert.equal(await dialog.locator('.message-text').textContent(), box.text);
      assert.equal(await dialog.locator('svg').count(), box.code === '0' ? 0 : 1);
      if (box.close === 'OK') await dialog.locator('.message-ok').click();
      else await page.keyboard.press(box.close);
      await ready(page);
      assert.equal(await page.locator('dialog.message[open]').count(), 0);
      await expectTexts(page, box.after);
    });

    test('a change typed key by key updates the temperature head', async () => {
      await typeKeys(page, control(page, 'TxtTemp_max'), '80');
      await ready(page);
      assert.equal(await shownText(page, 'Lbl_Delta_T'), head80);
    });
  });
}

describe('every page', () => {
  let context;
  before(async () => {
    context = await newContext(browser);
  });
  after(() => context.close());

  // ln_calc's sizes: 300 | 500 | 750 | ...; each chosen size renames the
  // device on the calculate button.
  test('lists: Up and Down choose, Alt+Down opens, typing chooses nothing', async () => {
    const page = await openPage(context, 'ln_calc');
    const field = control(page, 'Combo1').locator('.combo-field');
    const caption = () => shownText(page, 'cmdRaschet');
    await field.click();
    await page.keyboard.press('ArrowDown');
    await ready(page);
    assert.equal(await field.inputValue(), '500');
    assert.match(await caption(), /ЛН 1-500-8$/);
    await page.keyboard.press('ArrowUp');
    await page.keyboard.press('ArrowUp'); // nothing before the first entry
    await ready(page);
    assert.equal(await field.inputValue(), '300');
    await page.keyboard.press('Alt+ArrowDown');
    const list = page.locator('[data-list-of="Combo1"]');
    await list.waitFor();
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    await ready(page);
    assert.equal(await list.isHidden(), true);
    assert.equal(await field.inputValue(), '750');
    assert.match(await caption(), /ЛН 1-750-8$/);
    await typeKeys(page, field, '600');
    await ready(page);
    assert.equal(await list.locator('[aria-selected="true"]').count(), 0);
    assert.match(await caption(), /ЛН 1-750-8$/);
    await page.close();
  });

  // The first row of ln_calc holds the family list and the direction list;
  // the column box follows, named by its caption.
  test('the window opens on its first tab stop and Tab follows the rows', async () => {
    const page = await openPage(context, 'ln_calc');
    const focused = () =>
      page.evaluate(() => document.activeElement.closest('[data-name]')?.dataset.name);
    assert.equal(await focused(), 'Combo2');
    await page.keyboard.press('Tab');
    assert.equal(await focused(), 'Combo3');
    await page.keyboard.press('Tab');
    assert.equal(await focused(), 'Tip');
    // A screen reader names the box by the caption level with it.
    assert.equal(
      await page.evaluate(() => document.activeElement.getAttribute('aria-label')),
      '1. Количество колонок по глубине (1...4)',
    );
    await page.close();
  });

  // lidorna_calc raises a section count below 3 to 3 when the edit of its
  // box ends, not while it is typed; ln_calc's size list takes only its
  // entries when the edit ends. The page feeds each key as an edit and
  // the end of the edit once, however it ends, and never for a field the
  // person did not edit.
  describe('a field\'s edit and its end', () => {
    let own;
    before(async () => {
      own = await newContext(browser);
      await own.addInitScript(recordModuleCalls);
    });
    after(() => own.close());
    const calls = (page) => page.evaluate(() => globalThis.moduleCalls.splice(0));

    async function keys(page, field, ...pressed) {
      await field.click();
      await page.keyboard.press('Control+A');
      for (const key of pressed) await page.keyboard.press(key);
      await ready(page);
    }

    test('keys typed into a box are edits, Tab ends them, and a box left unedited reports nothing', async () => {
      const page = await openPage(own, 'lidorna_calc');
      const sections = control(page, 'Sekchia');
      await calls(page);
      await keys(page, sections, '1');
      assert.equal(await sections.inputValue(), '1');
      await keys(page, sections, '1', '2', 'Tab');
      assert.equal(await sections.inputValue(), '12');
      assert.deepEqual(await calls(page), [
        ['edit', 'Sekchia', '1'],
        ['edit', 'Sekchia', '1'],
        ['edit', 'Sekchia', '12'],
        ['leave', 'Sekchia'],
      ]);
      await page.keyboard.press('Shift+Tab');
      assert.equal(await sections.evaluate((box) => box === document.activeElement), true);
      await page.keyboard.press('Tab');
      assert.deepEqual(await calls(page), []);
      await keys(page, sections, '1', 'Tab');
      assert.equal(await sections.inputValue(), '3');
      assert.match(await shownText(page, 'cmdRaschet'), /Лидорна 1-155-3$/);
      assert.deepEqual(await calls(page), [['edit', 'Sekchia', '1'], ['leave', 'Sekchia']]);
      await page.close();
    });

    test('a press of a button and Enter end the edit, once', async () => {
      const page = await openPage(own, 'lidorna_calc');
      const sections = control(page, 'Sekchia');
      await keys(page, sections, '1');
      await control(page, 'cmdRaschet').click();
      await ready(page);
      assert.equal(await sections.inputValue(), '3');
      assert.equal(await shownText(page, 'Label5'), 'Теплоотдача прибора Лидорна 1-155-3=98 вт.');
      assert.deepEqual((await calls(page)).slice(-3), [['edit', 'Sekchia', '1'], ['leave', 'Sekchia'], ['click', 'cmdRaschet']]);
      await keys(page, sections, '1', 'Enter', 'Tab');
      assert.equal(await sections.inputValue(), '3');
      assert.deepEqual(await calls(page), [['edit', 'Sekchia', '1'], ['click', 'cmdRaschet']]);
      await page.close();
    });

    test('a size the list has no entry for goes back when the edit ends; a pick ends the edit itself', async () => {
      const page = await openPage(own, 'ln_calc');
      const field = control(page, 'Combo1').locator('.combo-field');
      const chosen = page.locator('[data-list-of="Combo1"] [aria-selected="true"]');
      await keys(page, field, '6', '0', '0');
      assert.equal(await field.inputValue(), '600');
      await page.keyboard.press('Tab');
      await ready(page);
      assert.equal(await field.inputValue(), '300');
      assert.equal(await chosen.textContent(), '300');
      await keys(page, field, '5');
      await control(page, 'Combo1').locator('.combo-arrow').click();
      await page.locator('#list-Combo1-2').click();
      await ready(page);
      await page.keyboard.press('Tab');
      assert.equal(await field.inputValue(), '750');
      assert.match(await shownText(page, 'cmdRaschet'), /ЛН 1-750-8$/);
      assert.deepEqual((await calls(page)).slice(-6), [
        ['edit', 'Combo1', '6'],
        ['edit', 'Combo1', '60'],
        ['edit', 'Combo1', '600'],
        ['leave', 'Combo1'],
        ['edit', 'Combo1', '5'],
        ['pick', 'Combo1', 2],
      ]);
      await page.close();
    });

    // A tab or line end pasted into a box is dropped; a key inside the
    // text leaves the caret where the person put it (sections up to 32).
    test('a paste shows the text without its tab and line end, and the caret stays put', async () => {
      const page = await openPage(own, 'lidorna_calc');
      const sections = control(page, 'Sekchia');
      await page.evaluate(() => navigator.clipboard.writeText('1\t2\n'));
      await keys(page, sections, 'Control+V');
      assert.equal(await sections.inputValue(), '12');
      await page.keyboard.press('Home');
      await page.keyboard.press('ArrowRight');
      await page.keyboard.press('Backspace');
      await page.keyboard.press('3');
      await ready(page);
      assert.equal(await sections.inputValue(), '32');
      assert.deepEqual(await sections.evaluate((box) => [box.selectionStart, box.selectionEnd]), [1, 1]);
      await page.keyboard.press('Tab');
      await ready(page);
      assert.equal(await sections.inputValue(), '32');
      await page.close();
    });

    // A box a keystroke raises keeps the edit open: the focus comes back
    // to the field, and Tab then ends the edit.
    test('a message box an edit raises does not end the edit', async () => {
      const page = await openPage(own, 'ln_calc_v2', '.');
      const columns = control(page, 'Tip');
      await columns.click();
      await page.keyboard.press('Control+A');
      await page.keyboard.press('7');
      await page.locator('dialog.message[open]').waitFor();
      await page.keyboard.press('Enter');
      await ready(page);
      assert.equal(await columns.evaluate((box) => box === document.activeElement), true);
      assert.deepEqual(await calls(page), [['edit', 'Tip', '7']]);
      await page.keyboard.press('Tab');
      await ready(page);
      assert.deepEqual(await calls(page), [['leave', 'Tip']]);
      await page.close();
    });
  });

  test('F1 tells what the program is, and the box closes with Escape', async () => {
    const page = await openPage(context, 'ln_calc_v2');
    await page.keyboard.press('F1');
    const box = page.locator('dialog.message[open]');
    await box.waitFor();
    assert.equal(await box.locator('.message-title').textContent(), 'О программе');
    const text = await box.locator('.message-text').textContent();
    assert.match(text, /^ln_calc_v2, версия \d/);
    assert.ok(text.endsWith(await shownText(page, 'Form1')), text);
    await page.keyboard.press('Escape');
    assert.equal(await page.locator('dialog.message[open]').count(), 0);
    await page.close();
  });

  test('the separator follows the first language unless ?sep= says', async () => {
    const cases = [
      { locale: 'de-DE', query: '', flow: 'Расход теплоносителя через прибор=7,66 л/час.' },
      { locale: 'en-US', query: '', flow: 'Расход теплоносителя через прибор=7.66 л/час.' },
      // Chromium's own number data lacks Kazakh, which writes a comma.
      { locale: 'kk-KZ', query: '', flow: 'Расход теплоносителя через прибор=7,66 л/час.' },
      { locale: 'ru-RU', query: '?sep=.', flow: 'Расход теплоносителя через прибор=7.66 л/час.' },
      { locale: 'en-US', query: '?sep=,', flow: 'Расход теплоносителя через прибор=7,66 л/час.' },
    ];
    for (const { locale, query, flow } of cases) {
      const own = await newContext(browser, { locale });
      const page = await own.newPage();
      await page.goto(`${server.origin}/ln_calc.html${query}`);
      await ready(page);
      await control(page, 'cmdRaschet').click();
      await ready(page);
      assert.equal(await shownText(page, 'Label8'), flow, `${locale} ${query}`);
      await own.close();
    }
  });

  test('a narrow screen shows the whole window scaled down in the window\'s layout', async () => {
    const own = await layoutContext(browser, 'window', { viewport: { width: 400, height: 700 } });
    const page = await openPage(own, 'melot_calc');
    const box = await page.locator('.window').boundingBox();
    assert.ok(box.width <= 400, `window ${box.width} px wide`);
    await control(page, 'cmdRaschet').click();
    await ready(page);
    assert.match(await shownText(page, 'Label5'), /=188 вт\.$/);
    await own.close();
  });

  // A 390 px phone (whose browser widens its layout to a page's content
  // where that is wider, and then shows it zoomed out), a desktop window as
  // narrow, and a 1280 px screen at 200 % zoom (640 px of page).
  const narrowScreens = [
    { screen: 'a phone', width: 390, options: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true } },
    { screen: 'a narrow window', width: 390, options: { viewport: { width: 390, height: 844 } } },
    { screen: 'a 200 % zoom', width: 640, options: { viewport: { width: 640, height: 400 }, deviceScaleFactor: 2 } },
  ];

  // Where an element lies across the screen, the page's layout width and
  // how far the page scrolls sideways.
  const across = (locator) =>
    locator.evaluate((element) => {
      const { left, right } = element.getBoundingClientRect();
      return { left, right, layout: innerWidth, seen: visualViewport.width, scroll: document.documentElement.scrollWidth };
    });

  function assertOnScreen(place, width, what) {
    assert.equal(place.layout, width, `${what}: the layout keeps the screen's width`);
    assert.equal(place.seen, width, `${what}: the page is not zoomed out`);
    assert.ok(place.scroll <= width, `${what}: the page scrolls sideways over ${place.scroll} px`);
    assert.ok(place.left >= 0 && place.right <= width, `${what} at ${place.left}..${place.right} px`);
  }

  test('a narrow screen shows the whole window, its buttons and its boxes, with no sideways scroll', async () => {
    for (const { screen, width, options } of narrowScreens) {
      const own = await newContext(browser, options);
      for (const program of programs) {
        const page = await openPage(own, program, cases[program].separator);
        assertOnScreen(await across(page.locator('.window')), width, `${screen}, ${program}: the window`);
        assertOnScreen(await across(page.locator('.sheet-actions')), width, `${screen}, ${program}: the sheet's buttons`);
        await page.close();
      }
      // ln_calc_v2's box about the columns has the longest title; the
      // regimes table the longest lines.
      const page = await openPage(own, 'ln_calc_v2', '.');
      await typeKeys(page, control(page, 'Tip'), '7');
      const box = page.locator('dialog.message[open]');
      await box.waitFor();
      assertOnScreen(await across(box), width, `${screen}: the message box`);
      assertOnScreen(await across(box.locator('.message-ok')), width, `${screen}: its OK`);
      await page.keyboard.press('Enter');
      await ready(page);
      await page.keyboard.press('F2');
      const table = page.locator('dialog.regimes[open]');
      await table.waitFor();
      assertOnScreen(await across(table), width, `${screen}: the regimes table`);
      assertOnScreen(await across(table.locator('tbody tr td:last-child').first()), width, `${screen}: a regime's outcome`);
      await own.close();
    }
  });

  // An input method (as many phone keyboards are) shows the text as it is
  // composed and commits it at the end; Chromium sends an input event for
  // each step while composing and none after the composition ends.
  async function composeWithInputMethod(page, field, text) {
    await field.click();
    await field.evaluate((input) => input.select());
    const session = await page.context().newCDPSession(page);
    for (let end = 1; end <= text.length; end++)
      await session.send('Input.imeSetComposition', { text: text.slice(0, end), selectionStart: end, selectionEnd: end });
    await session.send('Input.insertText', { text });
    await session.detach();
  }

  test('text an input method commits is one edit of the box or list field', async () => {
    const page = await openPage(context, 'ln_calc');
    await composeWithInputMethod(page, control(page, 'TxtTemp_max'), '95');
    await ready(page);
    assert.equal(await shownText(page, 'Lbl_Delta_T'), 'T=62,5 °C'); // (95 + 70) / 2 - 20
    await control(page, 'cmdRaschet').click();
    await ready(page);
    assert.equal(await shownText(page, 'Label5'), 'Теплоотдача прибора ЛН 1-300-8=172 вт.');
    // A list whose text becomes one of its entries has that entry chosen.
    await composeWithInputMethod(page, control(page, 'Combo1').locator('.combo-field'), '500');
    await ready(page);
    assert.equal(await page.locator('[data-list-of="Combo1"] [aria-selected="true"]').textContent(), '500');
    await page.close();
  });

  // A column count over 5 raises a box on each edit, so the boxes the page
  // shows count the edits the model got. Other browsers send one more
  // input event with a composition: after it ends, or before.
  test('a composition is one edit, whatever input events come with it', async () => {
    const dispatched = async (page, field, order) => {
      await field.evaluate((input, order) => {
        const composition = (type) => input.dispatchEvent(new CompositionEvent(type, { data: '7' }));
        const edit = (isComposing, inputType) =>
          input.dispatchEvent(new InputEvent('input', { isComposing, inputType, data: '7' }));
        input.focus();
        composition('compositionstart');
        input.value = '7';
        edit(true, 'insertCompositionText');
        if (order === 'input before its end') edit(false, 'insertFromComposition');
        composition('compositionend');
        if (order === 'input after its end') edit(false, 'insertCompositionText');
      }, order);
    };
    const orders = {
      "Chromium's": (page, field) => composeWithInputMethod(page, field, '7'),
      'input after its end': (page, field) => dispatched(page, field, 'input after its end'),
      'input before its end': (page, field) => dispatched(page, field, 'input before its end'),
    };
    const own = await newContext(browser);
    await own.addInitScript(() => {
      const showModal = HTMLDialogElement.prototype.showModal;
      globalThis.boxesShown = 0;
      HTMLDialogElement.prototype.showModal = function show() {
        if (this.classList.contains('message')) globalThis.boxesShown += 1;
        return showModal.call(this);
      };
    });
    for (const [order, compose] of Object.entries(orders)) {
      const page = await openPage(own, 'ln_calc_v2', '.');
      await compose(page, control(page, 'Tip'));
      const box = page.locator('dialog.message[open]');
      await box.waitFor();
      assert.equal(await box.locator('.message-text').textContent(), 'Конструкция прибора не допускает количество колонок по глубине больше 5', order);
      await page.keyboard.press('Enter');
      await ready(page);
      assert.equal(await page.evaluate(() => globalThis.boxesShown), 1, `${order}: boxes shown`);
      assert.equal(await shownText(page, 'Tip'), '5', order);
      await page.close();
    }
    await own.close();
  });

  test('nothing is fetched from elsewhere', async () => {
    const page = await context.newPage();
    const requests = [];
    page.on('request', (request) => requests.push(request.url()));
    await page.goto(`${server.origin}/`);
    for (const program of programs) {
      await page.goto(`${server.origin}/${program}.html`);
      await ready(page);
    }
    assert.deepEqual(requests.filter((url) => !url.startsWith(`${server.origin}/`)), []);
    await page.close();
  });

  test('a page once loaded works offline', async () => {
    const own = await newContext(browser, { serviceWorkers: 'allow' });
    const page = await openPage(own, 'tilvar_calc');
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();
    await ready(page);
    await page.evaluate(() => navigator.serviceWorker.controller !== null || new Promise((r) => navigator.serviceWorker.addEventListener('controllerchange', r)));
    await own.setOffline(true);
    await page.goto(`${server.origin}/lidorna_calc.html?sep=,`);
    await ready(page);
    await control(page, 'cmdRaschet').click();
    await ready(page);
    assert.equal(await shownText(page, 'Label5'), 'Теплоотдача прибора Лидорна 1-155-3=98 вт.');
    await own.close();
  });

  // Ctrl+C with nothing selected copies the sheet (the window's caption
  // first, the result line in it), with a box's text selected that text;
  // F2 shows the six regimes in order, the first the window's own result;
  // the print stylesheet prints the sheet alone.
  test('the sheet is copied, its regimes shown and it alone printed', async () => {
    const page = await openPage(context, 'ln_calc');
    await control(page, 'cmdRaschet').click();
    await ready(page);
    const result = await shownText(page, 'Label5');
    const clipboard = () => page.evaluate(() => navigator.clipboard.readText());
    await page.evaluate(() => navigator.clipboard.writeText(''));
    await control(page, 'TxtTemp_voz').click();
    await page.keyboard.press('Control+C'); // no text selected: the sheet
    await page.waitForFunction(async () => (await navigator.clipboard.readText()) !== '');
    const sheet = (await clipboard()).split('\n');
    assert.equal(sheet[0], await shownText(page, 'Form1'));
    assert.ok(sheet.includes(result), 'the result line is on the sheet');
    await page.keyboard.press('Control+A');
    await page.keyboard.press('Control+C'); // the box's text selected: that text
    await page.waitForFunction(async () => (await navigator.clipboard.readText()) === '20');

    await page.keyboard.press('F2');
    const table = page.locator('dialog.regimes[open]');
    await table.waitFor();
    const rows = await table.locator('tbody tr').evaluateAll((trs) =>
      trs.map((tr) => `${tr.cells[0].textContent}/${tr.cells[1].textContent}`),
    );
    assert.deepEqual(rows, ['90/70', '80/60', '75/65', '70/55', '55/45', '45/35']);
    assert.equal(await table.locator('tbody tr').first().locator('.regime-result').textContent(), result);
    await page.keyboard.press('Escape');
    await table.waitFor({ state: 'detached' }).catch(() => {});
    assert.equal(await page.locator('dialog.regimes[open]').count(), 0);
    assert.equal(await shownText(page, 'Label5'), result);

    await page.locator('.sheet-actions [data-action="print"]').click();
    await page.emulateMedia({ media: 'print' });
    assert.equal(await page.locator('.window').isVisible(), false);
    assert.equal(await page.locator('#sheet').isVisible(), true);
    assert.match(await page.locator('#sheet').textContent(), new RegExp(result.replace(/[.()]/g, '\\$&')));
    // The day's date in the row under the title.
    const today = new Date();
    const date = [today.getDate(), today.getMonth() + 1].map((n) => String(n).padStart(2, '0'));
    assert.deepEqual(
      await page.locator('#sheet tr').nth(1).locator('td').allTextContents(),
      ['Дата', `${date[0]}.${date[1]}.${today.getFullYear()}`],
    );
    await page.close();
  });

  test('the index page links every program by its Russian name', async () => {
    const page = await context.newPage();
    await page.goto(`${server.origin}/`);
    assert.equal(await page.getAttribute('html', 'lang'), 'ru');
    for (const program of programs) {
      const link = page.locator(`a[href="${program}.html"]`);
      assert.match(await link.textContent(), /[А-Яа-яЁё]/);
    }
    await page.locator(`a[href="${programs[0]}.html"]`).click();
    await ready(page);
    assert.equal(await page.title(), (await page.locator('main').getAttribute('aria-label')));
    await page.close();
  });
});
