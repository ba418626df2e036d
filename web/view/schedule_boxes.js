// The schedule's own boxes, drawn as the window's message boxes: what went
// wrong with a file or a room (a line that says what was not done, then a
// line each for what the library found, a CSV file's with its line
// number), and a question with buttons of its own. Each is a modal dialog
// closed by one of its buttons, Enter on the first one or Escape (the last
// one's answer).
import { iconOf } from './message_boxes.js';

const title = 'Ведомость отопительных приборов';

function makeBox(className) {
  const dialog = document.createElement('dialog');
  dialog.className = `message schedule-box ${className}`;
  dialog.innerHTML = `
    <div class="message-title"></div>
    <div class="message-body">
      <div class="message-icon"></div>
      <div class="message-text"><p class="box-heading"></p><div class="box-details"></div></div>
    </div>
    <div class="message-buttons"></div>`;
  const heading = dialog.querySelector('.message-title');
  heading.id = `${className}-title`;
  heading.textContent = title;
  dialog.setAttribute('aria-labelledby', heading.id);
  dialog.querySelector('.message-text').id = `${className}-text`;
  dialog.setAttribute('aria-describedby', `${className}-text`);
  document.body.append(dialog);
  return dialog;
}

// Shows the box with its buttons ([{ text, value }]) until one is pressed:
// its value, or the last button's on Escape.
function ask(dialog, code, heading, details, buttons) {
  dialog.dataset.code = String(code);
  dialog.querySelector('.message-icon').innerHTML = iconOf(code);
  dialog.querySelector('.box-heading').textContent = heading;
  dialog.querySelector('.box-details').replaceChildren(...details);
  const strip = dialog.querySelector('.message-buttons');
  strip.replaceChildren(
    ...buttons.map(({ text, value }) => {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = text;
      button.dataset.value = value;
      return button;
    }),
  );
  return new Promise((resolve) => {
    const done = (value) => {
      strip.removeEventListener('click', clicked);
      dialog.removeEventListener('cancel', cancelled);
      dialog.close();
      resolve(value);
    };
    const clicked = (event) => {
      const button = event.target.closest('button');
      if (button) done(button.dataset.value);
    };
    const cancelled = (event) => {
      event.preventDefault();
      done(buttons[buttons.length - 1].value);
    };
    strip.addEventListener('click', clicked);
    dialog.addEventListener('cancel', cancelled);
    dialog.showModal();
    strip.firstElementChild.focus();
  });
}

function detail(text, line) {
  const p = document.createElement('p');
  p.className = 'box-detail';
  if (line) {
    p.dataset.line = String(line);
    const where = document.createElement('span');
    where.className = 'detail-line';
    where.textContent = `Строка ${line}: `;
    const what = document.createElement('span');
    what.className = 'detail-text';
    what.textContent = text;
    p.append(where, what);
  } else {
    p.textContent = text;
  }
  return p;
}

export class ScheduleBoxes {
  constructor() {
    this.errorBox = makeBox('schedule-error');
    this.questionBox = makeBox('schedule-question');
  }

  // What was not done, and why: texts, or { line, text } for a CSV file's
  // line.
  error(heading, reasons) {
    const details = reasons.map((reason) =>
      typeof reason === 'string' ? detail(reason) : detail(reason.text, reason.line),
    );
    return ask(this.errorBox, 48, heading, details, [{ text: 'OK', value: 'ok' }]);
  }

  question(heading, buttons) {
    return ask(this.questionBox, 32, heading, [], buttons);
  }
}
