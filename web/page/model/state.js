// The page's one state (page_state.js), kept here: every module reads it with page_state(), and
// changes it only by a named transition, change_page(transition, ...parameters). After a change,
// the listener that main.js sets is told (it asks for a frame, which renders the state).

import { float_of_bits } from './floats.js';
import { initial_state } from './page_state.js';

let state = initial_state;
let on_change = () => {};

export function page_state() {
  return state;
}

// Applies `transition(state, ...parameters)`; returns the new state.
export function change_page(transition, ...parameters) {
  const next = transition(state, ...parameters);
  if (next !== state) {
    state = next;
    on_change();
  }
  return state;
}

export function when_page_changes(listener) {
  on_change = listener;
}

// A run's record (run.js): its program's name and title, the program's module once made, whether
// it ended, was replaced or failed, the typed text not yet read and the read waiting for it, its floats
// and printed lines, and the exact texts asked of it.
export function new_run(name, title, number, orbit) {
  return {
    name: name, title: title, number: number, module: null, exited: false, abandoned: false, failed: false,
    input: [], input_offset: 0, waiting: null,
    orbit: orbit,
    exact: new Map(),  // by bit pattern
  };
}

// Whether `run` has ended or waits for a typed line with none typed ahead: until a line is typed,
// no step and no text comes.
export function run_finished(run) {
  return run.exited || (run.waiting !== null && run.input.length === 0);
}

// The exact decimal and hexadecimal texts of a float, asked of the run's program (its own
// printing, in the module) once for each float. Called directly, not by ccall: while the
// program waits for input, ccall would answer with a promise; the two functions never wait.
// A program that failed (run.js: it aborted, and its module answers nothing more) gives "?".
const unknown_texts = Object.freeze({ decimal: '?', hexadecimal: '?' });
export function exact_texts(run, bits) {
  let found = run.exact.get(bits);
  if (found === undefined) {
    const module = run.module;
    if (run.failed) {
      return unknown_texts;
    }
    try {
      found = {
        decimal: module.UTF8ToString(module._page_exact_decimal(bits)),
        hexadecimal: module.UTF8ToString(module._page_exact_hexadecimal(bits)),
      };
    } catch {
      run.failed = true;  // the module aborted (its onAbort has ended the run)
      return unknown_texts;
    }
    run.exact.set(bits, found);
  }
  return found;
}

// The value of the run's step at the float with bits `bits`, computed by the run's program (its
// own floats, in the module): the curve of a step the page cannot compute itself. Like the exact
// texts, called directly; the step never waits. NaN once the program has failed.
export function step_value(run, bits) {
  if (run.failed || run.module === null) {
    return Number.NaN;
  }
  try {
    return float_of_bits(run.module._page_step_value(bits) >>> 0);
  } catch {
    run.failed = true;
    return Number.NaN;
  }
}
