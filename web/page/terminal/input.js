// What the user types, on its way to the program: the input line below the console sends a line
// with RETURN, echoed where it was typed as a terminal shows it; the program reads it a chunk at a
// time. A paste too long for an input field waits beside it.

import { chunk_end, echo_of_typed_line, longest_shown_line } from './console_text.js';
import { change_page, page_state } from '../model/state.js';
import { line_typed } from '../model/page_state.js';
import { queue_piece } from './terminal.js';
import { texts } from '../words/texts.js';
import { report_program } from '../browser/dom.js';

let typed_element = null;       // the input line
let held_paste_element = null;  // the note of a long paste beside it

// Gives the page's event loop a turn: a task of its own, after whatever waits. A browser may
// run such tasks back to back without painting, and a console that stands still for seconds
// looks frozen: so once painting_interval has passed since the last frame the page saw, the turn
// lasts until a frame has been painted. A hidden page paints no frames: it only takes turns.
const painting_interval = 50;  // ms
const turns = new MessageChannel();
const turn_waiters = [];
turns.port1.onmessage = () => turn_waiters.shift()?.();
let last_frame = 0;
export function page_turn() {
  if (!document.hidden && performance.now() - last_frame > painting_interval) {
    return new Promise(resolve => requestAnimationFrame(() => {
      last_frame = performance.now();
      setTimeout(resolve);  // after the frame is painted
    }));
  }
  return new Promise(resolve => { turn_waiters.push(resolve); turns.port2.postMessage(0); });
}

// Up to `capacity` typed bytes for the program `run`, never none; waits for a line. A typed line
// is kept as text and encoded (UTF-8) a chunk at a time, each chunk in a task of its own, so that
// a pasted line of megabytes leaves the page free between chunks; its line break comes last.
// run.input holds the lines typed and not yet read, run.input_offset how much of the first has.
const encoder = new TextEncoder();
const line_break = encoder.encode('\n');
export async function read_typed(run, capacity) {
  while (run.input.length === 0) {
    report_program('waiting');
    await new Promise(resolve => { run.waiting = resolve; });
  }
  await page_turn();
  const line = run.input[0];
  if (run.input_offset === line.length) {
    run.input.shift();
    run.input_offset = 0;
    return line_break;
  }
  const end = chunk_end(line, run.input_offset, Math.max(1, Math.floor(capacity / 3)));
  const bytes = encoder.encode(line.slice(run.input_offset, end));
  run.input_offset = end;
  return bytes;
}

// The lines typed for `run` that it has not begun to read: typed ahead of its end.
export function unread_lines(run) {
  return run.input.slice(run.input_offset > 0 ? 1 : 0);
}

// A typed line for the running program.
export function send_line(text) {
  const run = page_state().run;
  queue_piece(echo_of_typed_line(text));
  run.input.push(text);  // a pasted line is not copied again
  change_page(line_typed, text);
  report_program('running');
  if (run.waiting !== null) {
    const resolve = run.waiting;
    run.waiting = null;
    resolve();
  }
}

// A paste of more than longest_shown_line characters does not go into the input line: browsers
// edit a field of megabytes slowly (reading and clearing one of 10 MB takes a long task). The
// pasted text waits beside it, with what was typed before it, and is sent with the line at the
// next RETURN; the line breaks in it are left out, as an input line does. Escape drops it.
let held_paste = null;
function hold_long_paste(event) {
  const pasted = event.clipboardData?.getData('text/plain') ?? '';
  if (pasted.length <= longest_shown_line) {
    return;  // the browser pastes it
  }
  event.preventDefault();
  held_paste = (held_paste ?? '') + typed_element.value + pasted.replace(/[\r\n]/g, '');
  typed_element.value = '';
  held_paste_element.textContent = texts.held_paste(held_paste.length);
  held_paste_element.hidden = false;
}

function take_held_paste() {
  const held = held_paste ?? '';
  held_paste = null;
  held_paste_element.hidden = true;
  return held;
}

// The input line `typed` and the note `held_paste` beside it. RETURN sends what was typed;
// `on_line(text)` decides where it goes (the running program, or a new run after the last has
// ended).
export function set_up_input(typed, held_paste_note, on_line) {
  typed_element = typed;
  held_paste_element = held_paste_note;
  typed_element.addEventListener('paste', hold_long_paste);
  typed_element.addEventListener('keydown', event => {
    if (event.key === 'Escape' && held_paste !== null) {
      take_held_paste();
      return;
    }
    if (event.key !== 'Enter' || event.isComposing) {
      return;
    }
    event.preventDefault();
    const text = take_held_paste() + typed_element.value;
    typed_element.value = '';
    on_line(text);
  });
}

export function clear_typed() {
  typed_element.value = '';
}

// The keyboard on the input line, without scrolling the page to it: on a phone the heading stays
// in view at load.
export function focus_typed() {
  typed_element.focus({ preventScroll: true });
}
