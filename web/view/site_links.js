// A page opened with ?sep= keeps it in its links to the site's other pages
// (a program's way back to the index, the index's to each program), so that
// the separator the person asked for stays as they go.
import { askedSeparators } from 'calc-separator-rule';

export function keepSeparator(search, links) {
  const separator = new URLSearchParams(search).get('sep');
  if (!askedSeparators.includes(separator)) return;
  for (const link of links) {
    const url = new URL(link.href);
    url.searchParams.set('sep', separator);
    link.href = url.href;
  }
}
