// The page's own rules, under node: the separator taken from the browser's
// language or the address, and twips to pixels. (The Tab order, the layers
// and a caption's room come from the module, as view_geometry reckons them
// for every view.)
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { decimalSeparator } from '../../web/view/separator.js';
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

test('15 twips a pixel, each length rounded on its own', () => {
  assert.equal(pixels(1440), 96);
  assert.equal(pixels(-15), -1);
  assert.equal(pixels(22), 1);
  assert.equal(pixels(23), 2);
  assert.deepEqual(rectOf([1110, 1470, 10905, 4395]), { left: 74, top: 98, width: 727, height: 293 });
});
