// Where each control stands in the window's touch layout, for narrow and
// touch screens: one column of rows in the window's reading order (the
// order the page holds the controls in, which is the Tab order), each box
// and list under its label across the width, a stepper's box between its
// "−" and its "+", a frame a titled section of the rows of its controls
// (those of another frame or of the window that Tab reaches among them
// follow the section), and what a press writes (the designation, the
// result line, the flow, the head) right under the calculate button. The
// places are CSS custom properties of the controls (--touch-row, and
// --touch-col where a control does not take the whole width), which the
// stylesheet uses only in the touch layout; a frame takes --touch-end too,
// the row after its last.

// The grid's columns, as the stylesheet lays them out: the whole width
// from 2 to 5, a stepper's "−" in 2 / 3 and "+" in 4 / 5, its box between.
const columns = { minus: '2 / 3', box: '3 / 4', plus: '4 / 5' };

// The touch places of the controls the page holds in order (frames before
// what stands in them): name -> { row, col?, end? }. frameOf(control) is
// the frame the control stands in, or null.
export function touchPlaces(ordered, { frameOf, outputs = [], calculate = null }) {
  const outermost = (control) => {
    let frame = frameOf(control);
    while (frame && frameOf(frame)) frame = frameOf(frame);
    return frame;
  };
  const byName = new Map(ordered.map((c) => [c.name, c]));
  const writes = new Set(outputs.filter((name) => byName.has(name)));
  const stepped = (c) => c.steps !== undefined && byName.has(c.steps);

  // The rows in order: each section with all that stands in it, the press's
  // outputs after the calculate button; steppers ride in their box's row.
  const rows = [];
  const sections = new Map(); // top frame name -> its rows
  for (const control of ordered) {
    if (writes.has(control.name) || stepped(control)) continue;
    const top = control.kind === 'frame' && !frameOf(control) ? control : outermost(control);
    if (!top) {
      rows.push([control]);
      if (control.name === calculate) for (const name of writes) rows.push([byName.get(name)]);
      continue;
    }
    if (!sections.has(top.name)) {
      const section = [];
      sections.set(top.name, section);
      rows.push(section);
    }
    sections.get(top.name).push([control]);
  }
  // Outputs with no calculate button to follow go last.
  if (calculate === null || !byName.has(calculate)) for (const name of writes) rows.push([byName.get(name)]);

  const places = new Map();
  let next = 1;
  const place = (line) => {
    const row = next++;
    for (const control of line) places.set(control.name, { row });
  };
  for (const line of rows) {
    if (!Array.isArray(line[0])) {
      place(line);
      continue;
    }
    // A section: its frame's caption on the first row, its rows under it.
    for (const inner of line) place(inner);
    // Its frame, and any frame inside, runs on to the section's end.
    for (const inner of line) if (inner[0].kind === 'frame') places.get(inner[0].name).end = next;
  }
  for (const control of ordered) {
    if (!stepped(control)) continue;
    const box = places.get(control.steps);
    places.set(control.steps, { ...box, col: columns.box });
    places.set(control.name, { row: box.row, col: control.text === '+' ? columns.plus : columns.minus });
  }
  return places;
}

// The lines of a sketch beside a label (as the triangle of the temperature
// head): the label they stand level with, to their right, or null.
export function sketchedLabel(lines, labels, rectOf) {
  if (lines.length === 0) return null;
  const xs = lines.flatMap((l) => [l.place[0], l.place[2]]);
  const ys = lines.flatMap((l) => [l.place[1], l.place[3]]);
  const box = { left: Math.min(...xs), right: Math.max(...xs), top: Math.min(...ys), bottom: Math.max(...ys) };
  let nearest = null;
  for (const label of labels) {
    const [left, top, , height] = label.place;
    const level = Math.min(top + height, box.bottom) > Math.max(top, box.top);
    if (!level || left < box.right - 15) continue;
    if (!nearest || left < nearest.place[0]) nearest = label;
  }
  return nearest && { label: nearest, box: rectOf([box.left, box.top, box.right - box.left, box.bottom - box.top]) };
}
