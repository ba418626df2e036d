// The room schedule's lines of the calc_script contract in the real
// schedule page (room_schedule.html), for a scenario that has any: the
// window of each "open" is a calculator's window in the page's dialog, and
// every schedule command goes through the page's own controls, each
// click a tap in the touch layout.
//
// - open: the first navigates to the schedule page (its storage emptied
//   first, so that a scenario starts with no rooms); each one chooses the
//   program with «Добавить помещение…». Again only after add, load or
//   import, with the same separator.
// - add: «В ведомость» in the dialog, the room typed in the room dialog and
//   taken with its «В ведомость». The dialog stays open with the window as
//   it stands: an edit left open in it stays open.
// - regime: the inlet and outlet boxes typed, each edit ended by Tab.
// - rows, totals: what the table and the totals show (a row's RESULT is its
//   device cell's tooltip, the device's whole result line); matrix: what
//   «Режимы…» shows, a cell's RESULT its tooltip.
// - save, export: «Сохранить» and «Выгрузить ведомость в CSV…», the
//   download kept as FILE; load, import: «Открыть…» and «Загрузить
//   помещения из CSV…», FILE given to the file chooser (the question about
//   unsaved changes answered «Не сохранять»); an import's rooms take the
//   window left in the dialog («Продолжить с последним прибором»). A file
//   that is not there cannot be chosen: the driver says so in calc_script's
//   words.
// - Any command on the window's controls (and var, sheet, regimes) takes
//   the window up again where it was left when a schedule command closed
//   the dialog.
// What the page tells in a box about a file is printed "error: TEXT", a
// CSV file's line "error: line N: TEXT", and the box closed.
import { existsSync } from 'node:fs';
import { resolve } from 'node:path';
import { Refused } from './refused.mjs';

const words = new Set(['add', 'regime', 'rows', 'totals', 'matrix', 'save', 'load', 'import', 'export']);

// A scenario of the room schedule: one of its lines is a schedule command.
export function usesSchedule(lines) {
  return lines.some((line) => words.has(line.replace(/\r$/, '').split(' ')[0]));
}

const escaped = (text) => text.replaceAll('\n', '\\n');
const boxes = (messages) => messages.map(({ code, text }) => ` [${code} ${escaped(text)}]`).join('');

// The rest of the line after the command word.
const fileOf = (c) => (c.text === '' ? c.name : `${c.name} ${c.text}`);

export class ScheduleCommands {
  constructor(runner) {
    this.runner = runner;
    this.page = runner.page;
    this.separator = null;
    this.collected = false; // a row was taken: open may come again
  }

  takes(word) {
    return words.has(word);
  }

  async command(c) {
    if (c.word === 'add') return this.add(c);
    if (c.word === 'regime') return this.regime(c);
    if (c.word === 'rows' || c.word === 'totals' || c.word === 'matrix') {
      if (c.name !== '') throw new Refused(`${c.word} takes no name`);
      if (c.word === 'rows') return this.rows();
      return c.word === 'totals' ? this.totals() : this.matrix();
    }
    if (c.name === '') throw new Refused(`${c.word} takes FILE`);
    const file = fileOf(c);
    if (c.word === 'save') return this.download('save', file);
    if (c.word === 'export') return this.download('export', file);
    return c.word === 'load' ? this.load(file) : this.importRooms(file);
  }

  // --- The window ------------------------------------------------------

  async open(c) {
    const runner = this.runner;
    if (runner.opened && !this.collected) throw new Refused('only one open per scenario');
    if (!/^[a-z0-9_]+$/.test(c.name)) throw new Refused(`no program ${c.name}`);
    if (c.text !== ',' && c.text !== '.') throw new Refused('the decimal separator must be , or .');
    if (this.separator !== null && c.text !== this.separator)
      throw new Refused('every open takes the same decimal separator');
    if (this.separator === null) await this.startPage(c.text);
    await this.closeWindow();
    await this.choose(() => this.click('.schedule-tools [data-action="add"]'), `[data-program="${c.name}"]`);
    this.separator = c.text;
    runner.opened = true;
    runner.inField = null;
  }

  async startPage(separator) {
    const { origin } = this.runner.site;
    // The site's storage emptied where no schedule page keeps its project.
    await this.page.goto(`${origin}/`);
    await this.page.evaluate(() => localStorage.clear());
    await this.page.goto(`${origin}/room_schedule.html?sep=${encodeURIComponent(separator)}`);
    await this.page.waitForSelector('#schedule[data-state="ready"], #schedule[data-state="failed"]');
    if ((await this.page.getAttribute('#schedule', 'data-state')) !== 'ready')
      throw new Error('the schedule page failed');
    const layout = await this.page.evaluate(() => document.documentElement.dataset.layout);
    if (layout !== (this.runner.touch ? 'touch' : 'window')) throw new Error(`the page took the ${layout} layout`);
  }

  // Opens the program choice by opener and takes the choice's button,
  // then waits for the dialog's window.
  async choose(opener, button) {
    await opener();
    const choice = this.page.locator('dialog.program-choice[open]');
    await choice.waitFor();
    if ((await choice.locator(button).count()) === 0) {
      await this.click('dialog.program-choice[open] [data-cancel]');
      throw new Refused(button.startsWith('[data-program') ? `no program ${/"(.*)"/.exec(button)[1]}` : 'no window');
    }
    await this.click(`dialog.program-choice[open] ${button}`);
    await this.windowShown();
  }

  async windowShown() {
    await this.page.waitForFunction(() => {
      const state = document.getElementById('calculator').dataset.state;
      return document.querySelector('.device-layer:not([hidden])') && (state === 'ready' || state === 'message');
    });
    await this.runner.answerMessages();
  }

  windowOpen() {
    return this.page.evaluate(() => document.querySelector('.device-layer:not([hidden])') !== null);
  }

  // The window again where a schedule command put it aside.
  async backToWindow() {
    if (await this.windowOpen()) return;
    await this.choose(() => this.click('.schedule-tools [data-action="add"]'), '[data-resume]:not([hidden])');
  }

  // The window put aside as it stands, for the schedule's own controls.
  async closeWindow() {
    if (!(await this.windowOpen())) return;
    await this.click('.device .device-buttons [data-action="close"]');
    await this.page.waitForFunction(() => !document.querySelector('.device-layer:not([hidden])'));
  }

  async click(query) {
    await this.runner.press(query);
  }

  // --- Rows ------------------------------------------------------------

  // add LOSS AIR ROOM: the room's name is the rest of the line.
  async add(c) {
    const blank = c.text.indexOf(' ');
    if (c.name === '' || c.text === '' || blank === 0) throw new Refused('add takes LOSS AIR ROOM');
    const air = blank < 0 ? c.text : c.text.slice(0, blank);
    const name = blank < 0 ? '' : c.text.slice(blank + 1);
    await this.backToWindow();
    const before = await this.rowCount();
    await this.click('.device .device-buttons [data-action="put"]');
    const asked = this.page.locator('dialog.room-dialog[open]');
    await this.page.waitForSelector('dialog.room-dialog[open], dialog.schedule-error[open]');
    if ((await asked.count()) === 0) throw new Error(`the window was not taken: ${await this.boxText()}`);
    for (const [field, text] of [
      ['name', name],
      ['loss', c.name],
      ['air', air],
    ])
      await this.typeInto(asked.locator(`input[name="${field}"]`), text);
    await this.click('dialog.room-dialog[open] button[value="put"]');
    await this.page.waitForFunction((n) => document.querySelectorAll('table.rooms tbody tr').length > n, before);
    this.collected = true;
  }

  async rowCount() {
    return this.page.locator('table.rooms tbody tr').count();
  }

  // The whole text of a box replaced by one edit, as "edit" types it.
  async typeInto(field, text) {
    await field.focus();
    await this.page.keyboard.press('Control+A');
    if (text !== '') await this.page.keyboard.insertText(text);
    else if ((await field.inputValue()) !== '') await this.page.keyboard.press('Delete');
  }

  async regime(c) {
    if (c.name === '' || c.text === '') throw new Refused('regime takes INLET OUTLET');
    await this.closeWindow();
    for (const [box, text] of [
      ['#inlet', c.name],
      ['#outlet', c.text],
    ]) {
      await this.typeInto(this.page.locator(box), text);
      await this.page.keyboard.press('Tab');
    }
    await this.ready();
  }

  // Every line computed and drawn.
  ready() {
    return this.page.waitForSelector('#schedule[data-state="ready"]');
  }

  async rows() {
    await this.ready();
    const rows = await this.page.evaluate(() =>
      [...document.querySelectorAll('table.rooms tbody tr')].map((tr) => {
        const cell = (key) => tr.querySelector(`td[data-column="${key}"]`);
        const value = (key) => cell(key).querySelector('.cell-value').textContent;
        return {
          texts: [value('room'), value('air'), value('loss'), cell('device').title, value('flow'), value('margin')],
          messages: [...cell('messages').querySelectorAll('.row-message')].map((m) => ({
            code: m.dataset.code,
            text: m.textContent,
          })),
        };
      }),
    );
    rows.forEach((row, i) =>
      this.runner.out(`row ${i + 1}: ${row.texts.map(escaped).join(' | ')}${boxes(row.messages)}`),
    );
  }

  // The sums as the totals show them, in their order, then each device of
  // the list of devices ("D — K шт.").
  async totals() {
    await this.ready();
    const shown = await this.page.evaluate(() => ({
      values: [...document.querySelectorAll('.totals .total-value')].map((v) => v.textContent),
      devices: [...document.querySelectorAll('.totals .device-line')].map((d) => d.textContent),
    }));
    const [loss, output, flow, short] = shown.values;
    this.runner.out(`total loss: ${loss}`);
    this.runner.out(`total output: ${output}`);
    this.runner.out(`total flow: ${flow}`);
    this.runner.out(`rooms short: ${short}`);
    for (const line of shown.devices) {
      const [, device, count] = /^(.*) — (\d+) шт\.$/s.exec(line) ?? [null, line, '?'];
      this.runner.out(`device: ${escaped(device)} x ${count}`);
    }
  }

  async matrix() {
    await this.closeWindow();
    await this.ready();
    await this.click('.schedule-tools [data-action="regimes"]');
    const dialog = this.page.locator('dialog.matrix[open][data-state="ready"]');
    await dialog.waitFor();
    const shown = await dialog.evaluate((element) => ({
      regimes: [...element.querySelectorAll('thead th')].slice(2).map((th) => th.textContent.replace(/ °С$/, '')),
      rows: [...element.querySelectorAll('tbody tr')].map((tr) =>
        [...tr.querySelectorAll('td')].slice(1).map((td) => ({
          result: td.title,
          flow: td.querySelector('.matrix-flow')?.textContent ?? '-',
          margin: td.querySelector('.matrix-margin')?.textContent ?? '-',
          messages: [...td.querySelectorAll('.row-message')].map((m) => ({
            code: m.dataset.code,
            text: m.textContent,
          })),
        })),
      ),
    }));
    shown.rows.forEach((cells, i) =>
      cells.forEach((cell, r) =>
        this.runner.out(
          `matrix ${i + 1} ${shown.regimes[r]}: ${escaped(cell.result)} | ${cell.flow} | ${cell.margin}` +
            boxes(cell.messages),
        ),
      ),
    );
    await this.click('dialog.matrix[open] [data-action="close"]');
  }

  // --- Files -----------------------------------------------------------

  // The page's download of save or export, kept as the file.
  async download(action, file) {
    await this.closeWindow();
    const [download] = await Promise.all([
      this.page.waitForEvent('download'),
      this.click(`.schedule-tools [data-action="${action}"]`),
    ]);
    await download.saveAs(resolve(file));
  }

  filesDone() {
    return this.page.evaluate(() => Number(document.getElementById('schedule').dataset.files ?? 0));
  }

  // The file given to the chooser the toolbar's button opens; a question
  // about unsaved changes before it is answered «Не сохранять». The
  // page's answer to the file is then on it.
  async chooseFile(action, file) {
    await this.closeWindow();
    const before = await this.filesDone();
    const chooser = this.page.waitForEvent('filechooser');
    const question = this.page
      .waitForSelector('dialog.schedule-question[open]')
      .then(() => 'question')
      .catch(() => null);
    await this.click(`.schedule-tools [data-action="${action}"]`);
    if ((await Promise.race([chooser.then(() => 'chooser'), question])) === 'question')
      await this.click('dialog.schedule-question[open] [data-value="drop"]');
    await (await chooser).setFiles(resolve(file));
    await this.page.waitForFunction((n) => Number(document.getElementById('schedule').dataset.files ?? 0) > n, before);
    return this.page.getAttribute('#schedule', 'data-outcome');
  }

  // Prints what the open box of the page tells, a line each, and closes it.
  async printBox() {
    const box = this.page.locator('dialog.schedule-error[open]');
    if ((await box.count()) === 0) return;
    const details = await box.locator('.box-detail').evaluateAll((items) =>
      items.map((p) =>
        p.dataset.line ? `line ${p.dataset.line}: ${p.querySelector('.detail-text').textContent}` : p.textContent,
      ),
    );
    for (const detail of details) this.runner.out(`error: ${escaped(detail)}`);
    await this.click('dialog.schedule-error[open] .message-buttons button');
  }

  async boxText() {
    return this.page.locator('dialog.schedule-error[open] .message-text').textContent();
  }

  async load(file) {
    if (!existsSync(resolve(file))) {
      this.runner.out(`error: Не удалось открыть файл ${escaped(file)}.`);
      return;
    }
    const outcome = await this.chooseFile('open', file);
    await this.printBox();
    if (outcome === 'done') this.collected = true;
    await this.ready();
  }

  async importRooms(file) {
    if (!existsSync(resolve(file))) {
      this.runner.out(`error: не удалось прочитать файл ${escaped(file)}`);
      return;
    }
    if ((await this.chooseFile('import', file)) !== 'done') {
      await this.printBox();
      return;
    }
    const before = await this.rowCount();
    await this.choose(async () => {}, '[data-resume]:not([hidden])');
    await this.click('.device .device-buttons [data-action="put"]');
    await this.page.waitForFunction(
      (n) =>
        !document.querySelector('.device-layer:not([hidden])') &&
        document.querySelectorAll('table.rooms tbody tr').length >= n,
      before,
    );
    await this.ready();
    this.collected = true;
  }
}
