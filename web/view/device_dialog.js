// The window of a calculator as a dialog over the schedule: drawn and fed
// as on the program's own page (its boxes, keys, the sheet's copy and the
// regimes table), with «В ведомость», which takes the window as it stands
// for a room, and «Закрыть» (Escape), which puts the window aside as it
// stands: a new room's window can be taken up again where it was left. A
// row opened again closes with «Отмена» instead and goes back to the
// schedule with «В ведомость».
//
// The dialog's buttons take no focus from the window on a click, so that
// an edit the person left open in a box stays open in the window taken.
// The window's state is on #calculator's data-state, as on a program's
// page: "busy", "message" while a box is open, "ready"; "closed" while the
// dialog is.
import { FormView } from './form_view.js';
import { SheetActions } from './sheet_actions.js';

const modes = {
  new: { close: 'Закрыть' },
  import: { close: 'Закрыть' },
  row: { close: 'Отмена' },
};

export class DeviceDialog {
  // put(mode) does what «В ведомость» does, and answers whether the
  // dialog closes; closed(mode) follows every close.
  constructor(calculators, boxes, { put, closed }) {
    this.calculators = calculators;
    this.boxes = boxes;
    this.mode = 'new';
    this.view = null;
    this.dialog = document.createElement('dialog');
    this.dialog.className = 'device';
    this.host = document.createElement('div');
    this.host.id = 'calculator';
    this.host.className = 'device-window';
    this.status = document.createElement('p');
    this.status.className = 'device-status';
    this.status.setAttribute('role', 'status');
    this.buttons = document.createElement('div');
    this.buttons.className = 'message-buttons device-buttons';
    this.buttons.innerHTML = `
      <button type="button" data-action="put">В ведомость</button>
      <button type="button" data-action="close">Закрыть</button>`;
    this.dialog.append(this.host, this.status, this.buttons);
    document.body.append(this.dialog);
    new SheetActions(this.host, calculators, { within: this.dialog, print: false });

    this.buttons.addEventListener('mousedown', (event) => event.preventDefault());
    this.buttons.addEventListener('click', async (event) => {
      const action = event.target.closest('button')?.dataset.action;
      if (action === 'close') this.dialog.close();
      else if (action === 'put' && this.host.dataset.state === 'ready' && (await put(this.mode))) this.dialog.close();
    });
    this.dialog.addEventListener('close', () => {
      this.host.dataset.state = 'closed';
      closed(this.mode);
    });
    // F1 tells what the program is, as on its page.
    this.dialog.addEventListener('keydown', (event) => {
      if (event.key !== 'F1' || this.boxOver()) return;
      event.preventDefault();
      boxes.show(calculators.about());
    });
    addEventListener('resize', () => this.fit());
  }

  boxOver() {
    return [...document.querySelectorAll('dialog[open]')].some((dialog) => dialog !== this.dialog);
  }

  get open() {
    return this.dialog.open;
  }

  // Shows the window of the snapshot (a new window, the one left, or a
  // row's); the boxes its opening raised are shown before it is drawn.
  async show(snapshot, mode) {
    this.mode = mode;
    this.buttons.querySelector('[data-action="close"]').textContent = modes[mode].close;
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
      leave: (name) => handle(calculators.leave(name)),
      pick: (name, index) => handle(calculators.pick(name, index)),
      click: (name) => handle(calculators.click(name)),
    });
    if (!this.dialog.open) this.dialog.showModal();
    await handle(snapshot);
    this.fit();
    this.view.focusFirstStop();
  }

  close() {
    if (this.dialog.open) this.dialog.close();
  }

  // What «В ведомость» did, under the window.
  say(text) {
    this.status.textContent = text;
  }

  // The window scaled down as a whole where the screen is narrower, as on
  // its page.
  fit() {
    if (!this.view || !this.dialog.open) return;
    const { width, height } = this.view.outerSize();
    const room = document.documentElement.clientWidth - 40;
    const scale = Math.min(1, room / width);
    const scaled = scale < 1;
    this.view.element.style.transform = scaled ? `scale(${scale})` : '';
    this.host.classList.toggle('scaled', scaled);
    this.host.style.width = scaled ? `${width * scale}px` : '';
    this.host.style.height = scaled ? `${height * scale}px` : '';
  }
}
