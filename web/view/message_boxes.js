// The window's message boxes: a modal dialog each, with the icon of its
// code, its title, its text and OK, closed with OK, Enter or Escape. The
// boxes an event raised are shown one after another, in order.

const svg = (body) =>
  `<svg viewBox="0 0 32 32" width="32" height="32" aria-hidden="true">${body}</svg>`;

const icons = {
  16: svg('<circle cx="16" cy="16" r="14" fill="#d32f2f"/><path d="M10 10l12 12M22 10L10 22" stroke="#fff" stroke-width="3.5"/>'),
  32: svg('<circle cx="16" cy="16" r="14" fill="#1e64c8"/><text x="16" y="23" text-anchor="middle" font-size="20" font-weight="bold" fill="#fff">?</text>'),
  48: svg('<path d="M16 2L31 29H1z" fill="#f5c400" stroke="#9a7a00"/><rect x="14.5" y="10" width="3" height="11" fill="#000"/><rect x="14.5" y="23" width="3" height="3" fill="#000"/>'),
  64: svg('<circle cx="16" cy="16" r="14" fill="#1e64c8"/><rect x="14.5" y="13" width="3" height="11" fill="#fff"/><rect x="14.5" y="7.5" width="3" height="3" fill="#fff"/>'),
};

// The icon of a box's code: its icon bits (16, 32, 48 or 64), none else.
export function iconOf(code) {
  return icons[code & 0x70] ?? '';
}

export class MessageBoxes {
  constructor(host) {
    this.dialog = document.createElement('dialog');
    this.dialog.className = 'message';
    this.dialog.innerHTML = `
      <div class="message-title" id="message-title"></div>
      <div class="message-body">
        <div class="message-icon"></div>
        <p class="message-text" id="message-text"></p>
      </div>
      <div class="message-buttons"><button type="button" class="message-ok">OK</button></div>`;
    this.dialog.setAttribute('aria-labelledby', 'message-title');
    this.dialog.setAttribute('aria-describedby', 'message-text');
    this.ok = this.dialog.querySelector('.message-ok');
    host.append(this.dialog);
  }

  show({ code, title, text }) {
    this.dialog.dataset.code = String(code);
    this.dialog.querySelector('.message-title').textContent = title;
    this.dialog.querySelector('.message-icon').innerHTML = iconOf(code);
    this.dialog.querySelector('.message-text').textContent = text;
    return new Promise((resolve) => {
      const close = (event) => {
        event.preventDefault();
        this.ok.removeEventListener('click', close);
        this.dialog.removeEventListener('cancel', close);
        this.dialog.removeEventListener('keydown', enter);
        this.dialog.close();
        resolve();
      };
      const enter = (event) => {
        if (event.key === 'Enter') close(event);
      };
      this.ok.addEventListener('click', close);
      this.dialog.addEventListener('cancel', close); // Escape
      this.dialog.addEventListener('keydown', enter);
      this.dialog.showModal();
      this.ok.focus();
    });
  }

  async showAll(messages) {
    for (const message of messages) await this.show(message);
  }
}
