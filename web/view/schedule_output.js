// The schedule on paper. The print stylesheet prints the sheet alone: the
// title, the date, the object, the regime, a ruled table whose heading
// repeats on every page, the totals and the list of devices; each page's
// margins carry the object's name, the date and "Страница N из M" where the
// browser draws page margins (Chromium does from version 131; the page's
// own lines stand on the first page everywhere).
const title = 'Ведомость отопительных приборов';

const cssString = (text) => `"${text.replace(/[\\"]/g, '\\$&').replace(/\n/g, '\\A ')}"`;

export function today() {
  return new Date().toLocaleDateString('ru-RU');
}

// The schedule printed on the page's sheet (#sheet, which the print
// stylesheet prints alone), the one the dialog's window prints its
// calculation sheet on.
export class SchedulePrint {
  constructor() {
    this.pageRule = null;
  }

  get sheet() {
    let sheet = document.getElementById('sheet');
    if (!sheet) {
      sheet = document.createElement('section');
      sheet.id = 'sheet';
      sheet.className = 'sheet';
      document.body.append(sheet);
    }
    return sheet;
  }

  // The sheet as the window's own print leaves it.
  release() {
    this.sheet.classList.remove('schedule-sheet');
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
    this.sheet.classList.add('schedule-sheet');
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
