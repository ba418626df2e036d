// The decimal separator the calculators take as the system's: "," when the
// browser's first language writes a decimal comma, "." otherwise; ?sep=,
// or ?sep=. in the address overrides it. As on the desktop, any separator
// other than "." counts as ",": the rule is the desktop's
// (common/frame/decimal_separator.h), by the constants the build writes from it
// (calc-separator-rule). A language nothing here knows writes ".", as
// CLDR's root locale does.
//
// The language's sign comes from the table of decimal signs the build
// writes from the CLDR data (commaLocales and pointLocales, blank between
// tags): the browsers' own data lacks many languages (Chromium's writes
// "." for Kazakh or Georgian, which write a comma) and takes tens of
// milliseconds to load its first number format. Only a tag that names its
// numbering system (-u-nu-) asks the browser's Intl, which follows it.

import { askedSeparators, otherSignSeparator, pointSign } from 'calc-separator-rule';

const words = (text) => text.split(' ').filter(Boolean);

// The separator the programs write for a locale's decimal sign.
const separatorOfSign = (sign) => (sign === pointSign ? pointSign : otherSignSeparator);

export function signTable({ commaLocales, pointLocales }) {
  return new Map([
    ...words(commaLocales).map((tag) => [tag, ',']),
    ...words(pointLocales).map((tag) => [tag, '.']),
  ]);
}

export function intlSeparator(language) {
  try {
    const parts = new Intl.NumberFormat(language).formatToParts(1.5);
    const decimal = parts.find((part) => part.type === 'decimal');
    return separatorOfSign(decimal?.value ?? pointSign);
  } catch {
    return pointSign;
  }
}

// The language, script and region of a tag as the table writes them
// ("sr-Latn-RS", "es-419"), without variants or extensions; null for a
// tag that does not start with a language.
export function localeOf(tag) {
  const parts = tag.split(/[-_]/);
  if (!/^[a-z]{2,3}$/i.test(parts[0])) return null;
  const locale = [parts[0].toLowerCase()];
  let next = 1;
  if (/^[a-z]{4}$/i.test(parts[next] ?? '')) {
    const script = parts[next++];
    locale.push(script[0].toUpperCase() + script.slice(1).toLowerCase());
  }
  if (/^([a-z]{2}|[0-9]{3})$/i.test(parts[next] ?? '')) locale.push(parts[next].toUpperCase());
  return locale.join('-');
}

// The tag's sign from the table: the tag cut short until the table has it,
// "." where nothing does (as for the languages that write it).
export function tableSeparator(tag, table) {
  for (let locale = localeOf(tag); locale; locale = locale.slice(0, Math.max(0, locale.lastIndexOf('-'))))
    if (table.has(locale)) return separatorOfSign(table.get(locale));
  return pointSign;
}

const namesNumberingSystem = /-u(?:-[a-z0-9]{2,8})*-nu-/i;

export function separatorOfLanguage(language, table) {
  return namesNumberingSystem.test(language) ? intlSeparator(language) : tableSeparator(language, table);
}

export function decimalSeparator(search, languages, table) {
  const asked = new URLSearchParams(search).get('sep');
  if (askedSeparators.includes(asked)) return asked;
  return separatorOfLanguage(languages[0] || 'en', table);
}
