// The page's own rules, under node: the separator taken from the browser's
// language or the address, with the table of decimal signs that answers
// for most languages without Intl, and twips to pixels. (The Tab order, the layers
// and a caption's room come from the module, as view_geometry reckons them
// for every view.)
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { commaLanguages, pointLanguages } from '../../web/view/decimal_signs.js';
import { decimalSeparator, intlSeparator, tableSeparator } from '../../web/view/separator.js';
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
    // Regions that write the other sign than their language, tags the
    // table leaves to Intl (a script, an extension, a language or a
    // region it does not settle), and tags in other cases.
    ['', ['de-CH'], '.'],
    ['', ['en-ZA'], ','],
    ['', ['es-MX'], '.'],
    ['', ['es-419'], '.'],
    ['', ['RU-ru'], ','],
    ['', ['sr-Latn-RS'], ','],
    ['', ['ar-u-nu-latn'], '.'],
    ['', ['be-BY'], intlSeparator('be-BY')],
    ['', ['en-CZ'], intlSeparator('en-CZ')],
  ];
  for (const [search, languages, separator] of rows)
    assert.equal(decimalSeparator(search, languages), separator, `${search} ${languages}`);
});

// The regions Intl names: two capital letters or three digits.
function intlRegions() {
  const names = new Intl.DisplayNames('en', { type: 'region', fallback: 'none' });
  const letters = [...'ABCDEFGHIJKLMNOPQRSTUVWXYZ'];
  const codes = letters.flatMap((a) => letters.map((b) => a + b));
  for (let i = 0; i < 1000; ++i) codes.push(String(i).padStart(3, '0'));
  return codes.filter((code) => {
    try {
      return names.of(code) !== undefined;
    } catch {
      return false;
    }
  });
}

test('the table of decimal signs says what Intl says, for each language in it and each region', () => {
  const languages = [...commaLanguages.split(' '), ...pointLanguages.split(' ')];
  const regions = intlRegions();
  assert.ok(regions.length > 250, `${regions.length} regions`);
  const wrong = [];
  let settled = 0;
  for (const language of languages)
    for (const tag of [language, ...regions.map((region) => `${language}-${region}`)]) {
      const fromTable = tableSeparator(tag);
      if (fromTable === undefined) continue;
      settled += 1;
      if (fromTable !== intlSeparator(tag)) wrong.push(`${tag} ${fromTable}`);
    }
  assert.deepEqual(wrong, []);
  assert.ok(settled > languages.length * (regions.length - 1), `${settled} tags settled`);
});

test('15 twips a pixel, each length rounded on its own', () => {
  assert.equal(pixels(1440), 96);
  assert.equal(pixels(-15), -1);
  assert.equal(pixels(22), 1);
  assert.equal(pixels(23), 2);
  assert.deepEqual(rectOf([1110, 1470, 10905, 4395]), { left: 74, top: 98, width: 727, height: 293 });
});
