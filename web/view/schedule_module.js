// The WebAssembly module of the schedule page: the calculators' calls for
// the window of its dialog (as calc_module.js has them) and the room
// schedule's. Every call answers with JSON (see web/module/schedule_json.h);
// nothing is computed here. A file's bytes and the project kept in the
// browser go in through the module's own memory, as they may be large.
import createScheduleModule from 'calc-schedule-module';
import { fieldText } from './field_text.js';

// A call that throws (a trap of the module) leaves the module in no state
// to go on: failed(error) is told, and every call after it throws the same
// error.
export async function loadSchedule(failed = () => {}) {
  const module = await createScheduleModule();
  let failure = null;
  const guarded = (work) => {
    if (failure) throw failure;
    try {
      return work();
    } catch (error) {
      failure = error;
      failed(error);
      throw error;
    }
  };
  const call = (name, types, args) => guarded(() => JSON.parse(module.ccall(name, 'string', types, args)));
  // The bytes in the module's heap for the call, freed after it.
  const withBytes = (name, bytes) =>
    guarded(() => {
      const pointer = module._malloc(Math.max(1, bytes.length));
      try {
        module.HEAPU8.set(bytes, pointer);
        return JSON.parse(module.ccall(name, 'string', ['number', 'number'], [pointer, bytes.length]));
      } finally {
        module._free(pointer);
      }
    });
  const calculators = {
    edit: (name, text) => call('calc_edit', ['string', 'string'], [name, fieldText(text)]),
    leave: (name) => call('calc_leave', ['string'], [name]),
    pick: (name, index) => call('calc_pick', ['string', 'number'], [name, index]),
    click: (name) => call('calc_click', ['string'], [name]),
    variable: (name) => call('calc_variable', ['string'], [name]),
    sheet: () => call('calc_sheet', [], []),
    regimes: () => call('calc_regimes', [], []),
    about: () => call('calc_about', [], []),
  };
  const schedule = {
    programs: () => call('schedule_programs', [], []),
    start: (separator) => call('schedule_start', ['number'], [separator.charCodeAt(0)]),
    view: (budget) => call('schedule_view', ['number'], [budget]),
    device: (program) => call('schedule_device', ['string'], [program]),
    resume: () => call('schedule_resume', [], []),
    draft: () => call('schedule_draft', [], []),
    openRow: (index) => call('schedule_open_row', ['number'], [index]),
    refusal: () => call('schedule_refusal', [], []),
    add: ({ name, loss, air }) => call('schedule_add', ['string', 'string', 'string'], [name, loss, air]),
    putBack: (index, { name, loss, air }) =>
      call('schedule_put_back', ['number', 'string', 'string', 'string'], [index, name, loss, air]),
    readRooms: (bytes) => withBytes('schedule_read_rooms', bytes),
    importRooms: (bytes) => withBytes('schedule_import', bytes),
    duplicate: (index) => call('schedule_duplicate', ['number'], [index]),
    move: (from, to) => call('schedule_move', ['number', 'number'], [from, to]),
    remove: (index) => call('schedule_remove', ['number'], [index]),
    undo: () => call('schedule_undo', [], []),
    setObject: (name) => call('schedule_set_object', ['string'], [name]),
    setRegime: (inlet, outlet) => call('schedule_set_regime', ['string', 'string'], [inlet, outlet]),
    load: (bytes) => withBytes('schedule_load', bytes),
    project: () => call('schedule_project', [], []).text,
    csv: () => call('schedule_csv', [], []).text,
    copy: () => call('schedule_copy', [], []),
    matrix: (budget) => call('schedule_matrix', ['number'], [budget]),
  };
  return { calculators, schedule };
}
