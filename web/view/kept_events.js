// What the person typed, picked and clicked survives a reload of the page
// (or a way back to it in the tab's history): the events the window was
// fed are kept in the tab's session storage, per program and separator,
// and fed again, in order, to the window a reload opens; a page opened
// anew, by a link or its address, opens the window anew. The module holds every rule, so the same events bring it to the
// same state; the boxes they raised were seen already and are not shown
// again. The window is then drawn once, from its opening snapshot with the
// controls each event changed laid over it.
//
// Every call of the module but those that only read it (and open) is an
// event. A session of more events than the storage is meant for is not
// kept at all, rather than kept in part, nor one in which the module
// failed.

const readingCalls = new Set(['programs', 'open', 'sheet', 'regimes', 'about', 'variable']);
export const keptEventsLimit = 10000;

function reopened() {
  const [navigation] = performance.getEntriesByType('navigation');
  return navigation?.type === 'reload' || navigation?.type === 'back_forward';
}

function storedEvents(storage, key) {
  if (!reopened()) return [];
  try {
    const events = JSON.parse(storage.getItem(key) ?? '[]');
    return Array.isArray(events) ? events : [];
  } catch {
    return [];
  }
}

// Lays the controls of an event's answer over the snapshot's (whose
// controls are the snapshot's own copy).
function layOver(snapshot, places, answer) {
  for (const control of answer.controls ?? []) {
    const i = places.get(control.name);
    if (i !== undefined) snapshot.controls[i] = { ...snapshot.controls[i], ...control };
  }
}

// The tab's session storage, or none where the browser keeps none for the
// page (storage turned off).
function sessionStore() {
  try {
    return globalThis.sessionStorage ?? null;
  } catch {
    return null;
  }
}

// The calculators with their events kept under key in storage (the tab's
// sessionStorage); opening the program feeds the kept events again and
// answers with the snapshot after them, the opening's own boxes kept.
export function keepEvents(calculators, key, storage = sessionStore()) {
  if (!storage) return calculators;
  let events = []; // each as its JSON text, the smallest to keep
  let dropped = false; // the session is not kept
  const save = () => {
    try {
      if (dropped) storage.removeItem(key);
      else storage.setItem(key, `[${events.join(',')}]`);
    } catch {
      storage.removeItem(key); // full: nothing rather than a part
    }
  };
  addEventListener('pagehide', save);
  addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') save();
  });

  // A module that failed in an event would fail again in the same events
  // after a reload: they are not kept.
  const failing = (call) => {
    try {
      return call();
    } catch (error) {
      dropped = true;
      events = [];
      save();
      throw error;
    }
  };

  const kept = { ...calculators };
  for (const [name, call] of Object.entries(calculators)) {
    if (readingCalls.has(name) || typeof call !== 'function') continue;
    kept[name] = (...args) => {
      const answer = failing(() => call(...args));
      if (!answer.error && !dropped) {
        events.push(JSON.stringify([name, ...args]));
        dropped = events.length > keptEventsLimit;
        if (dropped) events = [];
      }
      return answer;
    };
  }
  kept.open = (program, separator) => {
    const opened = calculators.open(program, separator);
    if (!opened) return opened;
    const snapshot = { ...opened, controls: [...opened.controls] };
    const places = new Map(opened.controls.map((control, i) => [control.name, i]));
    for (const [name, ...args] of storedEvents(storage, key)) {
      const event = calculators[name];
      const answer =
        readingCalls.has(name) || typeof event !== 'function' ? { error: name } : failing(() => event(...args));
      if (answer.error) break; // a site built anew since, without the control
      events.push(JSON.stringify([name, ...args]));
      layOver(snapshot, places, answer);
    }
    return snapshot;
  };
  return kept;
}
