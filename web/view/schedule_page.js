// The room schedule's page: the object's name and the design regime, the
// table of rooms, the totals and the list of devices, and the commands on
// them, over the schedule module (the library's schedule; nothing is
// computed here). A room's device is described in the real window of one of
// the calculators, in a dialog over the schedule, and goes into the
// schedule with «В ведомость». Lines are computed a slice at a time between
// frames, so that the page answers whatever the number of rooms; the page's
// data-state is "busy" until they are all drawn, then "ready". The open
// project is kept in the browser's storage as it changes.
import * as decimalSigns from 'calc-decimal-signs';
import { DeviceDialog } from './device_dialog.js';
import { takeEarlyEvents } from './first_paint.js';
import { switchLayouts } from './layout_switch.js';
import { MatrixDialog } from './matrix_dialog.js';
import { MessageBoxes } from './message_boxes.js';
import { keepOffline } from './offline.js';
import { PageStatus, stalledAfter } from './page_status.js';
import { ProgramChoice } from './program_choice.js';
import { RoomDialog } from './room_dialog.js';
import { RoomsTable } from './rooms_table.js';
import { ScheduleBoxes } from './schedule_boxes.js';
import { KeptProject, chooseFile, download, fileName, quoted } from './schedule_files.js';
import { loadSchedule } from './schedule_module.js';
import { SchedulePrint } from './schedule_output.js';
import { decimalSeparator, signTable } from './separator.js';
import { copyRefused } from './sheet_actions.js';
import { keepSeparator } from './site_links.js';

const root = document.getElementById('schedule');
const slice = 12; // ms of the module's work between two frames
// One byte over the library's limit is enough for it to refuse a file.
const projectLimit = 64 * 1024 * 1024;
const roomsLimit = 16 * 1024 * 1024;
const keptAfter = 300; // ms after a change the project is kept

// What the page says while the module loads or when it failed, in the
// schedule's words.
class ScheduleStatus extends PageStatus {
  constructor(host) {
    super(host);
    this.text.textContent = 'Загрузка ведомости…';
    clearTimeout(this.timer);
    this.timer = setTimeout(() => {
      this.ask('Ведомость загружается слишком долго: проверьте соединение с сетью и обновите страницу.');
    }, stalledAfter);
  }

  failed(error, started) {
    super.failed(error, started);
    this.text.textContent = started
      ? 'В ведомости произошла ошибка, и она остановлена. Обновите страницу: открытая ведомость сохранена в браузере.'
      : 'Ведомость не запустилась. Обновите страницу.';
  }
}

const encoder = new TextEncoder();

async function readBytes(file, limit) {
  return new Uint8Array(await file.slice(0, limit + 1).arrayBuffer());
}

const inField = () => document.activeElement instanceof HTMLInputElement;

class SchedulePage {
  constructor({ calculators, schedule }, separator) {
    this.calculators = calculators;
    this.schedule = schedule;
    this.separator = separator;
    this.view = null;
    this.changedSinceFile = false;
    this.waiting = []; // told when every line is ready
    this.rowOpen = -1; // the row the dialog's window came from
    this.rowRoom = null;
    this.importing = null; // the rooms of a CSV file waiting for their device
    this.storedElsewhereText = null;
    this.boxes = new MessageBoxes(document.body);
    this.errors = new ScheduleBoxes();
    this.rooms = new RoomDialog();
    this.choice = new ProgramChoice(schedule.programs());
    this.matrix = new MatrixDialog(schedule, (copied) => this.sayCopied(copied, 'Таблица скопирована'));
    this.printing = new SchedulePrint();
    // Before the dialog's window takes the print for its calculation sheet:
    // the schedule's where the dialog is closed.
    addEventListener('beforeprint', (event) => this.beforePrint(event));
    this.device = new DeviceDialog(calculators, this.boxes, {
      put: (mode) => this.put(mode),
      closed: () => this.deviceClosed(),
    });
    this.table = new RoomsTable(root.querySelector('table.rooms'), {
      open: (index) => this.openRow(index),
      chosen: () => this.enable(),
    });
    this.kept = new KeptProject((text) => this.storedElsewhere(text));
    this.object = document.getElementById('object');
    this.inlet = document.getElementById('inlet');
    this.outlet = document.getElementById('outlet');
    this.totals = root.querySelector('.totals-lines');
    this.status = root.querySelector('.schedule-status');
    this.projectInput = document.getElementById('project-file');
    this.roomsInput = document.getElementById('rooms-file');
  }

  // What the person typed in the boxes before this script came (the page
  // comes with the schedule as it opens, first_paint.mjs) is handed to the
  // module once it has opened, over the project kept in the browser; the
  // commands, shown not yet ready till then, are made ready.
  async start() {
    const typed = this.typedBefore();
    this.show(this.schedule.start(this.separator));
    this.showTyped(typed);
    for (const button of root.querySelectorAll('.schedule-tools [aria-disabled]'))
      button.removeAttribute('aria-disabled');
    this.listen();
    const text = this.kept.text();
    if (text !== null) await this.openKept(text, this.kept.saved());
    await this.takeTyped(typed);
  }

  // Each box's text where the person changed it, else null. The page's
  // head keeps the person's events for the calculators' pages; here the
  // boxes tell all, and its keeping ends.
  typedBefore() {
    takeEarlyEvents();
    const typed = (input) => (input.value !== input.defaultValue ? input.value : null);
    return { object: typed(this.object), inlet: typed(this.inlet), outlet: typed(this.outlet) };
  }

  // The typed texts stay in their boxes as the schedule opens.
  showTyped({ object, inlet, outlet }) {
    const boxes = [
      [this.object, object],
      [this.inlet, inlet],
      [this.outlet, outlet],
    ];
    for (const [input, text] of boxes) if (text !== null) input.value = text;
  }

  // The module's answers draw them again (but in the box the person is
  // in, which keeps what they type).
  async takeTyped({ object, inlet, outlet }) {
    // Both regime texts before the object's answer draws the boxes anew.
    const regime = [inlet ?? this.inlet.value, outlet ?? this.outlet.value];
    if (object !== null) await this.changed(this.schedule.setObject(object));
    if (inlet !== null || outlet !== null) await this.changed(this.schedule.setRegime(...regime));
  }

  // --- What the page shows -------------------------------------------

  show(view) {
    if (view.error) throw new Error(view.error);
    this.view = view;
    this.showText(this.object, view.object);
    this.showText(this.inlet, view.inlet);
    this.showText(this.outlet, view.outlet);
    this.table.draw(view);
    this.showTotals(view.totals);
    this.enable();
    root.dataset.state = view.ready ? 'ready' : 'busy';
    if (view.ready) {
      for (const told of this.waiting.splice(0)) told();
    } else if (!this.computing) {
      this.computing = true;
      setTimeout(() => {
        this.computing = false;
        this.show(this.schedule.view(slice));
      }, 0);
    }
  }

  // A box the person is typing in keeps their text.
  showText(input, text) {
    if (input.value !== text && document.activeElement !== input) input.value = text;
  }

  linesReady() {
    return this.view.ready ? Promise.resolve() : new Promise((told) => this.waiting.push(told));
  }

  // Every line now, where the page must have them at once (a copy or a
  // print the browser asks for).
  allLinesNow() {
    while (!this.view.ready) this.show(this.schedule.view(1000));
  }

  // "Label: value" lines, then the list of devices under its heading.
  showTotals(lines) {
    if (!lines) {
      this.totals.replaceChildren();
      return;
    }
    const devicesAt = lines.indexOf('Спецификация:');
    const sums = devicesAt < 0 ? lines : lines.slice(0, devicesAt);
    const parts = sums.map((line) => {
      const p = document.createElement('p');
      p.className = 'total';
      const at = line.lastIndexOf(': ');
      const label = document.createElement('span');
      label.className = 'total-label';
      label.textContent = line.slice(0, at + 1);
      const value = document.createElement('span');
      value.className = 'total-value';
      value.textContent = line.slice(at + 2);
      p.append(label, ' ', value);
      return p;
    });
    if (devicesAt >= 0) {
      const heading = document.createElement('h3');
      heading.textContent = lines[devicesAt];
      const list = document.createElement('ul');
      list.className = 'device-list';
      list.append(
        ...lines.slice(devicesAt + 1).map((line) => {
          const li = document.createElement('li');
          li.className = 'device-line';
          li.textContent = line;
          return li;
        }),
      );
      parts.push(heading, list);
    }
    this.totals.replaceChildren(...parts);
  }

  enable() {
    const index = this.table.index;
    const count = this.view?.rows.length ?? 0;
    const disabled = {
      'open-row': index < 0,
      duplicate: index < 0,
      up: index <= 0,
      down: index < 0 || index >= count - 1,
      remove: index < 0,
      undo: !this.view?.can_undo,
    };
    for (const [action, off] of Object.entries(disabled))
      root.querySelector(`[data-action="${action}"]`).disabled = off;
  }

  // A file command's outcome is on the page (drawn, or told in a box):
  // the count of those done and whether the last one did what it was
  // asked (data-files, data-outcome), for the scenario driver.
  finished(done) {
    this.filesDone = (this.filesDone ?? 0) + 1;
    root.dataset.outcome = done ? 'done' : 'failed';
    root.dataset.files = String(this.filesDone);
  }

  say(text) {
    this.status.classList.remove('refused');
    this.status.textContent = text;
  }

  sayCopied(copied, done) {
    this.say(copied ? done : copyRefused());
    this.status.classList.toggle('refused', !copied);
  }

  // --- Changes ---------------------------------------------------------

  // A change's answer: drawn and kept (what the status said of the
  // schedule before it no longer stands); false with the box said when the
  // module refused it.
  async changed(answer, heading) {
    if (answer.error) {
      await this.errors.error(heading, [answer.error]);
      return false;
    }
    this.changedSinceFile = true;
    this.say('');
    this.show(answer);
    this.keepSoon();
    return true;
  }

  keepSoon() {
    clearTimeout(this.keepTimer);
    this.keepTimer = setTimeout(() => this.keepNow(), keptAfter);
  }

  keepNow() {
    clearTimeout(this.keepTimer);
    this.keepTimer = null;
    if (!this.kept.keep(this.schedule.project(), !this.changedSinceFile))
      this.say('Ведомость не сохраняется в браузере (его хранилище отключено или заполнено): сохраните её в файл.');
  }

  selected() {
    const index = this.table.index;
    return index >= 0 && index < this.view.rows.length ? index : -1;
  }

  async add() {
    const choice = await this.choice.choose('Добавить помещение', this.schedule.draft());
    if (choice) await this.showDevice(choice, 'new');
  }

  async showDevice(choice, mode) {
    const snapshot = choice.resume ? this.schedule.resume() : this.schedule.device(choice.program);
    if (!snapshot) return false;
    this.rowOpen = -1;
    await this.device.show(snapshot, mode);
    return true;
  }

  async openRow(index) {
    if (index < 0 || index >= this.view.rows.length || this.device.open) return;
    const opened = this.schedule.openRow(index);
    if (!opened) return;
    this.rowOpen = index;
    this.rowRoom = opened.room;
    await this.device.show(opened.window, 'row');
  }

  // «В ведомость» in the dialog: true when the dialog closes.
  async put(mode) {
    const refused = this.schedule.refusal();
    if (refused.error) {
      await this.errors.error('Прибор не взят в ведомость.', [refused.error]);
      return false;
    }
    if (mode === 'import') return this.putImported();
    const room = await this.rooms.ask(mode === 'row' ? this.rowRoom : { name: '', loss: '', air: '20' });
    if (!room) return false;
    if (mode === 'row') {
      const index = this.rowOpen;
      if (!(await this.changed(this.schedule.putBack(index, room), 'Помещение не изменено.'))) return false;
      this.table.choose(index, false);
      return true;
    }
    if (!(await this.changed(this.schedule.add(room), 'Помещение не добавлено.'))) return false;
    const count = this.view.rows.length;
    this.table.choose(count - 1, false);
    this.device.say(`Помещение «${room.name}» добавлено в ведомость (строка ${count}).`);
    return false;
  }

  async putImported() {
    const { bytes, name } = this.importing;
    const answer = this.schedule.importRooms(bytes);
    if (answer.error) {
      await this.roomsError(name, answer.error);
      return false;
    }
    const first = this.view.rows.length;
    await this.changed(answer);
    this.table.choose(first < this.view.rows.length ? first : -1, false);
    this.say(`Из ${quoted(name)} добавлено помещений: ${this.view.rows.length - first}.`);
    return true;
  }

  deviceClosed() {
    this.rowOpen = -1;
    this.importing = null;
    const text = this.storedElsewhereText;
    this.storedElsewhereText = null;
    if (text !== null) this.openKept(text, false);
  }

  async duplicate() {
    const index = this.selected();
    if (index >= 0 && (await this.changed(this.schedule.duplicate(index)))) this.table.choose(index + 1, true);
  }

  async move(by) {
    const index = this.selected();
    const to = index + by;
    if (index < 0 || to < 0 || to >= this.view.rows.length) return;
    if (await this.changed(this.schedule.move(index, to))) this.table.choose(to, true);
  }

  async remove() {
    const index = this.selected();
    if (index < 0 || !(await this.changed(this.schedule.remove(index)))) return;
    this.table.choose(Math.min(index, this.view.rows.length - 1), true);
  }

  async undo() {
    if (this.view.can_undo) await this.changed(this.schedule.undo());
  }

  // What the person typed in the object's and the regime's boxes.
  async takeBoxes() {
    if (this.object.value !== this.view.object) await this.changed(this.schedule.setObject(this.object.value));
    if (this.inlet.value !== this.view.inlet || this.outlet.value !== this.view.outlet)
      await this.changed(this.schedule.setRegime(this.inlet.value, this.outlet.value));
  }

  // --- Files -----------------------------------------------------------

  // The question before the open schedule is replaced, where it changed
  // since it was last saved or opened: true when it may go.
  async mayReplace() {
    await this.takeBoxes();
    if (!this.changedSinceFile || (this.view.rows.length === 0 && this.view.object === '')) return true;
    const answer = await this.errors.question('Ведомость изменена. Сохранить изменения?', [
      { text: 'Сохранить', value: 'save' },
      { text: 'Не сохранять', value: 'drop' },
      { text: 'Отмена', value: 'cancel' },
    ]);
    if (answer === 'save') this.save();
    return answer !== 'cancel';
  }

  async newSchedule() {
    if (!(await this.mayReplace())) return;
    this.show(this.schedule.start(this.separator));
    this.changedSinceFile = false;
    this.keepNow();
  }

  save() {
    const name = fileName(this.view.object, 'Ведомость', '.hrs');
    download(name, this.schedule.project(), 'application/json');
    this.changedSinceFile = false;
    this.keepNow();
    this.say(`Ведомость сохранена в файл ${quoted(name)}.`);
  }

  async saveChosen() {
    await this.takeBoxes();
    this.save();
  }

  async openChosen() {
    if (!(await this.mayReplace())) return;
    const file = await chooseFile(this.projectInput);
    if (!file) {
      this.finished(false);
      return;
    }
    const bytes = await this.read(file, projectLimit);
    if (bytes) await this.openProject(bytes, `Ведомость ${quoted(file.name)} не открыта.`);
  }

  // A box about a file, once the file command is finished.
  failed(heading, reasons) {
    const told = this.errors.error(heading, reasons);
    this.finished(false);
    return told;
  }

  // The bytes of the file, or null after a box that says why not.
  async read(file, limit) {
    try {
      return await readBytes(file, limit);
    } catch (error) {
      await this.failed(`Файл ${quoted(file.name)} не удаётся прочитать.`, [error.message]);
      return null;
    }
  }

  async openProject(bytes, heading) {
    const opened = this.schedule.load(bytes);
    if (opened.error) {
      await this.failed(heading, [opened.error]);
      return false;
    }
    this.changedSinceFile = false;
    this.show(this.schedule.view(slice));
    this.table.choose(this.view.rows.length > 0 ? 0 : -1, false);
    this.keepNow();
    const told =
      opened.refused.length > 0 ? this.errors.error('Не все помещения ведомости открыты:', opened.refused) : null;
    this.finished(true);
    await told;
    return true;
  }

  // The project kept in the browser, as the page opens or another tab
  // keeps its own.
  async openKept(text, saved) {
    if (await this.openProject(encoder.encode(text), 'Ведомость, сохранённая в браузере, не открыта.'))
      this.changedSinceFile = !saved;
  }

  storedElsewhere(text) {
    if (this.device.open) this.storedElsewhereText = text;
    else this.openKept(text, this.kept.saved());
  }

  async importChosen() {
    const file = await chooseFile(this.roomsInput);
    if (!file) {
      this.finished(false);
      return;
    }
    const bytes = await this.read(file, roomsLimit);
    if (!bytes) return;
    const read = this.schedule.readRooms(bytes);
    if (read.error) {
      const told = this.roomsError(file.name, read.error);
      this.finished(false);
      await told;
      return;
    }
    const choosing = this.choice.choose(`Прибор для помещений из ${quoted(file.name)}`, this.schedule.draft());
    this.finished(true);
    const choice = await choosing;
    if (!choice) return;
    this.importing = { bytes, name: file.name };
    const shown = await this.showDevice(choice, 'import');
    if (shown) this.device.say(`Помещений в файле: ${read.rooms}. «В ведомость» добавит их с прибором этого окна.`);
  }

  roomsError(name, { line, text }) {
    return this.errors.error(`Помещения из ${quoted(name)} не загружены.`, [line > 0 ? { line, text } : text]);
  }

  async exportChosen() {
    await this.takeBoxes();
    await this.linesReady();
    const name = fileName(this.view.object, 'Ведомость', '.csv');
    download(name, this.schedule.csv(), 'text/csv;charset=utf-8');
    this.say(`Ведомость выгружена в файл ${quoted(name)}.`);
  }

  // --- Output ----------------------------------------------------------

  // As Ctrl+C copies it (copied below): the HTML as the library writes it,
  // its red rows' style kept, which the clipboard's own interface would
  // take out under the page's policy.
  async copy() {
    await this.linesReady();
    let copied = false;
    try {
      copied = document.execCommand('copy');
    } catch {
      copied = false;
    }
    this.sayCopied(copied, 'Ведомость скопирована');
  }

  fillSheet() {
    this.allLinesNow();
    this.printing.fill(this.schedule.copy().html, this.view.object);
  }

  // The browser's print: the schedule, or the dialog's calculation sheet
  // where the dialog is open.
  beforePrint(event) {
    if (this.device.open) {
      this.printing.release();
      return;
    }
    event.stopImmediatePropagation();
    this.fillSheet();
  }

  async print() {
    await this.takeBoxes();
    await this.linesReady();
    this.fillSheet();
    print();
  }

  // --- Events ----------------------------------------------------------

  listen() {
    const actions = {
      add: () => this.add(),
      'open-row': () => this.openRow(this.selected()),
      duplicate: () => this.duplicate(),
      up: () => this.move(-1),
      down: () => this.move(1),
      remove: () => this.remove(),
      undo: () => this.undo(),
      regimes: () => this.matrix.show(),
      copy: () => this.copy(),
      print: () => this.print(),
      new: () => this.newSchedule(),
      open: () => this.openChosen(),
      save: () => this.saveChosen(),
      import: () => this.importChosen(),
      export: () => this.exportChosen(),
    };
    root.querySelector('.schedule-tools').addEventListener('click', (event) => {
      const action = event.target.closest('button')?.dataset.action;
      if (action in actions) actions[action]();
    });
    this.object.addEventListener('change', () => this.changed(this.schedule.setObject(this.object.value)));
    const regime = () => this.changed(this.schedule.setRegime(this.inlet.value, this.outlet.value));
    this.inlet.addEventListener('change', regime);
    this.outlet.addEventListener('change', regime);
    // The schedule's keys and copy come before the dialog window's own
    // (on the document), which are the window's alone while it is shown.
    addEventListener('keydown', (event) => this.key(event, actions), true);
    addEventListener('copy', (event) => this.copied(event), true);
    addEventListener('pagehide', () => this.keepTimer && this.keepNow());
    addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'hidden' && this.keepTimer) this.keepNow();
    });
  }

  // Ctrl+C where no text is selected, or «Копировать ведомость», copies
  // the schedule.
  copied(event) {
    if (this.device.open) return;
    event.stopImmediatePropagation();
    if (document.querySelector('dialog[open]') || inField() || !document.getSelection().isCollapsed) return;
    this.allLinesNow();
    const copy = this.schedule.copy();
    event.clipboardData.setData('text/plain', copy.text);
    const html = `<html><head><meta charset="utf-8"></head><body>${copy.html}</body></html>`;
    event.clipboardData.setData('text/html', html);
    event.preventDefault();
    this.say('Ведомость скопирована');
  }

  // The schedule's keys, as on the desktop, where no dialog is open.
  key(event, actions) {
    if (this.device.open) return;
    if (event.key === 'F2') event.stopImmediatePropagation(); // not the window's regimes
    if (event.defaultPrevented || document.querySelector('dialog[open]')) return;
    const ctrl = event.ctrlKey || event.metaKey;
    const inTable = this.table.hasFocus();
    const keys = [
      [!ctrl && event.key === 'Insert' && !inField(), 'add'],
      [!ctrl && event.key === 'Delete' && inTable, 'remove'],
      [!ctrl && event.key === 'F2', 'regimes'],
      [ctrl && event.code === 'KeyD', 'duplicate'],
      [ctrl && event.key === 'ArrowUp' && inTable, 'up'],
      [ctrl && event.key === 'ArrowDown' && inTable, 'down'],
      [ctrl && event.code === 'KeyZ' && !inField(), 'undo'],
      [ctrl && event.code === 'KeyS', 'save'],
      [ctrl && event.code === 'KeyO', 'open'],
    ];
    const hit = keys.find(([when]) => when);
    if (!hit) return;
    event.preventDefault();
    actions[hit[1]]();
  }
}

async function start() {
  const status = new ScheduleStatus(root);
  let started = false;
  const fail = (error) => {
    root.dataset.state = 'failed';
    status.failed(error, started);
  };
  try {
    keepSeparator(location.search, document.querySelectorAll('.site-nav a'));
    // The touch layout by the programs' pages' rule and switch; the
    // dialog's window takes it with the page.
    let page = null;
    switchLayouts(document.getElementById('layout-switch'), () => page?.device.fit());
    const loading = loadSchedule(fail);
    const separator = decimalSeparator(location.search, navigator.languages, signTable(decimalSigns));
    const module = await loading;
    await document.fonts.load('11px "Calc Sans"');
    page = new SchedulePage(module, separator);
    // For the scenario driver's var: the dialog's window-level variables.
    globalThis.calculatorVariable = (name) => module.calculators.variable(name);
    const taken = page.start();
    started = true;
    status.ready();
    keepOffline();
    await taken;
  } catch (error) {
    fail(error);
  }
}

start();
