// The view's own rules, under node: the separator taken from the browser's
// language or the address, the desktop's Tab order, the free room of a
// caption, twips to pixels.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { freeRight } from '../../web/view/label_fit.js';
import { decimalSeparator } from '../../web/view/separator.js';
import { tabOrder } from '../../web/view/tab_order.js';
import { pixels, rectOf } from '../../web/view/twips.js';

test('the separator is the first language\'s decimal sign unless ?sep= says', () => {
  const rows = [
    ['', ['ru-RU', 'en-US'], ','],
    ['', ['de-DE'], ','],
    ['', ['fr'], ','],
    ['', ['en-US', 'ru-RU'], '.'],
    ['', ['ja-JP'], '.'],
    ['', [], '.'],
    ['?sep=.', ['ru-RU'], '.'],
    ['?sep=,', ['en-US'], ','],
    ['?sep=%2C', ['en-US'], ','],
    ['?sep=;', ['en-US'], '.'],
    ['?other=1&sep=.', ['de-DE'], '.'],
  ];
  for (const [search, languages, separator] of rows)
    assert.equal(decimalSeparator(search, languages), separator, `${search} ${languages}`);
});

const row = (name, kind, place, parent = '') => ({ name, kind, place, parent, visible: true });

// The first row is the frame's with all that starts above its bottom, read
// from the left, the frame's own two rows in its place; a label, a frame
// without stops and a line take none; a control whose frame the table
// lacks stands in the window.
test('Tab goes by rows, left to right, a frame\'s stops in its place', () => {
  const controls = [
    row('Form1', 'window', [0, 0, 9000, 6000]),
    row('Text2', 'textbox', [3000, 1500, 900, 285]),
    row('Frame1', 'frame', [4000, 100, 3000, 2000]),
    row('Combo1', 'combobox', [120, 900, 900, 315], 'Frame1'),
    row('Label1', 'label', [120, 300, 900, 255], 'Frame1'),
    row('Check1', 'checkbox', [1500, 300, 900, 255], 'Frame1'),
    row('Text1', 'textbox', [200, 120, 900, 285]),
    row('ButtonB', 'button', [1200, 300, 900, 285]),
    row('Frame2', 'frame', [100, 3000, 3000, 1000]),
    row('Label2', 'label', [120, 300, 900, 255], 'Frame2'),
    row('Line1', 'line', [0, 0, 100, 100], 'Frame2'),
    row('cmdRaschet', 'button', [100, 4500, 5000, 400]),
    row('Outside', 'textbox', [100, 5200, 900, 285], 'NoSuchFrame'),
  ];
  assert.deepEqual(tabOrder(controls), [
    'Text1', 'ButtonB', 'Text2', 'Check1', 'Combo1', 'cmdRaschet', 'Outside',
  ]);
});

// A caption may run up to the first visible control of its row to its
// right, else to 60 twips inside its frame's edge.
test('a caption\'s free room ends at its row\'s next control or the frame edge', () => {
  const frame = row('Frame1', 'frame', [0, 0, 4000, 2000]);
  const label = row('Label1', 'label', [120, 300, 1000, 255], 'Frame1');
  const box = row('Text1', 'textbox', [2000, 280, 900, 285], 'Frame1');
  const hidden = { ...row('Text2', 'textbox', [1500, 300, 300, 285], 'Frame1'), visible: false };
  const below = row('Text3', 'textbox', [1300, 900, 300, 285], 'Frame1');
  const controls = [frame, label, box, hidden, below];
  const byName = new Map(controls.map((c) => [c.name, c]));
  assert.equal(freeRight(byName, controls, label), 2000);
  assert.equal(freeRight(byName, [frame, label, below], label), 3940);
});

test('15 twips a pixel, each length rounded on its own', () => {
  assert.equal(pixels(1440), 96);
  assert.equal(pixels(-15), -1);
  assert.equal(pixels(22), 1);
  assert.equal(pixels(23), 2);
  assert.deepEqual(rectOf([1110, 1470, 10905, 4395]), { left: 74, top: 98, width: 727, height: 293 });
});
