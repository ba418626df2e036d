// The site as a person meets it beyond one page's window, in headless
// Chromium: copying the sheet from a page served over plain http under a
// name on the local network (no secure context), a reload that keeps what
// was typed and picked, the way back to the index, a new version of the
// site reaching a returning visitor, and a module that does not come or
// fails.
//
// Runs beside web_script's modules: CALC_SITE_DIR names the site.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, statSync, utimesSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { brotliCompressSync, gzipSync } from 'node:zlib';
import { after, before, describe, test } from 'node:test';
import playwright from 'playwright-core';
import { findChromium, newContext } from './browser.mjs';
import { serveSite } from './static_server.mjs';

const siteDir = process.env.CALC_SITE_DIR;

// The name the browser resolves to the loopback address, as a machine's
// name on the local network: a page there is not a secure context.
const lanHost = 'calculators.lan';

let server;
let browser;

before(async () => {
  server = await serveSite(siteDir);
  browser = await playwright.chromium.launch({
    executablePath: findChromium(),
    headless: true,
    args: [`--host-resolver-rules=MAP ${lanHost} 127.0.0.1`],
  });
});

after(async () => {
  await browser?.close();
  await server?.close();
});

const control = (page, name) => page.locator(`[data-name="${name}"]`);
const lanOrigin = () => server.origin.replace('127.0.0.1', lanHost);

async function ready(page) {
  await page.waitForSelector('#calculator[data-state="ready"]');
}

// What the bar says of the last copy, once it says it.
async function copyStatus(page) {
  const status = page.locator('.sheet-status');
  await page.waitForFunction(() => document.querySelector('.sheet-status').textContent !== '');
  return status.textContent();
}

async function openPage(context, url) {
  const page = await context.newPage();
  page.setDefaultTimeout(10000);
  await page.goto(url);
  await ready(page);
  return page;
}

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

// Every control's text as the page shows it, by name.
async function shownTexts(page) {
  const names = await page.locator('[data-name]').evaluateAll((elements) => elements.map((e) => e.dataset.name));
  const texts = {};
  for (const name of names) texts[name] = await shownText(page, name);
  return texts;
}

// Selects the box's whole text with the keyboard and types the new one key
// by key, as a person does.
async function typeKeys(page, field, text) {
  await field.click();
  await page.keyboard.press('Control+A');
  await page.keyboard.type(text);
}

async function pickEntry(page, list, entry) {
  await control(page, list).locator('.combo-arrow').click();
  await page.locator(`[data-list-of="${list}"] [role="option"]`, { hasText: entry }).first().click();
  await ready(page);
}

// The clipboard's text and HTML, as a page on the loopback address (a
// secure context) of the same browser reads them.
async function clipboard(context) {
  const page = await context.newPage();
  await page.goto(`${server.origin}/`);
  const flavours = await page.evaluate(async () => {
    const [item] = await navigator.clipboard.read();
    const text = async (type) => (item.types.includes(type) ? (await item.getType(type)).text() : null);
    return { text: await text('text/plain'), html: await text('text/html') };
  });
  await page.close();
  return flavours;
}

describe('a page over plain http from a name on the local network', () => {
  test('copies the sheet and the regimes table, text and HTML', async () => {
    const context = await newContext(browser);
    const page = await openPage(context, `${lanOrigin()}/ln_calc.html?sep=,`);
    assert.equal(await page.evaluate(() => isSecureContext), false);
    await control(page, 'cmdRaschet').click();
    await ready(page);
    const result = 'Теплоотдача прибора ЛН 1-300-8=164 вт.';
    await page.locator('.sheet-actions [data-action="copy"]').click();
    assert.equal(await copyStatus(page), 'Расчёт скопирован');
    const sheet = await clipboard(context);
    assert.ok(sheet.text.split('\n').includes(result), sheet.text);
    assert.ok(sheet.html.includes(result), sheet.html);

    // In the regimes dialog, which is modal, the first row is the
    // window's own press.
    await page.keyboard.press('F2');
    const dialog = page.locator('dialog.regimes[open]');
    await dialog.locator('[data-action="copy-regimes"]').click();
    assert.equal(await copyStatus(page), 'Таблица скопирована');
    const table = await clipboard(context);
    assert.ok(table.text.includes(result), table.text);
    assert.ok(table.html.includes(result), table.html);
    await context.close();
  });

  test('says why when the browser refuses the copy', async () => {
    const context = await newContext(browser);
    await context.addInitScript(() => {
      document.execCommand = () => false;
    });
    const page = await openPage(context, `${lanOrigin()}/ln_calc.html?sep=,`);
    await page.locator('.sheet-actions [data-action="copy"]').click();
    assert.equal(
      await copyStatus(page),
      'Не удалось скопировать: браузер не дал странице доступа к буферу обмена (страница открыта не по https)',
    );
    await context.close();
  });
});

describe('a reload', () => {
  // Counts the message boxes each page shows.
  async function countingBoxes(context) {
    await context.addInitScript(() => {
      const showModal = HTMLDialogElement.prototype.showModal;
      globalThis.boxesShown = 0;
      HTMLDialogElement.prototype.showModal = function show() {
        if (this.classList.contains('message')) globalThis.boxesShown += 1;
        return showModal.call(this);
      };
    });
  }

  test('keeps what was typed, picked and clicked, and shows no box again', async () => {
    const context = await newContext(browser);
    await countingBoxes(context);
    const page = await openPage(context, `${server.origin}/ln_calc.html?sep=,`);
    const opened = await shownTexts(page);
    await typeKeys(page, control(page, 'TxtTemp_max'), '80');
    await ready(page);
    await pickEntry(page, 'Combo1', '500');
    await control(page, 'Cmd_sec_minus').click(); // 8 sections at least: a box
    await page.locator('dialog.message[open] .message-ok').click();
    await ready(page);
    await control(page, 'Cmd_sec_plus').click();
    await control(page, 'cmdRaschet').click();
    await ready(page);
    const done = await shownTexts(page);
    assert.equal(done.Lbl_Delta_T, 'T=55 °C'); // (80 + 70) / 2 - 20
    assert.equal(done.Combo1, '500');
    assert.equal(done.Sekchia, '9');
    assert.match(done.Label5, /^Теплоотдача прибора ЛН 1-500-9=\d+ вт\.$/);
    const variable = () => page.evaluate(() => globalThis.calculatorVariable('Q_rasch007'));
    const output = await variable();

    await page.reload();
    await ready(page);
    assert.deepEqual(await shownTexts(page), done);
    assert.equal(await variable(), output);
    assert.equal(await page.evaluate(() => globalThis.boxesShown), 0);
    // The window goes on from there, and a second reload keeps that too.
    await control(page, 'Cmd_sec_plus').click();
    await ready(page);
    await page.reload();
    await ready(page);
    assert.equal(await shownText(page, 'Sekchia'), '10');

    // Opened anew, the page opens the window anew; another separator is
    // another window.
    await page.goto(`${server.origin}/ln_calc.html?sep=,`);
    await ready(page);
    assert.deepEqual(await shownTexts(page), opened);
    await page.goto(`${server.origin}/ln_calc.html?sep=.`);
    await ready(page);
    assert.equal(await shownText(page, 'Sekchia'), '8');
    await context.close();
  });

  test('"Все калькуляторы" and the index keep ?sep=', async () => {
    const context = await newContext(browser);
    const page = await openPage(context, `${server.origin}/melot_calc.html?sep=.`);
    await page.locator('.site-nav a', { hasText: 'Все калькуляторы' }).click();
    await page.waitForURL(`${server.origin}/?sep=.`);
    await page.locator('a[href^="ln_calc.html"], a[href*="/ln_calc.html"]').click();
    await ready(page);
    assert.equal(new URL(page.url()).searchParams.get('sep'), '.');
    await control(page, 'cmdRaschet').click();
    await ready(page);
    assert.equal(await shownText(page, 'Label8'), 'Расход теплоносителя через прибор=7.66 л/час.');
    // Without ?sep= the links stay as they are.
    await page.goto(`${server.origin}/melot_calc.html`);
    await ready(page);
    assert.equal(await page.locator('.site-nav a').getAttribute('href'), './');
    await context.close();
  });
});

describe('a module that does not come or fails', () => {
  const status = (page) => page.locator('.calc-status');

  test('a stalled download says it is loading, then after 15 s asks for a reload', async () => {
    const context = await newContext(browser);
    await context.route('**/calc_web.wasm', () => {}); // never answered
    const page = await context.newPage();
    // The page's clock stands still but for the steps below, so however
    // long the machine takes between them, the stall is measured from the
    // moment the note was made, give or take one step. The note shows after
    // a moment of the browser's own time (a style's delay), which the
    // page's clock does not move.
    const step = 20;
    await page.clock.install();
    await page.clock.pauseAt(Date.now() + 60000);
    await page.goto(`${server.origin}/ln_calc.html?sep=,`);
    while ((await status(page).count()) === 0) await page.clock.runFor(step);
    await status(page).waitFor();
    assert.equal(await status(page).locator('p').first().textContent(), 'Загрузка калькулятора…');
    assert.equal(await page.getAttribute('#calculator', 'data-state'), 'busy');
    await page.clock.runFor(14000 - step);
    assert.equal(await status(page).locator('p').first().textContent(), 'Загрузка калькулятора…');
    await page.clock.runFor(2000);
    assert.equal(
      await status(page).locator('p').first().textContent(),
      'Калькулятор загружается слишком долго: проверьте соединение с сетью и обновите страницу.',
    );
    assert.equal(await status(page).locator('button').textContent(), 'Обновить страницу');
    await context.unrouteAll({ behavior: 'ignoreErrors' });
    await context.close();
  });

  test('a module that cannot load says the calculator did not start', async () => {
    const context = await newContext(browser);
    await context.route('**/calc_web.wasm', (route) => route.fulfill({ status: 404, body: 'not found' }));
    const page = await context.newPage();
    await page.goto(`${server.origin}/ln_calc.html?sep=,`);
    await page.waitForSelector('#calculator[data-state="failed"]', { state: 'attached' });
    assert.equal(await status(page).locator('p').first().textContent(), 'Калькулятор не запустился. Обновите страницу.');
    await context.close();
  });

  // Every function of the module traps as an access out of its memory
  // does, once the page's trapNow is set.
  async function trappingModule(context) {
    await context.addInitScript(() => {
      const trapping = (result) => {
        const instance = result.instance ?? result;
        const exports = { ...instance.exports };
        for (const [name, value] of Object.entries(exports)) {
          if (typeof value !== 'function') continue;
          exports[name] = (...args) => {
            if (globalThis.trapNow) throw new WebAssembly.RuntimeError('memory access out of bounds');
            return value(...args);
          };
        }
        const wrapped = { exports };
        return result.instance ? { module: result.module, instance: wrapped } : wrapped;
      };
      for (const name of ['instantiate', 'instantiateStreaming']) {
        const original = WebAssembly[name];
        WebAssembly[name] = (...args) => original.apply(WebAssembly, args).then(trapping);
      }
    });
  }

  test('a module call that traps says so, stops the window and is not fed again after the reload', async () => {
    const context = await newContext(browser);
    await trappingModule(context);
    const page = await openPage(context, `${server.origin}/ln_calc.html?sep=,`);
    await control(page, 'Cmd_sec_plus').click();
    await ready(page);
    await page.evaluate(() => {
      globalThis.trapNow = true;
    });
    await control(page, 'cmdRaschet').click();
    await page.waitForSelector('#calculator[data-state="failed"]', { state: 'attached' });
    assert.equal(
      await status(page).locator('p').first().textContent(),
      'В калькуляторе произошла ошибка, и он остановлен. Обновите страницу.',
    );
    assert.equal(await status(page).locator('.calc-status-detail').textContent(), 'memory access out of bounds');
    assert.equal(await page.locator('#calculator').evaluate((element) => element.inert), true);
    // The reload opens the window anew, without the events that led there.
    await status(page).locator('button', { hasText: 'Обновить страницу' }).click();
    await ready(page);
    assert.equal(await shownText(page, 'Sekchia'), '8');
    assert.equal(await status(page).isHidden(), true);
    await context.close();
  });
});

describe('a new version of the site', () => {
  // The site is copied, visited, then built anew in place: a page and the
  // service worker (whose version follows the files) change, and each
  // keeps its old time of change, so that the server answers a
  // revalidation "not modified" (as with files a build dates as their
  // sources, or a week-old copy a cache holds).
  let dir;
  let copy;
  before(async () => {
    dir = mkdtempSync(join(tmpdir(), 'calc-site-'));
    cpSync(siteDir, dir, { recursive: true, preserveTimestamps: true });
    copy = await serveSite(dir);
  });
  after(async () => {
    await copy?.close();
    rmSync(dir, { recursive: true, force: true });
  });

  // The build writes each file's compressed forms anew beside it.
  function rebuild(file, change) {
    const path = join(dir, file);
    const { atime, mtime } = statSync(path);
    const text = change(readFileSync(path, 'utf8'));
    const forms = { '': Buffer.from(text), '.br': brotliCompressSync(text), '.gz': gzipSync(text) };
    for (const [ending, body] of Object.entries(forms)) {
      writeFileSync(path + ending, body);
      utimesSync(path + ending, atime, mtime);
    }
  }

  const notice = (page) => page.locator('.update-notice');

  test('reaches a returning visitor by the second visit, the first saying it is there', async () => {
    const context = await newContext(browser, { serviceWorkers: 'allow' });
    const url = `${copy.origin}/ln_calc.html?sep=,`;
    const page = await openPage(context, url);
    // Kept for offline use: the worker controls the page.
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller)
        await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve));
    });
    await page.reload();
    await ready(page);
    const title = await page.title();
    assert.equal(await notice(page).count(), 0);

    rebuild('ln_calc.html', (text) => text.replace(`<title>${title}</title>`, `<title>${title} (2)</title>`));
    rebuild('service_worker.js', (text) => text.replace(/const version = '([^']*)';/, "const version = '$1-2';"));

    // The first visit after it: the old page, and the notice once the new
    // version is in.
    await page.goto(url);
    await ready(page);
    await notice(page).waitFor();
    assert.equal(await notice(page).locator('p').textContent(), 'Доступна новая версия.');
    // The second: the new page, and no notice.
    await notice(page).locator('button', { hasText: 'Обновить' }).click();
    await ready(page);
    assert.equal(await page.title(), `${title} (2)`);
    assert.equal(await notice(page).count(), 0);
    // Another visit, and offline too, has the new page.
    await context.setOffline(true);
    await page.goto(url);
    await ready(page);
    assert.equal(await page.title(), `${title} (2)`);
    await context.close();
  });
});
