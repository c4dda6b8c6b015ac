// Links to runs: the address and the link shown follow the runs on the page (the kept one and
// the one shown), a link opened or an example clicked types its values into the dialogue, and
// a neighbouring float is run as its link would run it.

import { compared_run, page_fragment } from './model/comparison.js';
import { link_replay, longest_link, neighbour_run_inputs, runs_of_fragment } from './model/link.js';
import { first_program, programs, whole_lines_of } from './model/programs.js';
import { link_opened, run_kept } from './model/page_state.js';
import { change_page, page_state } from './model/state.js';
import { run_description } from './words/run_description.js';
import { start_run, take_typed_line } from './run.js';
import { replay, replaying, stop_replay } from './terminal/replay.js';
import { queue_note } from './terminal/terminal.js';
import { texts } from './words/texts.js';
import { neighbour_of_start } from './plots/neighbours.js';
import { $, set_text } from './browser/dom.js';

// The whole link to what the page shows, as another browser opens it.
export function page_link() {
  return location.href.split('#')[0] + '#' + page_fragment(page_state(), Object.keys(programs), whole_lines_of);
}

// The address and the link shown change with what is typed, a run kept or a comparison ended,
// and are written only then (a replaced address is no new entry of the history).
let shown_for = null;  // the runs and lines the link shown names
export function show_link(state) {
  if (replaying()) {
    return;  // the address is the link being typed: half-typed states never replace it
  }
  const { run, typed, kept: kept_run } = state;
  const kept = compared_run(state);
  if (shown_for !== null && shown_for.run === run && shown_for.typed === typed && shown_for.kept === kept_run &&
      shown_for.double === state.double) {
    return;
  }
  shown_for = { run, typed, kept: kept_run, double: state.double };
  const fragment = page_fragment(state, Object.keys(programs), whole_lines_of);
  if (location.hash !== '#' + fragment) {
    history.replaceState(null, '', '#' + fragment);
  }
  $('run-link').href = '#' + fragment;
  set_text($('run-link'), page_link());
  // A page opened from disk has an address no other computer opens: the part after # does.
  $('local-link').hidden = location.protocol !== 'file:';
  set_text($('local-link'), location.protocol === 'file:' ? texts.local_link('#' + fragment) : '');
  set_text($('keep'), kept_run === null ? texts.keep_run : texts.end_comparison);
  $('keep').setAttribute('aria-pressed', String(kept_run !== null));
  $('double').setAttribute('aria-pressed', String(state.double));
  set_text($('link-status'), kept_run !== null && kept === null ? texts.kept_alone(run_description(kept_run)) : '');
}

// The address and the link shown, at once: a link's typing has ended.
const show_address = () => show_link(page_state());

// Opens the runs an address names: the first run's values typed, and for two runs the first
// ended with RETURN at its pause, kept, and the second typed after it. Two runs of different
// programs cannot be compared: the second alone is opened.
export function open_link(fragment) {
  stop_replay();
  const { runs, cut, double, more_runs } = runs_of_fragment(fragment, Object.keys(programs), whole_lines_of);
  change_page(link_opened, double);
  const { program, steps, first_left_out } = link_replay(runs);
  start_run(program ?? first_program);
  if (runs.length === 0 && fragment !== '') {
    queue_note(texts.link_names_no_program(fragment.slice(0, 200), Object.keys(programs)));
  }
  if (cut) {
    queue_note(texts.link_cut(longest_link));
  }
  if (more_runs) {
    queue_note(texts.link_more_runs);
  }
  if (first_left_out) {
    queue_note(texts.link_two_programs(runs[0].program, runs[1].program));
  }
  replay(steps, take_typed_line, { on_keep: () => change_page(run_kept), on_end: show_address });
}

// Runs the program shown from the float next to its start value (below: -1, above: 1), typed as
// its shortest decimal, with the same count.
export function run_from_neighbour(direction) {
  const bits = neighbour_of_start(direction);
  if (bits === undefined) {
    return;
  }
  const { run, typed } = page_state();
  start_run(run.name);
  replay(neighbour_run_inputs(typed, bits, whole_lines_of(run.name)).map(line => ({ line: line })), take_typed_line,
         { on_end: show_address });
}

export async function copy_link() {
  try {
    await navigator.clipboard.writeText(page_link());
    $('link-status').textContent = texts.link_copied;
  } catch {
    $('link-status').textContent = texts.link_not_copied;
  }
}
