// What the page says of the calculator when there is no window to show or
// the window cannot go on: that it is loading (the note appears only if
// the loading takes a moment), that the module has not come after a while
// (a stalled connection), and that it failed, at the start or in an event
// (a trap of the module leaves it in no state to go on). The last two ask
// for a reload, with a button for it; a failed window no longer takes
// events.
export const stalledAfter = 15000; // ms

export class PageStatus {
  constructor(root) {
    this.root = root;
    this.element = document.createElement('div');
    this.element.className = 'calc-status loading';
    this.element.setAttribute('role', 'status');
    this.text = document.createElement('p');
    this.text.textContent = 'Загрузка калькулятора…';
    this.detail = document.createElement('p');
    this.detail.className = 'calc-status-detail';
    this.detail.hidden = true;
    this.element.append(this.text, this.detail);
    root.after(this.element);
    this.timer = setTimeout(() => {
      this.ask('Калькулятор загружается слишком долго: проверьте соединение с сетью и обновите страницу.');
    }, stalledAfter);
  }

  ready() {
    clearTimeout(this.timer);
    this.element.hidden = true;
  }

  // The module failed: nothing of the window can be trusted any longer.
  // What went wrong is added as the browser tells it.
  failed(error, started) {
    clearTimeout(this.timer);
    this.root.inert = true;
    this.root.classList.add('failed');
    this.ask(
      started
        ? 'В калькуляторе произошла ошибка, и он остановлен. Обновите страницу.'
        : 'Калькулятор не запустился. Обновите страницу.',
      error?.message || String(error),
    );
  }

  ask(text, detail = '') {
    this.element.hidden = false;
    this.element.className = 'calc-status asking';
    this.element.setAttribute('role', 'alert');
    this.text.textContent = text;
    this.detail.textContent = detail;
    this.detail.hidden = detail === '';
    if (!this.reload) {
      this.reload = document.createElement('button');
      this.reload.type = 'button';
      this.reload.textContent = 'Обновить страницу';
      this.reload.addEventListener('click', () => location.reload());
      this.element.append(this.reload);
    }
  }
}
