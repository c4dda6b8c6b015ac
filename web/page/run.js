// A run's life: the programs' module made (by the loader in the page, from the compiled
// WebAssembly, browser/program_code.js), the program's main called by its name (page_main) as an
// asynchronous call that ends when the program has ended, the module's hooks (write, a repeated
// block, read, a turn, each step's pair) bound to this run alone. A run replaced by another is
// abandoned: its module keeps waiting for input that never comes.

import { first_program, programs } from './model/programs.js';
import { new_orbit, record_step } from './model/orbit.js';
import { change_page, new_run, page_state } from './model/state.js';
import { run_started } from './model/page_state.js';
import { decode } from './terminal/console_text.js';
import { page_turn, read_typed, send_line, unread_lines } from './terminal/input.js';
import { queue_note, start_output, take_output, take_repeat_block } from './terminal/terminal.js';
import { texts } from './words/texts.js';
import { report_program } from './browser/dom.js';
import { instantiate_programs } from './browser/program_code.js';

let run_number = 0;
const listeners = { started: () => {}, ended: () => {} };

// `on_started(run)` after a run has replaced the last one, `on_ended(run)` after its program ended.
export function on_runs(on_started, on_ended) {
  listeners.started = on_started;
  listeners.ended = on_ended;
}

// Starts `name` below what the console holds, with `lines` typed ahead as its first input.
// A program that cannot be started (the browser refuses its module, as when it cannot reserve
// its memory) or that aborts ends its run with a note that says so: the next typed line starts
// it anew, as after its end.
export function start_run(name, lines = []) {
  if (!(name in programs)) {
    name = first_program;
  }
  const last = page_state().run;
  if (last !== null && !last.exited) {
    last.abandoned = true;
    queue_note(texts.program_aborted);
  }
  start_output(name);
  const run = new_run(name, programs[name].title, ++run_number, new_orbit());
  change_page(run_started, run);
  report_program('running');
  listeners.started(run);
  for (const line of lines) {
    send_line(line);
  }
  const shown = () => page_state().run === run;
  const mine = f => (...parameters) => (shown() ? f(...parameters) : undefined);
  const end = (note, ahead) => {
    run.exited = true;
    report_program('ended');
    queue_note(note);
    listeners.ended(run);
    // Lines typed while the program was ending (a second RETURN at the pause) are not lost: they
    // start the next run, as they would after its end.
    if (ahead.length > 0) {
      restart(ahead);
    }
  };
  const fail = note => {
    run.failed = true;
    if (shown() && !run.exited) {
      end(note, []);
    }
  };
  globalThis.make_program({
    instantiateWasm: instantiate_programs(error => fail(texts.program_not_started(String(error)))),
    page_write: mine((file_descriptor, bytes) => take_output(decode(bytes), file_descriptor === 1)),
    page_repeat_block: mine(take_repeat_block),
    page_step: mine((value_bits, next_bits) => record_step(run.orbit, value_bits, next_bits)),
    page_read: capacity => (shown() ? read_typed(run, capacity) : new Promise(() => {})),
    page_turn: page_turn,
    print: () => {},
    printErr: () => {},
    onAbort: what => fail((run.module === null ? texts.program_not_started : texts.program_failed)(String(what))),
  }).then(module => {
    run.module = module;
    return module.ccall('page_main', 'number', ['string'], [name], { async: true }).then(status => {
      if (shown() && !run.failed) {
        end(texts.program_ended(status), unread_lines(run));
      }
    }, error => fail(texts.program_failed(String(error))));
  }, error => fail(texts.program_not_started(String(error))));
}

// After the last run has ended, a typed line starts the same program again: an empty line (a
// RETURN) just starts it, any other is its first input.
export function restart(lines) {
  start_run(page_state().run.name, lines[0] === '' ? lines.slice(1) : lines);
}

// A typed line: for the running program, or the start of the next run.
export function take_typed_line(text) {
  if (page_state().run.exited) {
    restart([text]);
  } else {
    send_line(text);
  }
}
