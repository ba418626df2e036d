// A program's page: loads the module, opens the program's window with the
// separator of the browser's language (or of ?sep=), draws it and feeds it
// the person's events. A message box an event raised is shown before the
// window is drawn anew, as on the desktop, where the window is redrawn once
// its handlers have finished. The window's state is on the root as
// data-state: "busy", "message" while a box is open, "ready". The steps of
// the start are marked in the page's performance timeline (calc-module,
// calc-opened, calc-fonts, calc-view, calc-drawn) for the benchmark.
// The page comes with the window as it opens (first_paint.js), which the
// view takes over with what the person did in it meanwhile.
// The table of decimal signs, written from the CLDR data by the build.
import * as decimalSigns from 'calc-decimal-signs';
import { loadCalculators } from './calc_module.js';
import { FirstPaint } from './first_paint.js';
import { FormView } from './form_view.js';
import { keepEvents } from './kept_events.js';
import { cssFont } from './label_fit.js';
import { switchLayouts } from './layout_switch.js';
import { MessageBoxes } from './message_boxes.js';
import { keepOffline } from './offline.js';
import { PageStatus } from './page_status.js';
import { decimalSeparator, signTable } from './separator.js';
import { SheetActions } from './sheet_actions.js';
import { keepSeparator } from './site_links.js';

const root = document.getElementById('calculator');

function setState(state) {
  root.dataset.state = state;
}

const firstPaint = new FirstPaint(root);
// Loading, a stalled loading and a failed module, said under the window
// and its buttons.
const status = new PageStatus(root);
firstPaint.bar?.after(status.element);
let started = false;
function fail(error) {
  setState('failed');
  status.failed(error, started);
}

// The faces the window opens in: loaded while the module compiles (once
// the copy of the window is painted, which the touch layout paints in
// the system's face), so that they are ready as it opens.
const windowFaces = ['11px "Calc Sans"', 'bold 11px "Calc Sans"', 'italic bold 11px "Calc Sans"'];

// The faces the window's controls use, loaded before any caption is
// measured.
function loadFonts(controls) {
  const fonts = new Set(controls.map((control) => cssFont(control.font)));
  return Promise.all([...fonts].map((font) => document.fonts.load(font)));
}

// In the window's layout the window is scaled down as a whole where the
// screen is narrower (its
// size known from the snapshot, so that nothing is laid out before the
// first frame). The scaled window takes only its scaled room on the page,
// so that the page does not scroll sideways, nor a phone's browser widen
// its layout to the window's full width. The width is the layout's own
// (without a scroll bar; on a phone the device's width the page asks for).
function fitToScreen(view) {
  const { width, height } = view.outerSize();
  const touch = document.documentElement.dataset.layout === 'touch';
  const scale = touch ? 1 : Math.min(1, (document.documentElement.clientWidth - 24) / width);
  const scaled = scale < 1;
  view.element.style.transform = scaled ? `scale(${scale})` : '';
  root.classList.toggle('scaled', scaled);
  root.style.width = scaled ? `${width * scale}px` : '';
  root.style.height = scaled ? `${height * scale}px` : '';
}

async function start() {
  performance.mark('calc-start');
  setState('busy');
  const program = document.documentElement.dataset.program;
  let view = null;
  switchLayouts(document.getElementById('layout-switch'), () => view && fitToScreen(view));
  keepSeparator(location.search, document.querySelectorAll('.site-nav a'));
  // The module and the faces are fetched once the copy of the window is
  // painted, so that nothing of them delays that paint.
  await firstPaint.painted();
  const loading = loadCalculators(fail);
  for (const face of windowFaces) document.fonts.load(face);
  // The language's number format is looked up while the module compiles.
  const separator = decimalSeparator(location.search, navigator.languages, signTable(decimalSigns));
  // What the person did before a reload of the page is fed again as the
  // window opens.
  const calculators = keepEvents(await loading, `calc-events ${program} ${separator}`);
  performance.mark('calc-module');
  const opened = calculators.open(program, separator);
  performance.mark('calc-opened');
  await loadFonts(opened.controls);
  performance.mark('calc-fonts');

  const boxes = new MessageBoxes(document.body);
  const handle = async (answer) => {
    if (answer.error) throw new Error(answer.error);
    if (answer.messages.length > 0) {
      setState('message');
      await boxes.showAll(answer.messages);
    }
    view.sync(answer);
    setState('ready');
  };
  view = new FormView(root, opened, {
    edit: (name, text) => handle(calculators.edit(name, text)),
    leave: (name) => handle(calculators.leave(name)),
    pick: (name, index) => handle(calculators.pick(name, index)),
    click: (name) => handle(calculators.click(name)),
  });
  new SheetActions(root, calculators);
  // F1 tells what the program is, as on the desktop.
  addEventListener('keydown', (event) => {
    if (event.key !== 'F1' || document.querySelector('dialog[open]')) return;
    event.preventDefault();
    boxes.show(calculators.about());
  });
  // For the scenario driver's var: the window-level variables by name.
  globalThis.calculatorVariable = (name) => calculators.variable(name);
  performance.mark('calc-view');
  const { events } = firstPaint;
  const focus = firstPaint.remove();
  await handle(opened);
  for (const [event, name, text] of events) {
    if (event === 'edit') await handle(calculators.edit(name, text));
    else if (event === 'leave') await view.leave(name);
    else await handle(calculators.click(name));
  }
  fitToScreen(view);
  addEventListener('resize', () => fitToScreen(view));
  if (focus) view.focusField(focus);
  else view.focusFirstStop();
  started = true;
  status.ready();
  requestAnimationFrame(() => performance.mark('calc-drawn'));
  keepOffline();
}

start().catch(fail);
