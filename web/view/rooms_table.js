// The schedule's table of rooms as the module gives it: a line a room with
// the library's cells (№, room, air, loss, device, output, flow, margin,
// messages), the device's whole result line as the device cell's tooltip,
// each box of the row's press in the messages cell, and a room its device
// does not cover marked (in red, with a warning sign, and said to a
// screen reader). In the touch layout the stylesheet lays the lines out as a
// room's card each, each cell under its column's title.
//
// One row is chosen at a time: a click or Up and Down choose it, Enter or a
// double click opens it in its window. A row is drawn anew only when what
// the module says of it changed, so that a schedule of many rooms whose
// lines come a slice at a time is not drawn whole at each slice.

const columnKeys = ['number', 'room', 'air', 'loss', 'device', 'output', 'flow', 'margin', 'messages'];

function cell(key, title, text) {
  const td = document.createElement('td');
  td.dataset.column = key;
  td.dataset.title = title;
  const value = document.createElement('span');
  value.className = 'cell-value';
  value.textContent = text;
  td.append(value);
  return td;
}

function messageSpans(messages) {
  return messages.map(({ code, text }) => {
    const span = document.createElement('span');
    span.className = 'row-message';
    span.dataset.code = String(code);
    span.textContent = text;
    return span;
  });
}

function rowElement(row, columns) {
  const tr = document.createElement('tr');
  tr.tabIndex = -1;
  tr.classList.toggle('pending', !row.ready);
  tr.classList.toggle('short', row.ready && row.short);
  tr.dataset.program = row.program;
  const cells = columnKeys.map((key, i) => cell(key, columns[i] ?? '', row.cells[i] ?? ''));
  if (row.ready) {
    cells[4].title = row.result;
    cells[4].dataset.result = row.result;
    cells[8].querySelector('.cell-value').replaceChildren(...messageSpans(row.messages));
    if (row.short) {
      const note = document.createElement('span');
      note.className = 'visually-hidden';
      note.textContent = ', теплопотери не покрыты';
      cells[7].append(note);
    }
  }
  tr.append(...cells);
  return tr;
}

export class RoomsTable {
  // table: the page's table; open(index) opens a row in its window,
  // chosen() tells that the chosen row changed.
  constructor(table, { open, chosen }) {
    this.table = table;
    this.head = table.tHead.rows[0];
    this.body = table.tBodies[0];
    this.open = open;
    this.chosen = chosen;
    this.drawn = []; // each row's JSON as drawn
    this.columns = [];
    this.index = -1;
    this.body.addEventListener('click', (event) => {
      const tr = event.target.closest('tr');
      if (tr) this.choose(tr.sectionRowIndex, true);
    });
    this.body.addEventListener('dblclick', (event) => {
      const tr = event.target.closest('tr');
      if (tr) this.open(tr.sectionRowIndex);
    });
    this.body.addEventListener('keydown', (event) => this.key(event));
  }

  key(event) {
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    const moves = { ArrowDown: 1, ArrowUp: -1 };
    if (event.key in moves) {
      event.preventDefault();
      this.choose(Math.max(0, Math.min(this.drawn.length - 1, this.index + moves[event.key])), true);
    } else if (event.key === 'Home' || event.key === 'End') {
      event.preventDefault();
      this.choose(event.key === 'Home' ? 0 : this.drawn.length - 1, true);
    } else if (event.key === 'Enter' && this.index >= 0) {
      event.preventDefault();
      this.open(this.index);
    }
  }

  draw(view) {
    if (this.columns.join('\n') !== view.columns.join('\n')) {
      this.columns = view.columns;
      this.head.replaceChildren(
        ...view.columns.map((title) => {
          const th = document.createElement('th');
          th.scope = 'col';
          th.textContent = title;
          return th;
        }),
      );
      this.drawn = [];
      this.body.replaceChildren();
    }
    const rows = view.rows;
    const focused = this.hasFocus() ? document.activeElement.closest('tr')?.sectionRowIndex ?? -1 : -1;
    while (this.body.rows.length > rows.length) this.body.lastElementChild.remove();
    this.drawn.length = Math.min(this.drawn.length, rows.length);
    rows.forEach((row, i) => {
      const json = JSON.stringify(row);
      if (this.drawn[i] === json) return;
      this.drawn[i] = json;
      const tr = rowElement(row, this.columns);
      const old = this.body.rows[i];
      if (old) old.replaceWith(tr);
      else this.body.append(tr);
    });
    this.table.closest('.rooms-area')?.classList.toggle('empty', rows.length === 0);
    this.choose(Math.min(Math.max(this.index, rows.length > 0 ? 0 : -1), rows.length - 1), false);
    // A row drawn anew under the focus keeps it.
    if (focused >= 0 && !this.hasFocus()) this.body.rows[Math.min(focused, rows.length - 1)]?.focus();
  }

  // The chosen row, with the focus when asked (one row takes Tab).
  choose(index, focus) {
    const rows = this.body.rows;
    for (let i = 0; i < rows.length; ++i) {
      const chosen = i === index;
      rows[i].tabIndex = chosen ? 0 : -1;
      if (chosen) rows[i].setAttribute('aria-current', 'true');
      else rows[i].removeAttribute('aria-current');
    }
    const changed = this.index !== index;
    this.index = index;
    if (focus && index >= 0) rows[index].focus();
    if (changed) this.chosen(index);
  }

  hasFocus() {
    return this.body.contains(document.activeElement);
  }
}
