// The WebAssembly module of the calculators: opens a program's window and
// feeds it the person's edits and their ends, picks and clicks. Every call
// answers with the form's snapshot after the event (controls, the field
// whose edit is open and the messages it raised) or {error}; nothing is
// computed here.
// The module's own loader (emscripten's), bundled with the view.
import createCalcModule from 'calc-web-module';
import { fieldText } from './field_text.js';

// A call that throws (a trap of the module, as an access out of its
// memory) leaves the module in no state to go on: failed(error) is told,
// and every call after it throws the same error.
export async function loadCalculators(failed = () => {}) {
  const module = await createCalcModule();
  let failure = null;
  const call = (name, types, args) => {
    if (failure) throw failure;
    try {
      return JSON.parse(module.ccall(name, 'string', types, args));
    } catch (error) {
      failure = error;
      failed(error);
      throw error;
    }
  };
  return {
    programs: () => call('calc_programs', [], []),
    open: (program, separator) =>
      call('calc_open', ['string', 'number'], [program, separator.charCodeAt(0)]),
    edit: (name, text) => call('calc_edit', ['string', 'string'], [name, fieldText(text)]),
    leave: (name) => call('calc_leave', ['string'], [name]),
    pick: (name, index) => call('calc_pick', ['string', 'number'], [name, index]),
    click: (name) => call('calc_click', ['string'], [name]),
    variable: (name) => call('calc_variable', ['string'], [name]),
    sheet: () => call('calc_sheet', [], []),
    // The sheet as printed on the date (a Date), which it carries.
    printedSheet: (date) =>
      call('calc_printed_sheet', ['number', 'number', 'number'], [
        date.getFullYear(),
        date.getMonth() + 1,
        date.getDate(),
      ]),
    regimes: () => call('calc_regimes', [], []),
    about: () => call('calc_about', [], []),
  };
}
