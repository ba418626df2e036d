// The hints of the largest output in the page and in the scenario driver
// under node, with a decimal point, where they keep 15 digits: for a
// seeded set of everyday temperatures (inlet, outlet and air with one
// decimal) each program's start device in the search direction shows in
// the page, edit by edit, the very hints calc_script prints. A power
// computed a unit off in its last bit changes the last digit of about one
// hint in two hundred.
//
// Runs beside web_script's modules: CALC_SITE_DIR names the site and
// CALC_SCRIPT the driver's script for node.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { test } from 'node:test';
import { newContext } from './browser.mjs';
import { servedSite } from './served_site.mjs';

const siteDir = process.env.CALC_SITE_DIR;
const calcScript = process.env.CALC_SCRIPT;
const casesPerProgram = 1000;
const searchEntry = 'по заданной теплоотдаче';

// Each program with the list whose pick of its first entry writes the hint
// again in the search direction (the temperature boxes only set the head).
const programs = [
  { program: 'tilvar_calc', list: 'Combo6', entry: 'Прямое' },
  { program: 'melot_calc', list: 'Combo1', entry: '80' },
];

// A small seeded generator (mulberry32), so that every run checks the same
// temperatures.
function generator(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// Inlet 60 to 95 °C, outlet 5 to 30 °C below it, air 16 to 24 °C.
function temperatures(seed, count) {
  const random = generator(seed);
  const tenths = (low, high) => (low * 10 + Math.floor(random() * ((high - low) * 10 + 1))) / 10;
  const cases = [];
  for (let i = 0; i < count; ++i) {
    const inlet = tenths(60, 95);
    const outlet = Math.round((inlet - tenths(5, 30)) * 10) / 10;
    cases.push({ inlet: String(inlet), outlet: String(outlet), air: String(tenths(16, 24)) });
  }
  return cases;
}

function driverHints({ program, list, entry }, cases) {
  const lines = [`open ${program} .`, `pick Combo3 ${searchEntry}`];
  for (const c of cases)
    lines.push(
      `type TxtTemp_max ${c.inlet}`,
      `type TxtTemp_min ${c.outlet}`,
      `type TxtTemp_voz ${c.air}`,
      `pick ${list} ${entry}`,
      'text Text1',
    );
  const output = execFileSync(process.execPath, [calcScript, '-'], {
    input: `${lines.join('\n')}\n`,
    encoding: 'utf8',
  });
  return output
    .split('\n')
    .filter(Boolean)
    .map((line) => line.replace(/^Text1: /, ''));
}

// In the page, through its own handlers: each box gets its text as one
// edit, and the list's entry is clicked, as the view takes them from a
// person; the hint is read from the box.
function pageHints({ list, entry, cases, searchEntry }) {
  const root = document.getElementById('calculator');
  const control = (name) => document.querySelector(`[data-name="${name}"]`);
  const edit = (name, text) => {
    const box = control(name);
    box.value = text;
    box.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertText', data: text }));
  };
  const pick = (name, text) => {
    const option = [...document.querySelectorAll(`[data-list-of="${name}"] [role="option"]`)].find(
      (o) => o.textContent === text,
    );
    option.click();
  };
  const settled = () => {
    if (root.dataset.state !== 'ready') throw new Error(`the window is ${root.dataset.state}`);
  };
  pick('Combo3', searchEntry);
  settled();
  return cases.map((c) => {
    edit('TxtTemp_max', c.inlet);
    edit('TxtTemp_min', c.outlet);
    edit('TxtTemp_voz', c.air);
    pick(list, entry);
    settled();
    return control('Text1').value;
  });
}

const { server, browser } = await servedSite(siteDir);

for (const [index, row] of programs.entries()) {
  test(`${row.program}: the page writes the driver's hints to the last digit`, async () => {
    const cases = temperatures(20261231 + index, casesPerProgram);
    const expected = driverHints(row, cases);
    assert.equal(expected.length, cases.length);
    assert.ok(expected.every((hint) => /^<\d+\.\d+$/.test(hint)), 'every hint is a number with a fraction');

    const context = await newContext(browser);
    const page = await context.newPage();
    await page.goto(`${server.origin}/${row.program}.html?sep=.`);
    await page.waitForSelector('#calculator[data-state="ready"]');
    const shown = await page.evaluate(pageHints, { ...row, cases, searchEntry });
    await context.close();

    const differences = cases
      .map((c, i) => ({ ...c, page: shown[i], driver: expected[i] }))
      .filter((d) => d.page !== d.driver);
    assert.deepEqual(differences, []);
  });
}
