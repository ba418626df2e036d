// «Режимы…»: every room at the six standard coolant regimes, a column a
// regime, each cell the device the room's window shows there, its output,
// flow and margin, and the boxes its press raised; a room its device does
// not cover at a regime is marked. The cells are computed a slice at a time
// while the dialog says so; «Закрыть» stops it (what was computed stays
// for the next time). «Копировать» puts the table on the clipboard as HTML and
// as text. The dialog's data-state is "busy" until the table is drawn.
// The table's region takes the focus, so that the keys scroll it where
// it is larger than its room (sideways on a phone).
import { copyToClipboard } from './sheet_actions.js';

const slice = 12; // ms of the module's work between two frames

const escapeHtml = (text) =>
  text.replaceAll('&', '&amp;').replaceAll('<', '&lt;').replaceAll('>', '&gt;').replaceAll('"', '&quot;');

// The cell's lines: the device (or the whole result line where it names
// none), its output, flow and margin where it has an output, its boxes.
function cellLines(cell) {
  const lines = [cell.device || cell.result];
  if (cell.has_output) lines.push(`${cell.output} Вт, ${cell.flow} л/ч, запас ${cell.margin}`);
  if (cell.note) lines.push(cell.note);
  return lines.filter((line) => line !== '');
}

function headings(matrix) {
  return ['№', 'Помещение', ...matrix.regimes.map((regime) => `${regime} °С`)];
}

function rowTexts(matrix) {
  return matrix.rows.map((row, i) => [String(i + 1), row.room, ...row.cells.map((cell) => cellLines(cell).join('\n'))]);
}

// The table for the clipboard: HTML, and text with a tab between cells
// and " | " between a cell's lines.
export function matrixTexts(matrix) {
  const html =
    '<html><head><meta charset="utf-8"></head><body><table border="1"><thead><tr>' +
    headings(matrix).map((h) => `<th>${escapeHtml(h)}</th>`).join('') +
    '</tr></thead><tbody>' +
    rowTexts(matrix)
      .map((cells) => `<tr>${cells.map((c) => `<td>${escapeHtml(c).replaceAll('\n', '<br>')}</td>`).join('')}</tr>`)
      .join('') +
    '</tbody></table></body></html>';
  const text = [headings(matrix), ...rowTexts(matrix)]
    .map((cells) => cells.map((c) => c.replaceAll('\n', ' | ')).join('\t'))
    .join('\n');
  return { html, text: `${text}\n` };
}

function regimeCell(cell) {
  const td = document.createElement('td');
  td.title = cell.result;
  td.dataset.result = cell.result;
  td.classList.toggle('short', cell.short);
  const device = document.createElement('span');
  device.className = 'matrix-device';
  device.textContent = cell.device || cell.result;
  td.append(device);
  if (cell.has_output) {
    const values = document.createElement('span');
    values.className = 'matrix-values';
    const part = (className, text) => {
      const span = document.createElement('span');
      span.className = className;
      span.textContent = text;
      return span;
    };
    values.append(
      part('matrix-output', cell.output),
      ' Вт, ',
      part('matrix-flow', cell.flow),
      ' л/ч, запас ',
      part('matrix-margin', cell.margin),
    );
    td.append(values);
  }
  for (const { code, text } of cell.messages) {
    const message = document.createElement('span');
    message.className = 'row-message';
    message.dataset.code = String(code);
    message.textContent = text;
    td.append(message);
  }
  if (cell.short) {
    const note = document.createElement('span');
    note.className = 'visually-hidden';
    note.textContent = ', теплопотери не покрыты';
    td.append(note);
  }
  return td;
}

export class MatrixDialog {
  // schedule: the module's schedule calls; status(copied) says how a copy
  // went.
  constructor(schedule, status) {
    this.schedule = schedule;
    this.status = status;
    this.dialog = document.createElement('dialog');
    this.dialog.className = 'matrix';
    this.dialog.setAttribute('aria-labelledby', 'matrix-title');
    this.dialog.innerHTML = `
      <div class="message-title" id="matrix-title">Помещения при режимах теплоносителя</div>
      <div class="matrix-body" tabindex="0" role="region" aria-labelledby="matrix-title">
        <p class="matrix-progress" role="status">Расчёт помещений при режимах теплоносителя…</p>
        <table aria-labelledby="matrix-title"><thead><tr></tr></thead><tbody></tbody></table>
      </div>
      <div class="message-buttons">
        <button type="button" data-action="copy">Копировать</button>
        <button type="button" data-action="close">Закрыть</button>
      </div>`;
    this.progress = this.dialog.querySelector('.matrix-progress');
    this.table = this.dialog.querySelector('table');
    this.dialog.addEventListener('click', async (event) => {
      const action = event.target.closest('button')?.dataset.action;
      if (action === 'close') this.dialog.close();
      else if (action === 'copy' && this.matrix)
        this.status(await copyToClipboard(matrixTexts(this.matrix), this.dialog));
    });
    this.dialog.addEventListener('close', () => {
      this.running = false;
    });
    document.body.append(this.dialog);
  }

  async show() {
    this.matrix = null;
    this.dialog.dataset.state = 'busy';
    this.progress.hidden = false;
    this.table.hidden = true;
    this.dialog.querySelector('[data-action="copy"]').disabled = true;
    this.dialog.showModal();
    this.dialog.querySelector('[data-action="close"]').focus();
    this.running = true;
    let matrix = this.schedule.matrix(slice);
    while (!matrix.ready) {
      await new Promise((resolve) => requestAnimationFrame(resolve));
      if (!this.running) return;
      matrix = this.schedule.matrix(slice);
    }
    if (!this.running) return;
    this.draw(matrix);
  }

  draw(matrix) {
    this.matrix = matrix;
    this.table.tHead.rows[0].replaceChildren(
      ...headings(matrix).map((text) => {
        const th = document.createElement('th');
        th.scope = 'col';
        th.textContent = text;
        return th;
      }),
    );
    this.table.tBodies[0].replaceChildren(
      ...matrix.rows.map((row, i) => {
        const tr = document.createElement('tr');
        const number = document.createElement('td');
        number.textContent = String(i + 1);
        const room = document.createElement('th');
        room.scope = 'row';
        room.textContent = row.room;
        tr.append(number, room, ...row.cells.map(regimeCell));
        return tr;
      }),
    );
    this.progress.hidden = true;
    this.table.hidden = false;
    this.dialog.querySelector('[data-action="copy"]').disabled = false;
    this.dialog.dataset.state = 'ready';
  }
}
