// What goes out of the schedule page besides its files: the schedule on
// the clipboard (an HTML table and text, as the library writes them) and
// on paper. The print stylesheet prints the sheet alone: the title, the
// date, the object, the regime, a ruled table whose heading repeats on
// every page, the totals and the specification; each page's margins carry
// the object's name, the date and "Страница N из M" where the browser draws
// page margins (Chromium does from version 131; the page's own lines stand
// on the first page everywhere).
import { copyToClipboard } from './sheet_actions.js';

const title = 'Ведомость отопительных приборов';

const cssString = (text) => `"${text.replace(/[\\"]/g, '\\$&').replace(/\n/g, '\\A ')}"`;

export function today() {
  return new Date().toLocaleDateString('ru-RU');
}

export function copySchedule(copy, host) {
  const html = `<html><head><meta charset="utf-8"></head><body>${copy.html}</body></html>`;
  return copyToClipboard({ html, text: copy.text }, host);
}

export class SchedulePrint {
  constructor() {
    this.sheet = document.createElement('section');
    this.sheet.id = 'sheet';
    this.sheet.className = 'sheet schedule-sheet';
    document.body.append(this.sheet);
    this.pageRule = null;
  }

  // The sheet of the schedule's HTML (every line ready) for the object.
  fill(html, object) {
    const date = today();
    const heading = document.createElement('h1');
    heading.textContent = title;
    const dated = document.createElement('p');
    dated.className = 'sheet-date';
    dated.textContent = `Дата: ${date}`;
    // The page's policy admits no style attribute: a row short of its loss
    // (in red by its own) is marked by its class instead. The heading row
    // goes in the table's head, which a printed table repeats on each page.
    const marked = html.replace(/<tr style="[^"]*">/g, '<tr class="short">');
    const body = new DOMParser().parseFromString(marked, 'text/html').body;
    const table = body.querySelector('table');
    if (table && table.rows.length > 0) table.createTHead().append(table.rows[0]);
    this.sheet.replaceChildren(heading, dated, ...[...body.childNodes].map((node) => document.importNode(node, true)));
    this.margins(object || title, date);
  }

  // The margins of each page, by a rule of the page's own stylesheet (the
  // policy admits no new style element).
  margins(name, date) {
    const styles = document.styleSheets[0];
    if (!styles) return;
    const rules = [...styles.cssRules];
    if (this.pageRule && rules.includes(this.pageRule)) styles.deleteRule(rules.indexOf(this.pageRule));
    try {
      const at = styles.insertRule(
        `@page { @top-left { content: ${cssString(name)}; } @top-right { content: ${cssString(date)}; } }`,
        styles.cssRules.length,
      );
      this.pageRule = styles.cssRules[at];
    } catch {
      this.pageRule = null; // a browser without page margins: the sheet's own lines
    }
  }
}
