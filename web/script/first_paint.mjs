// first_paint: writes into each program's page of the built site the
// window as it opens, as static HTML, so that the browser paints it with
// the page (first_paint.js takes it over). The page is opened in headless
// Chromium with the built module, as a person's browser opens it (in the
// window's layout on a desktop, with the decimal comma); the window and the
// sheet's buttons are copied with the places, sizes and fonts the view gave
// them, as a stylesheet of their own scoped to the copy (the page's policy
// admits no style attributes: it admits the stylesheet by its digest), and
// the window's first stop takes the focus as the page loads. The window
// opens alike with either separator; where it did not, the copy would
// still be taken over, only not without a change. The room schedule's page
// (room_schedule) gets the schedule as it opens likewise: its fields, its
// table's head and its totals, which its script draws anew unchanged.
//
//   first_paint SITE_DIR PROGRAM... [room_schedule]
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { launchChromium, layoutContext } from './browser.mjs';
import { serveSite } from './static_server.mjs';

// In the page: the window and the sheet's buttons as HTML, each inline
// style a rule of the stylesheet returned beside them.
function copyWindow() {
  const rules = [];
  let count = 0;
  const scope = '.first-paint';
  const unstyle = (element, top) => {
    const style = element.getAttribute('style');
    if (style) {
      let selector;
      if (top) selector = scope;
      else if (element.id) selector = `${scope} #${CSS.escape(element.id)}`;
      else {
        element.dataset.paint = String(++count);
        selector = `${scope} [data-paint="${count}"]`;
      }
      rules.push(`${top ? `${selector}.${element.classList[0]}` : selector}{${style}}`);
      element.removeAttribute('style');
    }
    for (const child of element.children) unstyle(child, false);
  };
  const root = document.getElementById('calculator');
  const shown = root.querySelector('.window');
  const window = shown.cloneNode(true);
  const bar = document.querySelector('.sheet-actions').cloneNode(true);
  // What the boxes hold and the ticks, as the copy's own.
  const copies = window.querySelectorAll('input');
  shown.querySelectorAll('input').forEach((input, i) => {
    if (input.type === 'checkbox') copies[i].toggleAttribute('checked', input.checked);
    else copies[i].setAttribute('value', input.value);
  });
  window.querySelector('.measure').textContent = '';
  const focused = document.activeElement?.closest('[data-name]')?.dataset.name;
  const first = focused && window.querySelector(`[data-name="${CSS.escape(focused)}"]`);
  (first?.matches('input') ? first : first?.querySelector('input'))?.setAttribute('autofocus', '');
  for (const element of [window, bar]) {
    element.classList.add('first-paint');
    unstyle(element, true);
  }
  const palette = document.documentElement.getAttribute('style') ?? '';
  return { window: window.outerHTML, bar: bar.outerHTML, css: `:root{${palette}}${rules.join('')}` };
}

// The page of url opened, its host (#calculator or #schedule) ready, and
// copied by copy.
async function copyOf(page, url, host = 'calculator', copy = copyWindow) {
  await page.goto(url);
  await page.waitForSelector(`#${host}[data-state="ready"], #${host}[data-state="failed"]`);
  if ((await page.evaluate((id) => document.getElementById(id).dataset.state, host)) !== 'ready')
    throw new Error(`${url} did not open`);
  return page.evaluate(copy);
}

// In the schedule's page: the schedule as HTML, what its boxes hold as
// their own; its commands not yet ready (aria-disabled, till its script
// has come: a command cannot wait for it, what is typed in the boxes can).
function copySchedule() {
  const shown = document.getElementById('schedule');
  const schedule = shown.cloneNode(true);
  for (const button of schedule.querySelectorAll('.schedule-tools button:not(:disabled)'))
    button.setAttribute('aria-disabled', 'true');
  const copies = schedule.querySelectorAll('input');
  shown.querySelectorAll('input').forEach((input, i) => {
    if (input.type !== 'file') copies[i].setAttribute('value', input.value);
  });
  return schedule.innerHTML;
}

function writeSchedule(path, schedule) {
  const page = readFileSync(path, 'utf8');
  const opened = /(<main id="schedule"[^>]*>)[^]*?(<\/main>)/;
  if (!opened.test(page)) throw new Error(`${path} has no schedule to fill`);
  writeFileSync(path, page.replace(opened, (_, start, end) => `${start}${schedule}${end}`));
}

const digest = (text) => `'sha256-${createHash('sha256').update(text).digest('base64')}'`;

function writeInto(path, { window, bar, css }) {
  let page = readFileSync(path, 'utf8');
  const empty = '<div id="calculator"></div>';
  if (!page.includes(empty)) throw new Error(`${path} has no empty window to fill`);
  if (css.includes('</style')) throw new Error(`${path}: the copy's stylesheet would end its element early`);
  page = page.replace(empty, () => `<div id="calculator">${window}</div>${bar}`);
  page = page.replace(/(<style>[^]*?<\/style>)/, (style) => `${style}\n<style>${css}</style>`);
  page = page.replace(/style-src 'self'/, () => `style-src 'self' ${digest(css)}`);
  writeFileSync(path, page);
}

async function main([siteDir, ...programs]) {
  if (!siteDir || programs.length === 0) {
    process.stderr.write('usage: first_paint SITE_DIR PROGRAM...\n');
    return 2;
  }
  siteDir = resolve(siteDir);
  const server = await serveSite(siteDir);
  const browser = await launchChromium();
  try {
    const context = await layoutContext(browser, 'window');
    const page = await context.newPage();
    for (const program of programs) {
      if (program === 'room_schedule') {
        const schedule = await copyOf(page, `${server.origin}/${program}.html?sep=,`, 'schedule', copySchedule);
        writeSchedule(join(siteDir, `${program}.html`), schedule);
        continue;
      }
      const comma = await copyOf(page, `${server.origin}/${program}.html?sep=,`);
      const point = await copyOf(page, `${server.origin}/${program}.html?sep=.`);
      if (comma.window !== point.window || comma.css !== point.css)
        process.stderr.write(`first_paint: ${program} opens otherwise with a decimal point\n`);
      writeInto(join(siteDir, `${program}.html`), comma);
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
    process.stderr.write(`first_paint: ${error.stack ?? error}\n`);
    process.exit(3);
  },
);
