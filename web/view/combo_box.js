// A list as the desktop draws it: an editable text field and a drop-down
// that opens on a click of its arrow, Alt+Down, Alt+Up or F4. Typing into
// the field chooses nothing (each edit is one edit of the whole text, and
// leaving the field ends it); Up and Down on a closed list choose the entry
// before or after the chosen one; in the open list Up and Down move, Enter
// or a click chooses, Escape closes. The arrow and the list keep the focus
// in the field, so that a pick is not the end of an edit of it: the model's
// pick ends that itself.
// In the touch layout the open list is a sheet over the foot of the screen,
// headed by the list's name, which a tap anywhere on the field opens (the
// field takes the focus without bringing up the keyboard); its last button
// closes it and brings up the keyboard for typing into the field.
import { listenToEdits } from './box_edits.js';

export class ComboBox {
  constructor(name, listHost, { onEdit, onLeave, onPick }) {
    this.onPick = onPick;
    this.entries = [];
    this.index = -1;
    this.highlighted = -1;

    this.element = document.createElement('div');
    this.element.className = 'control combo';
    this.field = document.createElement('input');
    this.field.type = 'text';
    this.field.className = 'combo-field';
    this.field.setAttribute('role', 'combobox');
    this.field.setAttribute('aria-autocomplete', 'none');
    this.field.setAttribute('aria-expanded', 'false');
    this.field.spellcheck = false;
    this.field.autocomplete = 'off';
    this.arrow = document.createElement('button');
    this.arrow.type = 'button';
    this.arrow.className = 'combo-arrow';
    this.arrow.tabIndex = -1;
    this.arrow.setAttribute('aria-label', 'Открыть список');
    this.element.append(this.field, this.arrow);

    this.sheet = document.createElement('div');
    this.sheet.className = 'combo-sheet';
    this.sheet.hidden = true;
    this.title = document.createElement('div');
    this.title.className = 'combo-sheet-title';
    this.list = document.createElement('div');
    this.list.className = 'combo-list';
    this.list.id = `list-${name}`;
    this.list.dataset.listOf = name;
    this.list.setAttribute('role', 'listbox');
    this.typing = document.createElement('button');
    this.typing.type = 'button';
    this.typing.className = 'combo-typing';
    this.typing.tabIndex = -1;
    this.typing.textContent = 'Ввести с клавиатуры';
    this.sheet.append(this.title, this.list, this.typing);
    this.field.setAttribute('aria-controls', this.list.id);
    listHost.append(this.sheet);
    this.listHost = listHost;

    listenToEdits(this.field, { edit: onEdit, leave: onLeave });
    this.field.addEventListener('keydown', (event) => this.key(event));
    this.field.addEventListener('blur', () => this.close());
    // The arrow and the entries keep the focus in the field.
    this.arrow.addEventListener('mousedown', (event) => event.preventDefault());
    this.sheet.addEventListener('mousedown', (event) => event.preventDefault());
    this.listenToTaps();
    this.arrow.addEventListener('click', () => {
      this.field.focus();
      if (this.isOpen()) this.close();
      else this.open();
    });
    this.list.addEventListener('click', (event) => {
      const option = event.target.closest('[role="option"]');
      if (option) this.choose(Number(option.dataset.index));
    });
  }

  // A tap on the field in the touch layout opens the sheet, unless the
  // person is typing into it (since the sheet's typing button, or a key);
  // the field keeps or takes the focus without bringing up the keyboard.
  listenToTaps() {
    let tapped = false;
    let typing = false;
    this.field.addEventListener('input', () => {
      typing = true;
    });
    this.field.addEventListener('blur', () => {
      typing = false;
    });
    this.field.addEventListener('pointerdown', () => {
      tapped = document.documentElement.dataset.layout === 'touch' && !typing;
      if (tapped) this.field.inputMode = 'none';
    });
    this.field.addEventListener('click', () => {
      if (!tapped) return;
      tapped = false;
      if (document.activeElement === this.field) this.open();
      else this.field.inputMode = this.inputMode;
    });
    this.typing.addEventListener('click', () => {
      this.close();
      this.field.blur();
      this.field.focus();
      typing = true;
    });
  }

  isOpen() {
    return !this.sheet.hidden;
  }

  open() {
    if (this.entries.length === 0) return;
    const host = this.listHost.getBoundingClientRect();
    const box = this.element.getBoundingClientRect();
    const scale = host.width / this.listHost.offsetWidth || 1;
    const style = this.sheet.style;
    style.left = `${(box.left - host.left) / scale}px`;
    style.top = `${(box.bottom - host.top) / scale}px`;
    style.minWidth = `${box.width / scale}px`;
    style.font = getComputedStyle(this.field).font;
    this.title.textContent = this.field.getAttribute('aria-label') ?? '';
    this.sheet.hidden = false;
    this.field.setAttribute('aria-expanded', 'true');
    this.highlight(this.index >= 0 ? this.index : 0);
  }

  close() {
    this.field.inputMode = this.inputMode;
    if (!this.isOpen()) return;
    this.sheet.hidden = true;
    this.field.setAttribute('aria-expanded', 'false');
    this.field.removeAttribute('aria-activedescendant');
  }

  highlight(index) {
    const options = this.list.children;
    if (index < 0 || index >= options.length) return;
    options[this.highlighted]?.classList.remove('highlighted');
    this.highlighted = index;
    options[index].classList.add('highlighted');
    options[index].scrollIntoView({ block: 'nearest' });
    this.field.setAttribute('aria-activedescendant', options[index].id);
  }

  choose(index) {
    this.close();
    this.onPick(index);
  }

  key(event) {
    const opening =
      event.key === 'F4' || (event.altKey && (event.key === 'ArrowDown' || event.key === 'ArrowUp'));
    if (opening) {
      event.preventDefault();
      if (this.isOpen()) this.close();
      else this.open();
      return;
    }
    if (this.isOpen()) {
      this.keyInOpenList(event);
      return;
    }
    if ((event.key === 'ArrowDown' || event.key === 'ArrowUp') && !event.ctrlKey) {
      event.preventDefault();
      const next = this.index + (event.key === 'ArrowDown' ? 1 : -1);
      if (next >= 0 && next < this.entries.length && next !== this.index) this.onPick(next);
    }
  }

  keyInOpenList(event) {
    const moves = { ArrowDown: 1, ArrowUp: -1 };
    if (event.key in moves) {
      event.preventDefault();
      this.highlight(this.highlighted + moves[event.key]);
    } else if (event.key === 'Enter') {
      event.preventDefault();
      event.stopPropagation();
      this.choose(this.highlighted);
    } else if (event.key === 'Escape') {
      event.preventDefault();
      event.stopPropagation();
      this.close();
    } else if (event.key === 'Tab') {
      this.close();
    }
  }

  // The entries, the chosen one and the field's text as the model holds
  // them; the field keeps its caret when its text stays.
  sync(control) {
    if (!sameEntries(this.entries, control.entries)) {
      this.entries = control.entries;
      this.close();
      this.list.replaceChildren(
        ...control.entries.map((entry, i) => {
          const option = document.createElement('div');
          option.setAttribute('role', 'option');
          option.id = `${this.list.id}-${i}`;
          option.dataset.index = String(i);
          option.textContent = entry;
          return option;
        }),
      );
      this.index = -1;
    }
    if (this.index !== control.index) {
      this.list.children[this.index]?.setAttribute('aria-selected', 'false');
      this.index = control.index;
      this.list.children[this.index]?.setAttribute('aria-selected', 'true');
    }
    if (this.field.value !== control.text) this.field.value = control.text;
  }

  // A list of numbers asks for the decimal keypad.
  get inputMode() {
    return this.entries.length > 0 && this.entries.every((entry) => /^[0-9]+([.,][0-9]+)?$/.test(entry))
      ? 'decimal'
      : 'text';
  }
}

function sameEntries(a, b) {
  return a.length === b.length && a.every((entry, i) => entry === b[i]);
}
