// The window as it opens, written into the page when the site is built
// (first_paint.mjs): the browser paints it with the page, before the
// module has come. It is a copy of the window this view draws (its places
// in a stylesheet of its own, scoped to it), so that the view, once the
// module is ready, takes its place without a visible change. What the
// person does in the copy meanwhile is kept: each edit of a box or list
// field with its whole text, the end of the edit as the person leaves the
// field, and each press of a button or check box (what was typed and
// ticked before this script came, it finds in the boxes); the view feeds them to
// the module in order as it takes over, and the person stays in the field
// they were in, with their selection.
export class FirstPaint {
  constructor(root) {
    this.window = root.querySelector(':scope > .window.first-paint');
    this.bar = document.querySelector('.sheet-actions.first-paint');
    this.events = [];
    if (!this.window) return;
    this.recording = true;
    let edited = null;
    const nameOf = (target) => target.closest('[data-name]')?.dataset.name;
    for (const input of this.window.querySelectorAll('input')) {
      if (input.type === 'checkbox') {
        if (input.checked !== input.defaultChecked) this.events.push(['click', nameOf(input)]);
      } else if (input.value !== input.defaultValue) {
        this.events.push(['edit', nameOf(input), input.value]);
        if (input === document.activeElement) edited = nameOf(input);
        else this.events.push(['leave', nameOf(input)]);
      }
    }
    this.window.addEventListener('input', (event) => {
      if (!this.recording || event.target.type === 'checkbox') return;
      edited = nameOf(event.target);
      this.events.push(['edit', edited, event.target.value]);
    });
    this.window.addEventListener('focusout', (event) => {
      if (!this.recording || edited === null || nameOf(event.target) !== edited) return;
      this.events.push(['leave', edited]);
      edited = null;
    });
    this.window.addEventListener('click', (event) => {
      const pressed = event.target.closest('.button, .checkbox');
      if (this.recording && pressed && (event.target.type === 'checkbox' || !pressed.matches('.checkbox')))
        this.events.push(['click', pressed.dataset.name]);
    });
  }

  // Once the copy is painted, its fonts loaded: the view takes its place
  // only then, so that the page's largest paint is the copy's, with the
  // page, not the view's after the module. A browser tells a paint some
  // frames after it, and forgets it if what it painted has left the page
  // meanwhile: the view waits for that word, a moment at most.
  async painted() {
    if (!this.window) return;
    await document.fonts.ready;
    const frame = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
    if (!PerformanceObserver.supportedEntryTypes?.includes('largest-contentful-paint')) return frame();
    return new Promise((resolve) => {
      const observer = new PerformanceObserver((list) => {
        if (!list.getEntries().some((entry) => this.window?.contains(entry.element))) return;
        observer.disconnect();
        resolve();
      });
      observer.observe({ type: 'largest-contentful-paint', buffered: true });
      setTimeout(() => {
        observer.disconnect();
        resolve();
      }, 300);
    });
  }

  // Takes the copy out of the page; what the person was in, and the
  // selection there, for the view to take over.
  remove() {
    if (!this.window) return null;
    const active = document.activeElement;
    const name = this.window.contains(active) ? active.closest('[data-name]')?.dataset.name : undefined;
    const kept = name && { name, start: active.selectionStart, end: active.selectionEnd };
    this.recording = false;
    this.window.remove();
    this.bar?.remove();
    this.window = null;
    return kept || null;
  }
}
