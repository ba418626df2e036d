// The calculation sheet on the page, as on the desktop: buttons beside the
// window copy the sheet ("Копировать расчёт", or Ctrl+C where no text is
// selected), show the device at the standard coolant regimes ("Другие
// режимы…", or F2) and print the sheet ("Печать…", or the browser's own
// print: the print stylesheet prints the sheet, not the page). They only
// read the window; the sheet and the table come from the module.

function button(text, action) {
  const element = document.createElement('button');
  element.type = 'button';
  element.textContent = text;
  element.dataset.action = action;
  return element;
}

// Puts the text and the HTML on the clipboard; a browser without HTML on
// its clipboard gets the text. The clipboard's interface is there only on
// https and the loopback address (a secure context); elsewhere, as over
// plain http from a name on the local network, or where the browser
// refuses it, the copy goes by the older copy command: a copy event puts
// both on the clipboard, and the text, selected in a hidden box in the
// host (a modal dialog's own content alone can be selected), stands in
// where the browser takes no data from the event. True when it copied.
export async function copyToClipboard(texts, host) {
  if (navigator.clipboard && isSecureContext) {
    try {
      await writeClipboard(texts);
      return true;
    } catch {
      // refused: the copy command below
    }
  }
  return copyByCommand(texts, host);
}

async function writeClipboard({ text, html }) {
  try {
    await navigator.clipboard.write([
      new ClipboardItem({
        'text/plain': new Blob([text], { type: 'text/plain' }),
        'text/html': new Blob([html], { type: 'text/html' }),
      }),
    ]);
  } catch {
    await navigator.clipboard.writeText(text);
  }
}

function copyByCommand({ text, html }, host) {
  const put = (event) => {
    event.clipboardData.setData('text/plain', text);
    event.clipboardData.setData('text/html', html);
    event.preventDefault();
    event.stopImmediatePropagation();
  };
  const focused = document.activeElement;
  const box = document.createElement('textarea');
  box.className = 'copy-source';
  box.readOnly = true;
  box.setAttribute('aria-hidden', 'true');
  box.value = text;
  host.append(box);
  box.focus({ preventScroll: true });
  box.select();
  document.addEventListener('copy', put, true);
  try {
    return document.execCommand('copy');
  } catch {
    return false;
  } finally {
    document.removeEventListener('copy', put, true);
    box.remove();
    focused?.focus?.({ preventScroll: true });
  }
}

// Why a copy failed, in the page.
export function copyRefused() {
  const reason = 'Не удалось скопировать: браузер не дал странице доступа к буферу обмена';
  return isSecureContext ? reason : `${reason} (страница открыта не по https)`;
}

// A box or list field with text selected in it copies that text.
function boxSelection() {
  const field = document.activeElement;
  return field instanceof HTMLInputElement && field.selectionStart !== field.selectionEnd;
}

export class SheetActions {
  // The buttons follow the host (the window's place on the page).
  constructor(host, calculators) {
    this.calculators = calculators;
    this.bar = document.createElement('div');
    this.bar.className = 'sheet-actions';
    this.bar.setAttribute('role', 'toolbar');
    this.bar.setAttribute('aria-label', 'Расчёт');
    // Says when a copy is on the clipboard; the bar counts the copies, by
    // its button or by Ctrl+C (data-copies), for the scenario driver.
    this.status = document.createElement('span');
    this.status.className = 'sheet-status';
    this.status.setAttribute('role', 'status');
    this.copies = 0;
    this.bar.append(
      button('Копировать расчёт', 'copy'),
      button('Другие режимы…', 'regimes'),
      button('Печать…', 'print'),
      this.status,
    );
    host.after(this.bar);

    this.sheet = document.createElement('section');
    this.sheet.id = 'sheet';
    this.sheet.className = 'sheet';
    document.body.append(this.sheet);
    this.regimes = this.makeRegimesDialog();
    document.body.append(this.regimes);

    this.bar.addEventListener('click', (event) => {
      const action = event.target.closest('button')?.dataset.action;
      if (action === 'copy') this.copy(calculators.sheet(), 'Расчёт скопирован', this.bar);
      else if (action === 'regimes') this.showRegimes();
      else if (action === 'print') this.print();
    });
    document.addEventListener('copy', (event) => {
      if (boxSelection() || !document.getSelection().isCollapsed || this.regimes.open) return;
      const sheet = calculators.sheet();
      event.clipboardData.setData('text/plain', sheet.text);
      event.clipboardData.setData('text/html', sheet.html);
      event.preventDefault();
      this.bar.dataset.copies = String(++this.copies);
    });
    document.addEventListener('keydown', (event) => {
      if (event.key !== 'F2' || document.querySelector('dialog[open]')) return;
      event.preventDefault();
      this.showRegimes();
    });
    addEventListener('beforeprint', () => this.fillSheet());
  }

  // Says on the bar whether the copy is on the clipboard or why not.
  async copy(texts, done, host) {
    this.status.textContent = '';
    const copied = await copyToClipboard(texts, host);
    this.status.classList.toggle('refused', !copied);
    this.status.textContent = copied ? done : copyRefused();
    if (copied) this.bar.dataset.copies = String(++this.copies);
  }

  // The sheet the print stylesheet prints, with the day's date.
  fillSheet() {
    this.sheet.innerHTML = this.calculators.printedSheet(new Date()).html;
  }

  print() {
    this.fillSheet();
    print();
  }

  makeRegimesDialog() {
    const dialog = document.createElement('dialog');
    dialog.className = 'regimes';
    dialog.setAttribute('aria-labelledby', 'regimes-title');
    dialog.innerHTML = `
      <div class="message-title" id="regimes-title">Другие режимы теплоносителя</div>
      <div class="regimes-body">
        <p class="regimes-air"></p>
        <table>
          <thead><tr><th>Вход, °С</th><th>Выход, °С</th><th>Теплоотдача прибора</th></tr></thead>
          <tbody></tbody>
        </table>
      </div>
      <div class="message-buttons">
        <button type="button" data-action="copy-regimes">Копировать</button>
        <button type="button" data-action="close">Закрыть</button>
      </div>`;
    dialog.addEventListener('click', (event) => {
      const action = event.target.closest('button')?.dataset.action;
      if (action === 'copy-regimes' && this.table) this.copy(this.table, 'Таблица скопирована', dialog);
      else if (action === 'close') dialog.close();
    });
    return dialog;
  }

  // One row a regime: its inlet, outlet and the copy's result line, then
  // each box its press showed, in brackets.
  showRegimes() {
    this.table = this.calculators.regimes();
    if (!this.table) return;
    const dialog = this.regimes;
    dialog.querySelector('.regimes-air').textContent =
      `Температура воздуха в помещении, °С: ${this.table.air}`;
    dialog.querySelector('tbody').replaceChildren(
      ...this.table.rows.map((row) => {
        const tr = document.createElement('tr');
        const cells = [row.inlet, row.outlet].map((text) => {
          const td = document.createElement('td');
          td.textContent = text;
          return td;
        });
        const outcome = document.createElement('td');
        const result = document.createElement('span');
        result.className = 'regime-result';
        result.textContent = row.result;
        outcome.append(
          result,
          ...row.messages.map(({ code, text }) => {
            const message = document.createElement('span');
            message.className = 'regime-message';
            message.dataset.code = String(code);
            message.textContent = text;
            return message;
          }),
        );
        tr.append(...cells, outcome);
        return tr;
      }),
    );
    dialog.showModal();
    dialog.querySelector('[data-action="close"]').focus();
  }
}
