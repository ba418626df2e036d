// The window as it opens, written into the page when the site is built
// (first_paint.mjs): the browser paints it with the page, before the
// module has come. It is a copy of the window this view draws (its places
// in a stylesheet of its own, scoped to it), so that the view, once the
// module is ready, takes its place without a visible change. What the
// person does in the copy meanwhile is kept: each edit of a box or list
// field with its whole text, the end of the edit as the person leaves the
// field, and each press of a button or check box. The page's head keeps
// them from the start (window.calcEarly) until this script takes them
// over; where it kept none, what was typed and ticked before is found in
// the boxes. The view feeds them to the module in order as it takes over,
// and the person stays in the field they were in, with their selection.
export class FirstPaint {
  constructor(root) {
    this.window = root.querySelector(':scope > .window.first-paint');
    this.bar = document.querySelector('.sheet-actions.first-paint');
    this.events = [];
    const early = takeEarlyEvents();
    if (!this.window) return;
    this.recording = true;
    this.edited = null;
    if (early) for (const [type, target, value] of early) this.record(type, target, value);
    else this.foundInBoxes();
    for (const type of ['input', 'focusout', 'click'])
      this.window.addEventListener(type, (event) => this.record(type, event.target, event.target.value));
  }

  // One event of the person's in the copy, as the module takes it.
  record(type, target, value) {
    if (!this.recording || !this.window.contains(target)) return;
    const name = target.closest('[data-name]')?.dataset.name;
    if (type === 'input' && target.type !== 'checkbox') {
      this.edited = name;
      this.events.push(['edit', name, value]);
    } else if (type === 'focusout' && this.edited !== null && name === this.edited) {
      this.events.push(['leave', name]);
      this.edited = null;
    } else if (type === 'click') {
      const pressed = target.closest('.button, .checkbox');
      if (pressed && (target.type === 'checkbox' || !pressed.matches('.checkbox')))
        this.events.push(['click', pressed.dataset.name]);
    }
  }

  // What the boxes and ticks hold other than the copy's own.
  foundInBoxes() {
    const nameOf = (target) => target.closest('[data-name]')?.dataset.name;
    for (const input of this.window.querySelectorAll('input')) {
      if (input.type === 'checkbox') {
        if (input.checked !== input.defaultChecked) this.events.push(['click', nameOf(input)]);
      } else if (input.value !== input.defaultValue) {
        this.events.push(['edit', nameOf(input), input.value]);
        if (input === document.activeElement) this.edited = nameOf(input);
        else this.events.push(['leave', nameOf(input)]);
      }
    }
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

// The events the page's head kept before this script came ([type, target,
// value] each), its keeping ended; null where the head kept none.
export function takeEarlyEvents() {
  const early = globalThis.calcEarly;
  globalThis.calcEarly = null;
  return Array.isArray(early) ? early : null;
}
