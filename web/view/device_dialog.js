// The window of a calculator as a dialog over the schedule: drawn and fed
// as on the program's own page (its boxes, keys, the sheet's copy, the
// regimes table and the sheet's print), with «В ведомость», which takes the
// window as it stands for a room, and «Закрыть» (Escape), which puts the
// window aside as it stands: a new room's window can be taken up again
// where it was left, an edit left open in it still open. A row opened again
// closes with «Отмена» instead and goes back to the schedule with «В
// ведомость».
//
// The dialog is a layer of the page over the schedule, which it makes
// inert while it is shown, and not a <dialog>: the window's boxes and lists
// end an edit as the focus leaves them unless a <dialog> (a message box,
// the regimes table, the room's dialog) is open over the window, as on the
// program's page. Its buttons take no focus from the window on a click, so
// that an edit the person left open in a box stays open in the window
// taken or put aside. The window's state is on #calculator's data-state, as
// on a program's page: "busy", "message" while a box is open, "ready";
// "closed" while the dialog is.
import { FormView } from './form_view.js';
import { SheetActions } from './sheet_actions.js';

const closeTexts = { new: 'Закрыть', import: 'Закрыть', row: 'Отмена' };

export class DeviceDialog {
  // put(mode) does what «В ведомость» does, and answers whether the
  // dialog closes; closed(mode) follows every close.
  constructor(calculators, boxes, { put, closed }) {
    this.calculators = calculators;
    this.boxes = boxes;
    this.closed = closed;
    this.mode = 'new';
    this.view = null;
    this.closing = false;
    this.layer = document.createElement('div');
    this.layer.className = 'device-layer';
    this.layer.hidden = true;
    this.dialog = document.createElement('div');
    this.dialog.className = 'device';
    this.dialog.setAttribute('role', 'dialog');
    this.dialog.setAttribute('aria-modal', 'true');
    this.host = document.createElement('div');
    this.host.id = 'calculator';
    this.host.className = 'device-window';
    this.host.dataset.state = 'closed';
    this.status = document.createElement('p');
    this.status.className = 'device-status';
    this.status.setAttribute('role', 'status');
    this.buttons = document.createElement('div');
    this.buttons.className = 'message-buttons device-buttons';
    this.buttons.innerHTML = `
      <button type="button" data-action="put">В ведомость</button>
      <button type="button" data-action="close">Закрыть</button>`;
    this.dialog.append(this.host, this.status, this.buttons);
    this.layer.append(this.dialog);
    document.body.append(this.layer);
    new SheetActions(this.host, calculators);

    this.buttons.addEventListener('mousedown', (event) => event.preventDefault());
    this.buttons.addEventListener('click', async (event) => {
      const action = event.target.closest('button')?.dataset.action;
      if (action === 'close') this.close();
      else if (action === 'put' && this.host.dataset.state === 'ready' && (await put(this.mode))) this.close();
    });
    this.layer.addEventListener('keydown', (event) => this.key(event));
    addEventListener('resize', () => this.fit());
  }

  get open() {
    return !this.layer.hidden;
  }

  // Escape closes the dialog; F1 tells what the program is, as on its
  // page.
  key(event) {
    if (event.defaultPrevented || document.querySelector('dialog[open]')) return;
    if (event.key === 'Escape') {
      event.preventDefault();
      this.close();
    } else if (event.key === 'F1') {
      event.preventDefault();
      this.boxes.show(this.calculators.about());
    }
  }

  // Shows the window of the snapshot (a new window, the one left, or a
  // row's); the boxes its opening raised are shown before it is drawn.
  async show(snapshot, mode) {
    this.mode = mode;
    this.buttons.querySelector('[data-action="close"]').textContent = closeTexts[mode];
    this.say('');
    this.host.replaceChildren();
    this.host.dataset.state = 'busy';
    const window = snapshot.controls.find((control) => control.kind === 'window');
    this.dialog.setAttribute('aria-label', window?.text ?? '');
    const handle = async (answer) => {
      if (answer.error) throw new Error(answer.error);
      if (answer.messages.length > 0) {
        this.host.dataset.state = 'message';
        await this.boxes.showAll(answer.messages);
      }
      this.view.sync(answer);
      this.host.dataset.state = 'ready';
    };
    const calculators = this.calculators;
    this.view = new FormView(this.host, snapshot, {
      edit: (name, text) => handle(calculators.edit(name, text)),
      // The focus leaving the window as it is put aside ends no edit.
      leave: (name) => (this.closing ? undefined : handle(calculators.leave(name))),
      pick: (name, index) => handle(calculators.pick(name, index)),
      click: (name) => handle(calculators.click(name)),
    });
    if (!this.open) this.showLayer();
    await handle(snapshot);
    this.fit();
    this.view.focusFirstStop();
  }

  // The rest of the page inert under the layer; the message boxes and the
  // other dialogs, shown over it, are not.
  showLayer() {
    this.returnFocus = document.activeElement;
    this.inerted = [...document.body.children].filter(
      (element) => element !== this.layer && element.tagName !== 'DIALOG' && !element.inert,
    );
    for (const element of this.inerted) element.inert = true;
    this.layer.hidden = false;
  }

  close() {
    if (!this.open) return;
    this.closing = true;
    try {
      if (this.layer.contains(document.activeElement)) document.activeElement.blur();
    } finally {
      this.closing = false;
    }
    for (const element of this.inerted) element.inert = false;
    this.layer.hidden = true;
    this.host.dataset.state = 'closed';
    this.returnFocus?.focus?.({ preventScroll: true });
    this.closed(this.mode);
  }

  // What «В ведомость» did, under the window.
  say(text) {
    this.status.textContent = text;
  }

  // The window scaled down as a whole where the screen is narrower, as on
  // its page; in the touch layout it is laid out for the screen instead.
  fit() {
    if (!this.view || !this.open) return;
    const { width, height } = this.view.outerSize();
    const room = document.documentElement.clientWidth - 40;
    const touch = document.documentElement.dataset.layout === 'touch';
    const scale = touch ? 1 : Math.min(1, room / width);
    const scaled = scale < 1;
    this.view.element.style.transform = scaled ? `scale(${scale})` : '';
    this.host.classList.toggle('scaled', scaled);
    this.host.style.width = scaled ? `${width * scale}px` : '';
    this.host.style.height = scaled ? `${height * scale}px` : '';
  }
}
