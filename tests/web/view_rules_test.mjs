// The page's own rules, under node: the separator taken from the browser's
// language or the address, with the table of decimal signs the build writes
// from the CLDR data (CALC_DECIMAL_SIGNS names it, CALC_CLDR_DIR the data),
// the captions' measures it keeps, and twips to pixels. (The Tab order, the layers and a caption's room come
// from the module, as view_geometry reckons them for every view.)
import assert from 'node:assert/strict';
import { readdirSync } from 'node:fs';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { fieldText, longestFieldText } from '../../web/view/field_text.js';
import { KeptMeasures } from '../../web/view/kept_measures.js';
import { decimalSeparator, intlSeparator, localeOf, signTable, tableSeparator } from '../../web/view/separator.js';
import { pixels, rectOf } from '../../web/view/twips.js';

const table = signTable(await import(pathToFileURL(process.env.CALC_DECIMAL_SIGNS)));

test('the separator is the first language\'s decimal sign unless ?sep= says', () => {
  const rows = [
    ['', ['ru-RU', 'en-US'], ','],
    ['', ['en-US', 'ru-RU'], '.'],
    ['', [], '.'],
    ['?sep=.', ['ru-RU'], '.'],
    ['?sep=,', ['en-US'], ','],
    ['?sep=%2C', ['en-US'], ','],
    ['?sep=;', ['en-US'], '.'],
    ['?other=1&sep=.', ['de-DE'], '.'],
  ];
  for (const [search, languages, separator] of rows)
    assert.equal(decimalSeparator(search, languages, table), separator, `${search} ${languages}`);
});

test('languages that write a comma give ",", those that write a point "."', () => {
  // Languages that write a decimal comma, Chromium's own data lacking the
  // first eight; Mongolian writes a point.
  const comma = ['kk', 'be', 'hy', 'az', 'uz', 'ky', 'ka', 'ru', 'de', 'fr', 'uk', 'sr'];
  const point = ['en', 'ja', 'zh', 'mn', 'ko', 'he', 'hi', 'th'];
  const rows = [
    ...comma.map((language) => [language, ',']),
    ...point.map((language) => [language, '.']),
    // A region that writes the other sign than its language, a region
    // whose parent is not its language (es-MX under es-419), a region and
    // a language the data does not name, a script, a tag with a region
    // only likely subtags give a script (pa-PK is pa-Arab-PK), variants
    // and extensions, letters in other cases, a tag that names its
    // numbering system, and tags that are no language.
    ['de-CH', '.'], ['en-ZA', ','], ['en-DE', ','], ['es-MX', '.'], ['es-419', '.'],
    ['de-US', ','], ['kk-KZ', ','], ['qqq', '.'], ['sr-Latn-RS', ','], ['zh-Hant-TW', '.'],
    ['pa', '.'], ['pa-PK', ','], ['pa-Arab-PK', ','], ['de-CH-1996', '.'], ['ru-RU-u-ca-gregory', ','],
    ['RU-ru', ','], ['sr_latn_rs', ','], ['ar-u-nu-latn', '.'], ['x-private', '.'], ['', '.'],
  ];
  for (const [language, separator] of rows)
    assert.equal(decimalSeparator('', [language], table), separator, language);
});

test('a tag is cut to its language, script and region', () => {
  const rows = [
    ['ru', 'ru'], ['sr-latn-rs', 'sr-Latn-RS'], ['es-419', 'es-419'], ['de-CH-1996', 'de-CH'],
    ['en-u-nu-arab', 'en'], ['zh-hant', 'zh-Hant'], ['1ab', null], ['x-private', null],
  ];
  for (const [tag, locale] of rows) assert.equal(localeOf(tag), locale, tag);
});

// The Debian data is older than node's: these languages' signs have
// changed in CLDR since (Arabic and Sindhi to the Latin digits and their
// point, Khmer to the point, Romansh to the comma).
const changedSince = new Set(['ar', 'km', 'rm', 'sd']);

test('the table answers every locale of the CLDR data as node\'s Intl does', () => {
  const tags = readdirSync(`${process.env.CALC_CLDR_DIR}/main`)
    .map((file) => file.replace(/\.xml$/, '').replaceAll('_', '-'))
    .filter((tag) => tag !== 'root' && Intl.NumberFormat.supportedLocalesOf([tag]).length === 1);
  assert.ok(tags.length > 700, `${tags.length} locales`);
  const wrong = tags.filter(
    (tag) => !changedSince.has(localeOf(tag).split('-')[0]) && tableSeparator(tag, table) !== intlSeparator(tag),
  );
  assert.deepEqual(wrong, []);
});

test('15 twips a pixel, each length rounded on its own', () => {
  assert.equal(pixels(1440), 96);
  assert.equal(pixels(-15), -1);
  assert.equal(pixels(22), 1);
  assert.equal(pixels(23), 2);
  assert.deepEqual(rectOf([1110, 1470, 10905, 4395]), { left: 74, top: 98, width: 727, height: 293 });
});

test('the page keeps its latest measures and forgets the rest', () => {
  const kept = new KeptMeasures(3);
  const measured = [];
  const get = (key) => kept.get(key, () => (measured.push(key), key.length));
  for (const key of ['a', 'bb', 'ccc', 'a', 'dddd', 'bb', 'a', 'ccc']) get(key);
  // 'a' used again is kept when 'dddd' comes; 'bb', then the oldest, is
  // measured anew, and 'ccc' after it.
  assert.deepEqual(measured, ['a', 'bb', 'ccc', 'dddd', 'bb', 'ccc']);
  assert.equal(kept.size, 3);
  assert.equal(get('dddd'), 4);

  // A long run of new captions (every result line another text) keeps the
  // page's own bound, and the captions in use stay measured.
  const page = new KeptMeasures();
  let calls = 0;
  for (let i = 0; i < 20000; ++i) {
    page.get('window caption', () => ++calls);
    page.get(`result ${i}`, () => ++calls);
  }
  assert.equal(page.size, 512);
  assert.equal(calls, 20001);
});

test('a field\'s text reaches the module as the form model keeps it', () => {
  const cases = [
    ['plain', '90,5', '90,5'],
    ['a NUL is dropped', '1\u00002', '12'],
    ['a lone high surrogate swallows nothing', '1\ud8002', '1\ufffd2'],
    ['a lone low surrogate', '\udc00x', '\ufffdx'],
    ['a pair is one character', '\ud83d\ude00', '\ud83d\ude00'],
  ];
  for (const [name, text, expected] of cases) assert.equal(fieldText(text), expected, name);
  const long = 'Ж'.repeat(longestFieldText + 5) + '\ud83d\ude00';
  assert.equal(fieldText(long), 'Ж'.repeat(longestFieldText));
  assert.equal(fieldText('\ud83d\ude00'.repeat(longestFieldText + 1)).length, 2 * longestFieldText);
});
