// The decimal separator the calculators take as the system's: "," when the
// browser's first language writes a decimal comma, "." otherwise; ?sep=,
// or ?sep=. in the address overrides it. As on the desktop, any separator
// other than "." counts as ",".

export function separatorOfLanguage(language) {
  try {
    const parts = new Intl.NumberFormat(language).formatToParts(1.5);
    const decimal = parts.find((part) => part.type === 'decimal');
    return decimal && decimal.value !== '.' ? ',' : '.';
  } catch {
    return '.';
  }
}

export function decimalSeparator(search, languages) {
  const asked = new URLSearchParams(search).get('sep');
  if (asked === ',' || asked === '.') return asked;
  return separatorOfLanguage(languages[0] || 'en');
}
