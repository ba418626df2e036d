// The site as a person meets it beyond one page's window, in headless
// Chromium: copying the sheet from a page served over plain http under a
// name on the local network (no secure context), a reload that keeps what
// was typed and picked, the way back to the index, a new version of the
// site reaching a returning visitor, and a module that does not come or
// fails.
//
// Runs beside web_script's modules: CALC_SITE_DIR names the site.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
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
