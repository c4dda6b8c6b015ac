// The program's output on its way to the console: result lines counted and the listed steps'
// printed texts kept, the text queued and shown once a frame, the scrollback held to its last
// lines, a repeated tail block counted without being looked at again, and the live region told
// what is new.

import { count_lines, decode, first_lines_end, last_lines, meet_opening, whole_text_of } from './console_text.js';
import { adopt_opening, append_line_node, append_text, begin_run_block, clear_console, clear_console_after_head,
         console_at_bottom, console_ends_line, console_transcript, drop_opening_part, head_room, lines_per_block,
         run_lines_held, scroll_console_to_bottom, scroll_console_to_line, set_up_console_view, show_left_out,
         trim_console } from './console_view.js';
import { schedule_frame } from '../browser/frame.js';
import { count_result_lines, listed_steps_limit, record_result_line, result_line } from '../model/orbit.js';
import { page_state } from '../model/state.js';
import { texts } from '../words/texts.js';

export const scrollback_lines = 10000;  // the console keeps the last lines, as a terminal does

let pending_pieces = [];  // written, not yet shown: { text, output, whole }
let pending_lines = 0;
let pending_announcement = { lines: [], results: 0 };
let console_ends_with_block = null;  // the tail block whose last lines end the console
let replace_console = false;         // the pending text takes the place of all the console holds
let partial_output_line = '';
let announce_element = null;
let run_lines = 0;  // the lines of the run shown, written or counted, shown or not
// The opening the console showed before the program ran (opening.js), as far as the program has
// not written it yet, and how much of it the program has written.
let opening_ahead = '';
let opening_written = 0;

// The console's lines of the run shown that select their step (spans, in the order of the
// steps), until lines of it are dropped unseen.
let step_lines = [];
let step_lines_closed = false;
let marked_line = null;  // the line of the chosen step, marked

// The console's lines go into `console_element`; what is new is told to the live region
// `announce_to`.
export function set_up_terminal(console_element, announce_to) {
  set_up_console_view(console_element);
  announce_element = announce_to;
}

// A new run's output starts on a line of its own, in the block the console keeps as its
// beginning (after whatever waits to be shown of the run before). The first run of `program`
// takes the opening the console showed before the page's script ran as that block: the
// program's own text, written again, is not shown twice.
export function start_output(program) {
  partial_output_line = '';
  step_lines = [];
  step_lines_closed = false;
  mark_chosen_line(null);
  run_lines = 0;
  opening_ahead = pending_pieces.length === 0 ? adopt_opening(program) : '';
  opening_written = 0;
  if (opening_ahead === '') {
    pending_pieces.push({ text: '', output: false, run_start: true });
  }
  schedule_frame();
}

// What of the program's `text` the console does not show already as its opening; what it shows
// counts as the run's and is told to the live region as if it were new.
function beyond_opening(text) {
  if (opening_ahead === '') {
    return text;
  }
  const { shown, ahead, wrong } = meet_opening(opening_ahead, text);
  opening_ahead = ahead;
  drop_opening_part(opening_written + shown, wrong);
  opening_written += shown;
  const lines = count_lines(text.slice(0, shown));
  run_lines += lines;
  pending_announcement.lines.push(text.slice(0, shown));
  pending_announcement.results += lines;
  schedule_frame();
  return text.slice(shown);
}

// Marks the console's line of the chosen step `step` (null: none), when it is there. When the
// mark moves, `scroll` 'line' brings the line into the console's view, 'end' the newest line.
export function mark_chosen_line(step, scroll = null) {
  const line = (step === null ? null : step_lines[step - 1]) ?? null;
  if (line !== marked_line) {
    marked_line?.classList.remove('chosen');
    line?.classList.add('chosen');
    marked_line = line;
    if (scroll === 'line' && line !== null) {
      scroll_console_to_line(line);
    } else if (scroll === 'end') {
      scroll_console_to_bottom();
    }
  }
}

// Output from the program: a line is a result line when it has a result's form and comes from
// standard output.
export function take_output(text, from_standard_output) {
  if (from_standard_output) {
    const lines = (partial_output_line + text).split('\n');
    partial_output_line = lines.pop();
    for (const line of lines) {
      if (result_line.test(line)) {
        record_result_line(page_state().run.orbit, line);
      }
    }
  }
  const rest = beyond_opening(text);
  if (rest !== '') {
    queue_piece({ text: rest, output: from_standard_output });
  }
}

export function queue_piece(piece) {
  pending_pieces.push(piece);
  const lines = count_lines(piece.text);
  pending_lines += lines;
  run_lines += lines;
  console_ends_with_block = null;
  if (pending_announcement.lines.length < 30) {
    const text = piece.text;
    pending_announcement.lines.push(text.length > 2000 ? text.slice(0, 2000) + ' …' : text);
  }
  pending_announcement.results += lines;
  // Far more than the scrollback waiting: only the last lines can still be seen.
  if (pending_lines > 4 * scrollback_lines) {
    drop_pending_head();
  }
  schedule_frame();
}

// A line of the page's own in the console, on a line of its own.
export function queue_note(text) {
  queue_piece({ text: (line_is_open() ? '\n' : '') + text, output: false });
}

// Whether the console's text, with what waits to be shown, ends inside a line.
function line_is_open() {
  const last = pending_pieces.findLast(piece => piece.text !== '');
  return last !== undefined ? !last.text.endsWith('\n') : !console_ends_line();
}

function pending_line_count() {
  return pending_pieces.reduce((lines, piece) => lines + count_lines(piece.text), 0);
}

// The pending pieces that begin the run or belong to its kept first block (console_view.js):
// the run's start, and as many of the first lines after it as that block still takes (its
// result lines still select their steps). Returns them and the pending text after them.
function pending_beginning() {
  const start = pending_pieces.findIndex(piece => piece.run_start);
  const room = start >= 0 ? lines_per_block : head_room();
  const text = pending_pieces.slice(start + 1).map(whole_text_of).join('');
  const end = room === 0 ? 0 : first_lines_end(text, room);
  // After them lines are dropped unseen: no later line selects a step.
  const beginning = (start >= 0 ? [pending_pieces[start]] : [])
    .concat(end === 0 ? [] : [{ text: text.slice(0, end), output: true }], [{ text: '', close_steps: true }]);
  return { beginning, rest: text.slice(end) };
}

// Keeps the run's beginning and the pending text's last scrollback_lines lines, as plain text:
// the lines between them, listed steps among them, would scroll out at once.
function drop_pending_head() {
  const { beginning, rest } = pending_beginning();
  const text = last_lines(rest, scrollback_lines);
  pending_pieces = beginning.concat([{ text: text, output: false }]);
  pending_lines = pending_line_count();
}

// A repeated tail block (output/, the program's repeating tail): the console gets the block's
// last lines only when they do not already end it, since a block ends with a whole period and
// the console's last lines are the same after every further copy.
const tail_blocks = new Map();
export function take_repeat_block(address, bytes) {
  const run = page_state().run;
  let block = tail_blocks.get(address);
  if (block === undefined || block.size !== bytes.length || block.run !== run.number) {
    const text = decode(bytes);
    block = { size: bytes.length, text: text, lines: count_lines(text), run: run.number, last_lines: null };
    tail_blocks.set(address, block);
  }
  if (block.lines < scrollback_lines || partial_output_line !== '') {
    take_output(block.text, true);
    return;
  }
  const orbit = run.orbit;
  // Every line of a block is a result line: only the printed texts still to be listed are split.
  if (orbit.printed.length < listed_steps_limit) {
    const wanted = listed_steps_limit - orbit.printed.length;
    const head = block.text.slice(0, first_lines_end(block.text, wanted));
    for (const line of head.split('\n').slice(0, wanted)) {
      record_result_line(orbit, line);
    }
    count_result_lines(orbit, block.lines - wanted);
    queue_piece({ text: block.text, output: true });
    return;
  }
  count_result_lines(orbit, block.lines);
  pending_announcement.results += block.lines;
  run_lines += block.lines;
  if (console_ends_with_block !== block) {
    block.last_lines ??= last_lines(block.text, scrollback_lines);
    pending_pieces = pending_beginning().beginning.concat([{ text: block.last_lines, output: false }]);
    pending_lines = pending_line_count();
    replace_console = true;
    console_ends_with_block = block;
  }
  schedule_frame();
}

// Says how many of the run's lines the console left out after its beginning (a repeated block
// counts its lines without showing any).
function show_lines_left_out() {
  const held = run_lines_held();
  if (held !== null && run_lines > held) {
    show_left_out(run_lines - held, texts.lines_left_out(run_lines - held));
  }
}

// Shows what waits, once a frame.
export function show_console_text() {
  if (pending_pieces.length === 0) {
    show_lines_left_out();
    return;
  }
  // On a projector the console follows every line; elsewhere only where it shows the end already
  // (a reader who scrolled back keeps the place).
  const follow = console_at_bottom() || document.body.classList.contains('presenting');
  if (replace_console) {
    // Every line the console held after the run's beginning has scrolled out: the block's last
    // lines take their place.
    clear_console_after_head();
    replace_console = false;
  }
  if (pending_lines > scrollback_lines) {
    drop_pending_head();
  }
  for (const piece of pending_pieces) {
    append_piece(piece);
  }
  pending_pieces = [];
  pending_lines = 0;
  trim_console(scrollback_lines);
  show_lines_left_out();
  if (follow) {
    scroll_console_to_bottom();
  }
}

// Appends a piece; the result lines of listed steps in the program's output become spans that
// select their step.
function append_piece(piece) {
  if (piece.run_start) {
    begin_run_block();
    return;
  }
  if (piece.close_steps) {
    step_lines_closed = true;
    return;
  }
  const run = page_state().run;
  if (piece.whole !== undefined) {  // a shortened line: a node of its own that keeps the whole
    const node = document.createTextNode(piece.text);
    node.whole_text = whole_text_of(piece);
    append_line_node(node);
    return;
  }
  const text = piece.text;
  let plain = '';
  let start = 0;
  while (start < text.length) {
    if (!piece.output || step_lines_closed || step_lines.length >= run.orbit.printed.length) {
      plain += text.slice(start);
      break;
    }
    let end = text.indexOf('\n', start);
    end = end === -1 ? text.length : end + 1;
    const line = text.slice(start, end);
    start = end;
    const line_starts = plain === '' ? console_ends_line() : plain.endsWith('\n');
    if (line.endsWith('\n') && line_starts && result_line.test(line.slice(0, -1))) {
      append_text(plain);
      plain = '';
      const span = document.createElement('span');
      span.className = 'result';
      span.dataset.step = String(step_lines.length + 1);
      span.dataset.run = String(run.number);
      span.textContent = line;
      step_lines.push(span);
      append_line_node(span);
    } else {
      plain += line;
    }
  }
  append_text(plain);
}

export function clear_terminal() {
  clear_console();
  opening_ahead = '';
  pending_pieces = [];
  pending_lines = 0;
  run_lines = 0;
  console_ends_with_block = null;
}

// What the console holds, shortened lines whole, and what waits to be shown.
export function transcript() {
  return console_transcript() + pending_pieces.map(whole_text_of).join('');
}

// The live region is handed what is new: a few lines as they are, a long stretch as a summary,
// not more often than every two seconds. Returns whether something still waits to be told.
let last_summary_time = 0;
export function announce() {
  const { lines, results } = pending_announcement;
  if (lines.length === 0 && results === 0) {
    return false;
  }
  const text = lines.join('');
  if (results <= 12 && text.length <= 2400) {
    announce_element.textContent = text;
  } else if (performance.now() - last_summary_time > 2000) {
    last_summary_time = performance.now();
    announce_element.textContent = texts.result_lines_so_far(page_state().run.orbit.result_lines);
  } else {
    return true;
  }
  pending_announcement = { lines: [], results: 0 };
  return false;
}
