// Draws a calculator window from the module's snapshot: one element per
// control at 1 px per 15 twips at its place in its frame or window, with
// the control's caption, font and system colours; the sketches' lines as
// SVG. The window's controls stand in the page in the window's Tab order,
// each box's or list's label just before it, so that Tab and a screen
// reader go through them as through the window; each lies over the others
// in the module's order, and a frame is a group, named by its caption, of
// the controls at its place. A list or box is named by its label's caption,
// a stepper by what it does, and the result line tells a reader its new
// text as it comes.
// The person's edits, their ends, picks and clicks go to the given
// handlers; the window is drawn by sync(), with the whole snapshot as the
// window opens and after every event with the controls the event changed,
// which it brings in line (the module answers an event with those alone).
// The view keeps no state of the program: the end of an edit is reported
// while the module says that the field's edit is open, and so once.
// The same controls also carry their places in the touch layout
// (touch_layout.js), which the stylesheet takes on narrow and touch
// screens: a number box asks for the decimal keypad, a stepper and what a
// press writes are marked for it.
// The names the snapshot writes for the controls' kinds and line styles,
// from the module's table of its format (web/module/snapshot_format.h).
import { kinds, styles } from 'calc-snapshot-format';
import { listenToEdits } from './box_edits.js';
import { ComboBox } from './combo_box.js';
import { Measurer, cssFont, placeLabel } from './label_fit.js';
import { sketchedLabel, touchPlaces } from './touch_layout.js';
import { pointPixels, rectOf } from './twips.js';

const titleHeight = 24; // the caption bar, as the stylesheet has it
const svgNamespace = 'http://www.w3.org/2000/svg';
// Qt's dash-dot-dot pattern, in pen widths.
const dashDotDot = [4, 2, 1, 2, 1, 2];

// Writes a place only when it moved, so that a sync that changes nothing
// makes the browser lay out nothing.
function setRect(element, rect) {
  const place = `${rect.left},${rect.top},${rect.width},${rect.height}`;
  if (element.dataset.place === place) return;
  element.dataset.place = place;
  const style = element.style;
  style.left = `${rect.left}px`;
  style.top = `${rect.top}px`;
  style.width = `${rect.width}px`;
  style.height = `${rect.height}px`;
}

function colour(index) {
  return index === null ? 'transparent' : `var(--system-${index})`;
}

// The window's palette: each system colour's value, as custom properties
// of the page (its message boxes and lists take them too).
function usePalette(palette) {
  for (const [index, value] of Object.entries(palette))
    document.documentElement.style.setProperty(`--system-${index}`, value);
}

export class FormView {
  constructor(host, snapshot, handlers) {
    this.handlers = handlers;
    // Enter presses the calculate button wherever the focus is, unless on
    // another button.
    this.defaultButton = snapshot.calculate;
    this.editing = snapshot.editing ?? null;
    this.controls = snapshot.controls;
    this.byName = new Map(this.controls.map((c) => [c.name, c]));
    usePalette(snapshot.palette);
    this.resultLine = snapshot.result_line ?? null;
    this.outputs = snapshot.outputs ?? [];
    this.items = new Map(); // name -> { element, combo?, input?, caption? }
    this.lineLayers = new Map(); // container name ('' the window) -> svg

    this.element = document.createElement('div');
    this.element.className = 'window';
    // The window's caption heads the page.
    this.title = document.createElement('h1');
    this.title.className = 'window-title';
    this.client = document.createElement('div');
    this.client.className = 'window-client';
    this.element.append(this.title, this.client);
    host.append(this.element);
    this.measurer = new Measurer(this.client);

    // Each control over those before it, as the module orders them; every
    // frame comes before its controls.
    const layered = this.controls.filter((c) => c.kind === kinds.Window || c.layer !== undefined);
    layered.sort((a, b) => (a.layer ?? -1) - (b.layer ?? -1));
    // The captions are measured before any control is made, so that a
    // wrapped caption's measure lays out the measuring block alone; the
    // window itself is laid out once, as it is drawn. The measures are
    // kept for the first sync.
    for (const control of layered) if (control.kind === kinds.Label) placeLabel(this.measurer, control);
    for (const control of layered) this.create(control);
    this.arrange();
    this.namedBoxes = this.controls
      .filter((c) => c.named_by !== undefined && this.items.has(c.name))
      .map((c) => c.name);
    this.client.addEventListener('keydown', (event) => this.enter(event));
  }

  item(name) {
    return this.items.get(name);
  }

  // The frame the control stands in, or null in the window or a picture.
  frameOf(control) {
    const parent = this.byName.get(control.parent);
    return parent?.kind === kinds.Frame ? parent : null;
  }

  // A picture holds its sketch inside it; the controls of a frame stand in
  // the window's client, at the frame's place.
  container(control) {
    const parent = this.byName.get(control.parent);
    if (parent?.kind === kinds.Picture) return this.create(parent).element;
    if (parent?.kind === kinds.Frame) this.create(parent);
    return this.client;
  }

  // Where the control's own place starts in its container, in pixels.
  origin(control) {
    const frame = this.frameOf(control);
    if (!frame) return { left: 0, top: 0 };
    const outer = this.origin(frame);
    const { left, top } = rectOf(frame.place);
    return { left: outer.left + left, top: outer.top + top };
  }

  rectIn(control, rect = rectOf(control.place)) {
    const { left, top } = this.origin(control);
    return { ...rect, left: rect.left + left, top: rect.top + top };
  }

  create(control) {
    const made = this.items.get(control.name);
    if (made) return made;
    if (control.kind === kinds.Window) {
      const item = { element: this.element };
      this.items.set(control.name, item);
      this.element.dataset.name = control.name;
      return item;
    }
    const parent = this.container(control);
    const item = this.build(control, parent);
    if (control.kind !== kinds.Line) {
      const element = item.element;
      element.id = `control-${control.name}`;
      element.dataset.name = control.name;
      element.dataset.kind = control.kind;
      element.style.font = cssFont(control.font);
      if (control.font.underline) element.style.textDecoration = 'underline';
      element.style.background = colour(control.colours.fill);
      element.style.color = colour(control.colours.text);
      if (control.name === this.resultLine) {
        element.setAttribute('aria-live', 'polite');
        element.setAttribute('aria-atomic', 'true');
      }
      // The window's controls lie on each other in the module's order; a
      // sketch's inside its picture in the order they are made.
      if (parent === this.client) element.style.zIndex = String(control.layer + 1);
      else parent.append(element);
    }
    this.items.set(control.name, item);
    return item;
  }

  build(control, parent) {
    const name = control.name;
    switch (control.kind) {
      case kinds.TextBox: {
        const input = document.createElement('input');
        input.type = 'text';
        input.className = 'control textbox';
        input.spellcheck = false;
        input.autocomplete = 'off';
        // Every box of the windows holds a number.
        input.inputMode = 'decimal';
        listenToEdits(input, {
          edit: (text) => this.handlers.edit(name, text),
          leave: () => this.leave(name),
        });
        return { element: input, input };
      }
      case kinds.ComboBox: {
        const combo = new ComboBox(name, this.client, {
          onEdit: (text) => this.handlers.edit(name, text),
          onLeave: () => this.leave(name),
          onPick: (index) => this.handlers.pick(name, index),
        });
        return { element: combo.element, combo, input: combo.field };
      }
      case kinds.Button: {
        const button = document.createElement('button');
        button.type = 'button';
        button.className = control.steps === undefined ? 'control button' : 'control button stepper';
        button.addEventListener('click', () => this.handlers.click(name));
        return { element: button, input: button };
      }
      case kinds.CheckBox: {
        const label = document.createElement('label');
        label.className = 'control checkbox';
        const input = document.createElement('input');
        input.type = 'checkbox';
        const caption = document.createElement('span');
        label.append(input, caption);
        input.addEventListener('click', () => this.handlers.click(name));
        return { element: label, input, caption };
      }
      case kinds.Frame: {
        const frame = document.createElement('div');
        frame.className = 'control frame';
        frame.setAttribute('role', 'group');
        const caption = document.createElement('span');
        caption.className = 'frame-caption';
        caption.id = `caption-${name}`;
        frame.setAttribute('aria-labelledby', caption.id);
        frame.append(caption);
        return { element: frame, caption };
      }
      case kinds.Picture: {
        const picture = document.createElement('div');
        picture.className = 'control picture';
        return { element: picture };
      }
      case kinds.Line: {
        const line = document.createElementNS(svgNamespace, 'line');
        line.dataset.name = name;
        line.setAttribute('stroke', colour(control.colours.text));
        line.setAttribute('stroke-linecap', 'square');
        this.lineLayer(control, parent).append(line);
        return { element: line };
      }
      default: {
        const label = document.createElement('div');
        label.className = this.outputs.includes(name) ? 'control label output' : 'control label';
        return { element: label };
      }
    }
  }

  // The lines of a picture are drawn in it; those of a frame or of the
  // window in a layer of their own at its place, over what lies under them.
  lineLayer(control, container) {
    const frame = this.frameOf(control);
    const key = container === this.client ? (frame?.name ?? '') : control.parent;
    let layer = this.lineLayers.get(key);
    if (!layer) {
      layer = document.createElementNS(svgNamespace, 'svg');
      layer.setAttribute('class', 'lines');
      layer.setAttribute('aria-hidden', 'true');
      if (frame) layer.dataset.frame = frame.name;
      container.append(layer);
      this.lineLayers.set(key, layer);
    }
    if (container === this.client) layer.style.zIndex = String(control.layer + 1);
    return layer;
  }

  // The window's controls go into the page in the order Tab visits them (a
  // hidden one is passed over while it is hidden), so that the page's own
  // Tab order is the window's; the window opens on the first. A box's or
  // list's label goes just before it, any other caption or picture before
  // the first stop of its frame (or of the window) that stands as low, and a
  // frame before what stands in it, which it owns as its group.
  arrange() {
    const stops = this.controls.filter((c) => c.tab !== undefined).sort((a, b) => a.tab - b.tab);
    const tabOf = new Map(stops.map((c, i) => [c.name, i]));
    const topOf = (c) => this.rectIn(c).top;
    const leftOf = (c) => this.rectIn(c).left;
    const namedAt = new Map(); // label -> the first stop it names
    for (const c of stops)
      if (c.named_by !== undefined && !namedAt.has(c.named_by)) namedAt.set(c.named_by, tabOf.get(c.name));
    const slotOf = (c) => {
      if (tabOf.has(c.name)) return tabOf.get(c.name);
      if (namedAt.has(c.name)) return namedAt.get(c.name) - 0.5;
      const frame = this.frameOf(c);
      const near = stops.filter((s) => !frame || this.frameOf(s) === frame);
      const below = near.find((s) => topOf(s) >= topOf(c));
      if (below) return tabOf.get(below.name) - 0.5;
      return near.length > 0 ? tabOf.get(near.at(-1).name) + 0.25 : stops.length;
    };
    const placed = this.controls.filter(
      (c) =>
        c.kind !== kinds.Window && c.kind !== kinds.Line && c.kind !== kinds.Frame && this.container(c) === this.client,
    );
    const keys = new Map(placed.map((c) => [c.name, [slotOf(c), 1, topOf(c), leftOf(c)]]));
    // A frame goes before the first of its controls.
    for (const frame of this.controls.filter((c) => c.kind === kinds.Frame)) {
      const inside = placed.filter((c) => this.frameOf(c) === frame).map((c) => keys.get(c.name)[0]);
      keys.set(frame.name, [inside.length > 0 ? Math.min(...inside) : slotOf(frame), 0, topOf(frame), leftOf(frame)]);
    }
    const byKey = (a, b) => {
      const [x, y] = [keys.get(a.name), keys.get(b.name)];
      for (let i = 0; i < x.length; i++) if (x[i] !== y[i]) return x[i] - y[i];
      return 0;
    };
    const ordered = this.controls.filter((c) => keys.has(c.name)).sort(byKey);
    this.client.prepend(...ordered.map((c) => this.items.get(c.name).element));
    for (const frame of this.controls.filter((c) => c.kind === kinds.Frame)) {
      const owned = ordered.filter((c) => this.frameOf(c) === frame).map((c) => `control-${c.name}`);
      if (owned.length > 0) this.items.get(frame.name).element.setAttribute('aria-owns', owned.join(' '));
    }
    this.firstStop = stops.length > 0 ? this.items.get(stops[0].name).input : null;
    this.placeForTouch(ordered);
  }

  // The places of the touch layout, and a sketch of the window's own lines
  // beside a label (the head's triangle) drawn again beside it there.
  placeForTouch(ordered) {
    const sketch = this.sketchForTouch(ordered);
    const places = touchPlaces(ordered, {
      frameOf: (c) => this.frameOf(c),
      outputs: this.outputs,
      calculate: this.defaultButton,
    });
    if (sketch) places.set('', { row: places.get(sketch.label).row, col: '2 / 3' });
    for (const [name, { row, col, end }] of places) {
      const style = name === '' ? sketch.svg.style : this.items.get(name).element.style;
      style.setProperty('--touch-row', String(row));
      if (col) style.setProperty('--touch-col', col);
      if (end) style.setProperty('--touch-end', String(end));
    }
  }

  sketchForTouch(ordered) {
    const lines = this.controls.filter((c) => c.kind === kinds.Line && !this.frameOf(c) && !c.parent);
    const labels = ordered.filter((c) => c.kind === kinds.Label && !this.frameOf(c));
    const found = sketchedLabel(lines, labels, rectOf);
    if (!found) return null;
    const svg = document.createElementNS(svgNamespace, 'svg');
    svg.setAttribute('class', 'touch-sketch');
    svg.setAttribute('aria-hidden', 'true');
    const { left, top, width, height } = found.box;
    svg.setAttribute('viewBox', `${left - 1} ${top - 1} ${width + 2} ${height + 2}`);
    for (const line of lines) {
      const item = this.items.get(line.name);
      item.twin = item.element.cloneNode();
      item.twin.removeAttribute('data-name');
      svg.append(item.twin);
    }
    const label = this.items.get(found.label.name).element;
    label.classList.add('sketched');
    label.before(svg);
    return { svg, label: found.label.name };
  }

  focusFirstStop() {
    this.firstStop?.focus({ preventScroll: true });
  }

  // The person back in the control they were in, with their selection.
  focusField({ name, start, end }) {
    const input = this.items.get(name)?.input;
    if (!input) return;
    input.focus({ preventScroll: true });
    if (start !== null && input.setSelectionRange) input.setSelectionRange(start, end);
  }

  // The window's size in pixels with its caption bar and border, as the
  // stylesheet draws them.
  outerSize() {
    const window = [...this.byName.values()].find((c) => c.kind === kinds.Window);
    const client = rectOf(window?.place ?? [0, 0, 0, 0]);
    return { width: client.width + 2, height: client.height + titleHeight + 3 };
  }

  // The end of the person's edit of the field, when one is open.
  leave(name) {
    return this.editing === name ? this.handlers.leave(name) : undefined;
  }

  // Enter on a button presses that button (the browser does); anywhere
  // else in the window it presses the calculate button, when it is shown
  // (the press ends an open edit); else, in a field, it ends the edit.
  enter(event) {
    if (event.key !== 'Enter' || event.defaultPrevented || event.isComposing) return;
    if (event.target.closest('button')) return;
    const target = this.items.get(this.defaultButton);
    if (target && target.element.checkVisibility()) {
      event.preventDefault();
      this.handlers.click(this.defaultButton);
      return;
    }
    const field = event.target.closest('[data-kind="textbox"], [data-kind="combobox"]');
    if (field) this.leave(field.dataset.name);
  }

  sync(snapshot) {
    this.editing = snapshot.editing ?? null;
    for (const control of snapshot.controls) this.byName.set(control.name, control);
    for (const control of snapshot.controls) this.syncControl(control);
    // What stands in a frame moves and hides with it.
    for (const frame of snapshot.controls.filter((c) => c.kind === kinds.Frame))
      for (const control of this.byName.values()) if (control.parent === frame.name) this.syncControl(control);
    // A box keeps the caption of its label as its name, when only the
    // label changed.
    for (const name of this.namedBoxes) this.syncName(this.items.get(name).input, this.byName.get(name));
  }

  syncControl(control) {
    const item = this.items.get(control.name);
    if (!item) return;
    const element = item.element;
    switch (control.kind) {
      case kinds.Window: {
        if (this.title.textContent !== control.text) this.title.textContent = control.text;
        const rect = rectOf(control.place);
        this.client.style.width = `${rect.width}px`;
        this.client.style.height = `${rect.height}px`;
        return;
      }
      case kinds.Label:
        this.syncLabel(element, control);
        break;
      case kinds.TextBox:
        if (item.input.value !== control.text) item.input.value = control.text;
        setRect(element, this.rectIn(control));
        break;
      case kinds.ComboBox:
        item.combo.sync(control);
        setRect(element, this.rectIn(control));
        if (!control.visible) item.combo.close();
        break;
      case kinds.Button:
        if (element.textContent !== control.text) element.textContent = control.text;
        // A stepper is named by what it does.
        if (control.spoken && element.getAttribute('aria-label') !== control.spoken)
          element.setAttribute('aria-label', control.spoken);
        setRect(element, this.rectIn(control));
        break;
      case kinds.CheckBox:
        if (item.caption.textContent !== control.text) item.caption.textContent = control.text;
        item.input.checked = control.ticked;
        setRect(element, this.rectIn(control));
        break;
      case kinds.Frame:
        if (item.caption.textContent !== control.text) item.caption.textContent = control.text;
        setRect(element, this.rectIn(control));
        this.syncFrameLines(control);
        break;
      case kinds.Picture:
        setRect(element, this.rectIn(control));
        break;
      case kinds.Line:
        this.syncLine(element, control);
        return;
    }
    if (element.hidden === control.visible) element.hidden = !control.visible;
    this.hideWithFrame(element, control);
  }

  // A control of a hidden frame is not seen, though it is shown itself.
  hideWithFrame(element, control) {
    const frame = this.frameOf(control);
    const hidden = frame !== null && this.frameHidden(frame);
    if (element.hasAttribute('data-frame-hidden') !== hidden) element.toggleAttribute('data-frame-hidden', hidden);
  }

  frameHidden(frame) {
    const outer = this.frameOf(frame);
    return !frame.visible || (outer !== null && this.frameHidden(outer));
  }

  // The layer of a frame's lines stands at the frame's place.
  syncFrameLines(frame) {
    const layer = this.lineLayers.get(frame.name);
    if (!layer) return;
    setRect(layer, this.rectIn(frame));
    layer.toggleAttribute('data-frame-hidden', this.frameHidden(frame));
  }

  // A box or list is named for people by the caption of its label, as it
  // stands (a caption may change with the direction), else by its name.
  syncName(input, control) {
    const name = this.byName.get(control.named_by)?.text || control.name;
    if (input.getAttribute('aria-label') !== name) input.setAttribute('aria-label', name);
  }

  syncLabel(element, control) {
    if (element.textContent !== control.text) element.textContent = control.text;
    const { rect, points, wrap } = placeLabel(this.measurer, control);
    setRect(element, this.rectIn(control, rect));
    if (element.dataset.points !== String(points)) {
      element.dataset.points = String(points);
      element.style.fontSize = `${pointPixels(points)}px`;
    }
    if (element.classList.contains('wrap') !== wrap) element.classList.toggle('wrap', wrap);
    if (element.style.textAlign !== control.align) element.style.textAlign = control.align;
  }

  syncLine(line, control) {
    const [x1, y1, x2, y2] = control.place.map((t) => Math.round(t / 15));
    const width = control.stroke.width;
    // Through the middle of the end pixels, so that a level line keeps its
    // width in whole pixels.
    const middle = width % 2 ? 0.5 : 0;
    const place = `${x1},${y1},${x2},${y2},${width}`;
    const twin = this.items.get(control.name).twin;
    if (line.dataset.place !== place) {
      line.dataset.place = place;
      for (const drawn of twin ? [line, twin] : [line])
        this.drawLine(drawn, control, [x1, y1, x2, y2].map((v) => v + middle));
    }
    if (line.hasAttribute('hidden') === control.visible) {
      line.toggleAttribute('hidden', !control.visible);
      twin?.toggleAttribute('hidden', !control.visible);
    }
  }

  drawLine(line, control, [x1, y1, x2, y2]) {
    const width = control.stroke.width;
    line.setAttribute('x1', x1);
    line.setAttribute('y1', y1);
    line.setAttribute('x2', x2);
    line.setAttribute('y2', y2);
    line.setAttribute('stroke-width', width);
    if (control.stroke.style === styles.dash_dot_dot)
      line.setAttribute('stroke-dasharray', dashDotDot.map((d) => d * width).join(' '));
  }
}
