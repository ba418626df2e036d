// Runs a scenario of the calc_script contract in the real page: "edit"
// focuses the box or list field, selects all and types the text as one
// edit, staying in the field; "leave" presses Tab in it; "type" is the two;
// "pick" opens the drop-down with its arrow and clicks the entry; "click"
// clicks the element; "text", "shown", "list" and "ticked" read what the
// page shows, "var" asks the module. A pick, click or edit of another
// control first leaves a field that an edit left the person in, as the
// person's Tab there would (so that the boxes its end raises are answered
// first). "sheet" and "regimes" keep the person in the field: they use
// Ctrl+C and F2 there. A message box prints its "message" line and is
// closed by clicking its OK. A scenario with the room schedule's commands
// runs in the schedule page instead (schedule_runner.mjs).
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { Refused } from './refused.mjs';
import { ScheduleCommands, usesSchedule } from './schedule_runner.mjs';

// Line feeds inside printed texts are written as the two characters \n.
const escaped = (text) => text.replaceAll('\n', '\\n');

function split(line) {
  const first = line.indexOf(' ');
  if (first < 0) return { word: line, name: '', text: '' };
  const rest = line.slice(first + 1);
  const second = rest.indexOf(' ');
  if (second < 0) return { word: line.slice(0, first), name: rest, text: '' };
  return { word: line.slice(0, first), name: rest.slice(0, second), text: rest.slice(second + 1) };
}

const skipped = (line) => /^[ \t]*(#|$)/.test(line);

// A point of the element that a click reaches (the element, or what is
// inside it, is topmost there): its middle when nothing covers it, else the
// first such point of a grid over it; null when all of it is covered.
function visiblePoint(query) {
  const element = document.querySelector(query);
  const box = element.getBoundingClientRect();
  const steps = [0.5, 0.25, 0.75, 0.1, 0.9];
  for (const fy of steps)
    for (const fx of steps) {
      const x = box.left + box.width * fx;
      const y = box.top + box.height * fy;
      const hit = document.elementFromPoint(x, y);
      if (hit && element.contains(hit)) return { x, y };
    }
  return null;
}

const selector = (name) => `[data-name="${name.replaceAll('\\', '\\\\').replaceAll('"', '\\"')}"]`;

// What the page shows of a control, read in one go; null for none.
function readControl(query) {
  const element = document.querySelector(query);
  if (!element) return null;
  const kind = element.dataset.kind ?? (element.classList.contains('window') ? 'window' : 'line');
  const field = element.matches('input') ? element : element.querySelector('input');
  const caption = element.querySelector('.frame-caption, .checkbox span, .window-title');
  let text = element.textContent;
  if (kind === 'textbox' || kind === 'combobox') text = field.value;
  else if (caption) text = caption.textContent;
  const list = document.querySelector(`[data-list-of="${element.dataset.name}"]`);
  const options = list ? [...list.children] : [];
  return {
    kind,
    text,
    shown: !element.hasAttribute('hidden'),
    seen: element instanceof SVGElement || element.checkVisibility(),
    ticked: kind === 'checkbox' ? field.checked : false,
    entries: options.map((option) => option.textContent),
    index: options.findIndex((option) => option.getAttribute('aria-selected') === 'true'),
  };
}

export class ScenarioRunner {
  // page: a Playwright page; site: { origin, dir }; out(line) prints.
  constructor(page, site, out) {
    this.page = page;
    this.site = site;
    this.out = out;
    this.opened = false;
    this.inField = null; // the field an edit left the person in
  }

  // 0 when every line ran; 2 with the reason when one could not.
  async run(text) {
    const lines = text.split('\n');
    this.schedule = usesSchedule(lines) ? new ScheduleCommands(this) : null;
    for (let number = 1; number <= lines.length; ++number) {
      const line = lines[number - 1].replace(/\r$/, '');
      if (skipped(line)) continue;
      try {
        await this.command(split(line));
      } catch (error) {
        if (!(error instanceof Refused)) throw error;
        return { status: 2, reason: `line ${number}: ${error.message}` };
      }
    }
    return { status: 0 };
  }

  async command(c) {
    if (c.word === 'open') return this.schedule ? this.schedule.open(c) : this.open(c);
    if (!this.opened) throw new Refused('the first command must be open');
    if (this.schedule?.takes(c.word)) return this.schedule.command(c);
    await this.schedule?.backToWindow();
    if (c.word === 'var') return this.variable(c.name);
    if (c.word === 'sheet' || c.word === 'regimes') {
      if (c.name !== '') throw new Refused(`${c.word} takes no name`);
      return c.word === 'sheet' ? this.sheet() : this.regimes();
    }
    const control = await this.read(c.name);
    if (!control) throw new Refused(`no control ${c.name}`);
    return this.act(c, control);
  }

  async open(c) {
    if (this.opened) throw new Refused('only one open per scenario');
    if (!/^[a-z0-9_]+$/.test(c.name) || !existsSync(join(this.site.dir, `${c.name}.html`)))
      throw new Refused(`no program ${c.name}`);
    if (c.text !== ',' && c.text !== '.') throw new Refused('the decimal separator must be , or .');
    await this.page.goto(`${this.site.origin}/${c.name}.html?sep=${encodeURIComponent(c.text)}`);
    if ((await this.page.getAttribute('html', 'data-program')) !== c.name) throw new Refused(`no program ${c.name}`);
    await this.page.waitForSelector('#calculator[data-state="ready"], #calculator[data-state="failed"]');
    if ((await this.state()).state !== 'ready') throw new Refused(`${c.name} cannot be opened here`);
    this.opened = true;
  }

  async read(name) {
    return this.page.evaluate(readControl, selector(name));
  }

  async variable(name) {
    const value = await this.page.evaluate((n) => globalThis.calculatorVariable(n), name);
    if (value === null) throw new Refused(`no variable ${name}`);
    this.out(`${name} = ${escaped(value)}`);
  }

  // The sheet as "Копировать расчёт" (or Ctrl+C in the field the person
  // is in) puts it on the clipboard, a line each.
  async sheet() {
    const copies = () => this.page.evaluate(() => Number(document.querySelector('.sheet-actions').dataset.copies ?? 0));
    const before = await copies();
    if (await this.backInField()) await this.page.keyboard.press('Control+C');
    else await this.page.locator('.sheet-actions [data-action="copy"]').click();
    await this.page.waitForFunction(
      (n) => Number(document.querySelector('.sheet-actions').dataset.copies ?? 0) > n,
      before,
    );
    const text = await this.page.evaluate(() => navigator.clipboard.readText());
    for (const line of text.replace(/\n$/, '').split('\n')) this.out(`sheet: ${escaped(line)}`);
  }

  // The regimes table "Другие режимы…" shows, a line a regime, each box its
  // press showed with its code; the table is closed again.
  async regimes() {
    if (await this.backInField()) await this.page.keyboard.press('F2');
    else await this.page.locator('.sheet-actions [data-action="regimes"]').click();
    const dialog = this.page.locator('dialog.regimes[open]');
    if ((await dialog.count()) === 0) throw new Refused('the regimes table did not open');
    const table = await dialog.evaluate((element) => ({
      air: element.querySelector('.regimes-air').textContent.replace(/^.*: /, ''),
      rows: [...element.querySelectorAll('tbody tr')].map((tr) => ({
        inlet: tr.cells[0].textContent,
        outlet: tr.cells[1].textContent,
        result: tr.querySelector('.regime-result').textContent,
        messages: [...tr.querySelectorAll('.regime-message')].map((m) => `[${m.dataset.code} ${m.textContent}]`),
      })),
    }));
    for (const row of table.rows)
      this.out(
        `regime ${row.inlet}/${row.outlet}/${escaped(table.air)}: ${escaped(row.result)}` +
          row.messages.map((m) => ` ${escaped(m)}`).join(''),
      );
    await dialog.locator('[data-action="close"]').click();
  }

  async act(c, control) {
    const { kind } = control;
    const name = c.name;
    switch (c.word) {
      case 'type':
      case 'edit':
        if (kind !== 'textbox' && kind !== 'combobox') throw new Refused(`${name} is not a text box or list`);
        if (!control.seen) throw new Refused(`${name} is hidden`);
        await this.leaveOther(name);
        await this.edit(name, c.text);
        await this.answerMessages();
        if (c.word === 'type') await this.leave(name);
        return undefined;
      case 'leave':
        if (kind !== 'textbox' && kind !== 'combobox') throw new Refused(`${name} is not a text box or list`);
        return this.leave(name);
      case 'pick':
        if (kind !== 'combobox') throw new Refused(`${name} is not a list`);
        if (!control.seen) throw new Refused(`${name} is hidden`);
        // The list's own field stays where it is: the pick ends its edit.
        await this.leaveOther(name);
        await this.pick(name, await this.read(name), c.text);
        this.inField = null;
        return this.answerMessages();
      case 'click':
        if (kind !== 'button' && kind !== 'checkbox') throw new Refused(`${name} is not a button or check box`);
        if (!control.seen) throw new Refused(`${name} is hidden`);
        await this.leaveOther(name);
        await this.press(selector(name));
        return this.answerMessages();
      case 'text':
        if (kind === 'line' || kind === 'picture') throw new Refused(`${name} has no text`);
        return this.out(`${name}: ${escaped(control.text)}`);
      case 'shown':
        return this.out(`${name}: ${control.shown ? 'shown' : 'hidden'}`);
      case 'list':
        if (kind !== 'combobox') throw new Refused(`${name} is not a list`);
        return this.out(
          `${name}: [${control.index}]${control.entries.map((e, i) => (i === 0 ? ' ' : ' | ') + escaped(e)).join('')}`,
        );
      case 'ticked':
        if (kind !== 'checkbox') throw new Refused(`${name} is not a check box`);
        return this.out(`${name}: ${control.ticked ? 'ticked' : 'unticked'}`);
      default:
        throw new Refused(`unknown command ${c.word}`);
    }
  }

  // A click with the mouse where the element can be seen; one that another
  // control covers whole is reached with Tab and pressed with the space bar.
  async press(query) {
    const point = await this.page.evaluate(visiblePoint, query);
    if (point) {
      await this.page.mouse.click(point.x, point.y);
    } else {
      await this.page.locator(query).focus();
      await this.page.keyboard.press('Space');
    }
  }

  field(name) {
    return this.page.locator(`${selector(name)}.textbox, ${selector(name)} .combo-field`);
  }

  // One edit of the whole text: the field focused, all of it selected and
  // replaced at once (an empty text deletes the selection); the person
  // stays in the field.
  async edit(name, text) {
    const field = this.field(name);
    await field.focus();
    this.inField = name;
    await this.page.keyboard.press('Control+A');
    if (text !== '') await this.page.keyboard.insertText(text);
    else if ((await field.inputValue()) !== '') await this.page.keyboard.press('Delete');
  }

  // The person back in the field an edit left them in, if any (a message
  // box the edit raised took the focus, and gives it back as it closes).
  async backInField() {
    if (this.inField === null) return false;
    const field = this.field(this.inField);
    if (!(await field.evaluate((input) => input === document.activeElement))) await field.focus();
    return true;
  }

  // The end of the edit: Tab in the field the person is in. Out of it
  // there is no edit of it to end.
  async leave(name) {
    if (this.inField !== name) return;
    await this.backInField();
    this.inField = null;
    await this.page.keyboard.press('Tab');
    await this.answerMessages();
  }

  // Before the person turns to another control: out of the field they are
  // in.
  async leaveOther(name) {
    if (this.inField !== null && this.inField !== name) await this.leave(this.inField);
  }

  async pick(name, control, entry) {
    const index = control.entries.indexOf(entry);
    if (index < 0) throw new Refused(`${name} has no entry ${entry}`);
    await this.press(`${selector(name)} .combo-arrow`);
    await this.page.locator(`[data-list-of="${name}"] [role="option"]`).nth(index).click();
  }

  async state() {
    return this.page.evaluate(() => {
      const dialog = document.querySelector('dialog.message[open]:has(.message-ok)');
      return {
        state: document.getElementById('calculator').dataset.state,
        message: dialog && {
          code: dialog.dataset.code,
          title: dialog.querySelector('.message-title').textContent,
          text: dialog.querySelector('.message-text').textContent,
        },
      };
    });
  }

  // Prints and closes every box the event raised, then waits for the
  // window to be drawn anew.
  async answerMessages() {
    for (;;) {
      const { state, message } = await this.state();
      if (message) {
        this.out(`message ${message.code} "${escaped(message.title)}" ${escaped(message.text)}`);
        await this.page.locator('dialog.message[open] .message-ok').click();
      } else if (state === 'ready') {
        return;
      } else if (state === 'failed') {
        throw new Error('the page failed');
      } else {
        await this.page.waitForFunction(
          () =>
            document.getElementById('calculator').dataset.state !== 'busy' ||
            document.querySelector('dialog.message[open]:has(.message-ok)'),
          null,
          { polling: 'raf' },
        );
      }
    }
  }
}
