// The order in which Tab goes through the window, as on the desktop: the
// window's controls and frames stand in rows (those whose heights overlap
// share a row: a control joins the row while it starts above the lowest
// bottom in the row so far), each row read from left to right (then from
// the top); a frame's controls are read the same way inside it and take the
// frame's place. A frame without stops takes no place.

const focusableKinds = new Set(['textbox', 'combobox', 'button', 'checkbox']);

// The frame a control stands in: '' for the window, as the view places it.
function frameOf(byName, control) {
  if (!control.parent) return '';
  const parent = byName.get(control.parent);
  return parent && parent.kind !== 'window' ? control.parent : '';
}

const top = (entry) => entry.place[1];
const bottom = (entry) => entry.place[1] + Math.max(entry.place[3], 0);

function appendStops(controls, byName, frame, stops) {
  const entries = [];
  for (const control of controls) {
    if (control.kind === 'window' || frameOf(byName, control) !== frame) continue;
    const entry = { place: control.place, stops: [] };
    appendStops(controls, byName, control.name, entry.stops);
    if (entry.stops.length === 0 && focusableKinds.has(control.kind))
      entry.stops.push(control.name);
    if (entry.stops.length > 0) entries.push(entry);
  }
  entries.sort((a, b) => top(a) - top(b)); // stable
  for (let row = 0; row < entries.length; ) {
    let rowBottom = bottom(entries[row]);
    let end = row + 1;
    for (; end < entries.length && top(entries[end]) < rowBottom; ++end)
      rowBottom = Math.max(rowBottom, bottom(entries[end]));
    const inRow = entries
      .slice(row, end)
      .sort((a, b) => a.place[0] - b.place[0] || top(a) - top(b));
    for (const entry of inRow) stops.push(...entry.stops);
    row = end;
  }
}

// The names of the controls that take the focus, in Tab order.
export function tabOrder(controls) {
  const byName = new Map(controls.map((control) => [control.name, control]));
  const stops = [];
  appendStops(controls, byName, '', stops);
  return stops;
}
