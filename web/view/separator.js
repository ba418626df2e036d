// The decimal separator the calculators take as the system's: "," when the
// browser's first language writes a decimal comma, "." otherwise; ?sep=,
// or ?sep=. in the address overrides it. As on the desktop, any separator
// other than "." counts as ",".
//
// A language (with a region at most) of the table of decimal signs is
// answered from it; any other asks the browser's Intl, whose first number
// format takes tens of milliseconds to load and would hold up the start.
import { commaLanguages, otherSignRegions, pointLanguages, unsettledRegions } from './decimal_signs.js';

const words = (text) => text.split(' ');
const signs = new Map([
  ...words(commaLanguages).map((language) => [language, ',']),
  ...words(pointLanguages).map((language) => [language, '.']),
]);
const otherSign = new Set(words(otherSignRegions));
const unsettled = new Set(words(unsettledRegions));

// "ru", "de-CH", "es-419": a language and a region at most.
const plainTag = /^([a-z]{2,3})(?:-([a-z]{2}|[0-9]{3}))?$/i;

export function intlSeparator(language) {
  try {
    const parts = new Intl.NumberFormat(language).formatToParts(1.5);
    const decimal = parts.find((part) => part.type === 'decimal');
    return decimal && decimal.value !== '.' ? ',' : '.';
  } catch {
    return '.';
  }
}

// The language's separator from the table, or undefined where the table
// does not settle it.
export function tableSeparator(language) {
  const match = plainTag.exec(language);
  if (!match) return undefined;
  const base = match[1].toLowerCase();
  const sign = signs.get(base);
  if (!sign || !match[2]) return sign;
  const tag = `${base}-${match[2].toUpperCase()}`;
  if (unsettled.has(tag)) return undefined;
  if (!otherSign.has(tag)) return sign;
  return sign === ',' ? '.' : ',';
}

export function separatorOfLanguage(language) {
  return tableSeparator(language) ?? intlSeparator(language);
}

export function decimalSeparator(search, languages) {
  const asked = new URLSearchParams(search).get('sep');
  if (asked === ',' || asked === '.') return asked;
  return separatorOfLanguage(languages[0] || 'en');
}
