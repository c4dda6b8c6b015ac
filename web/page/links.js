// Links to runs: the address and the link shown follow the runs on the page (the kept one and
// the one shown), a link opened or an example clicked types its values into the dialogue, and
// a neighbouring float is run as its link would run it.

import { compared_run, kept_after_keeping, page_fragment } from './model/comparison.js';
import { shortest_decimal } from './model/floats.js';
import { dialogue_inputs, longest_link, runs_of_fragment } from './model/link.js';
import { first_program, programs } from './model/programs.js';
import { page } from './model/state.js';
import { request_plots, run_description } from './plots/plots.js';
import { start_run, take_typed_line } from './run.js';
import { replay, stop_replay } from './terminal/replay.js';
import { queue_note } from './terminal/terminal.js';
import { texts } from './texts.js';
import { neighbour_of_start } from './values/neighbours.js';
import { $, set_text } from './dom.js';

// The whole link to what the page shows, as another browser opens it.
export function page_link() {
  return location.href.split('#')[0] + '#' + page_fragment(page, Object.keys(programs));
}

// The address and the link shown change with what is typed, a run kept or a comparison ended,
// and are written only then (a replaced address is no new entry of the history).
let shown_state = null;
export function show_link() {
  const run = page.run;
  const kept = compared_run(page);
  const state = run.number + '/' + run.typed.length + '/' + (kept?.number ?? '') + '/' + (page.kept?.number ?? '');
  if (state === shown_state) {
    return;
  }
  shown_state = state;
  const fragment = page_fragment(page, Object.keys(programs));
  if (location.hash !== '#' + fragment) {
    history.replaceState(null, '', '#' + fragment);
  }
  $('run-link').href = '#' + fragment;
  set_text($('run-link'), page_link());
  set_text($('keep'), page.kept === null ? texts.keep_run : texts.end_comparison);
  $('keep').setAttribute('aria-pressed', String(page.kept !== null));
  set_text($('link-status'), page.kept !== null && kept === null ? texts.kept_alone(run_description(page.kept)) : '');
}

// Opens the runs an address names: the first run's values typed, and for two runs the first
// ended with RETURN at its pause, kept, and the second typed after it. Two runs of different
// programs cannot be compared: the second alone is opened.
export function open_link(fragment) {
  stop_replay();
  page.kept = null;
  const { runs, cut } = runs_of_fragment(fragment, Object.keys(programs));
  const used = runs.length === 2 && runs[1].program !== runs[0].program ? runs.slice(1) : runs;
  start_run(used[0]?.program ?? first_program);
  if (cut) {
    queue_note(texts.link_cut(longest_link));
  }
  const steps = [];
  used.forEach((run, index) => {
    if (index > 0) {
      steps.push({ line: '' }, { keep: true });
    }
    steps.push(...run.inputs.map(value => ({ line: value })));
  });
  replay(steps, take_typed_line, () => {
    page.kept = kept_after_keeping(page);
    request_plots();
  });
}

// Runs the program shown from the float next to its start value (below: -1, above: 1), typed as
// its shortest decimal, with the same count.
export function run_from_neighbour(direction) {
  const bits = neighbour_of_start(direction);
  if (bits === undefined) {
    return;
  }
  const count = dialogue_inputs(page.run.typed)[1];
  const lines = [shortest_decimal(bits)].concat(count === undefined ? [] : [count]);
  start_run(page.run.name);
  replay(lines.map(line => ({ line: line })), take_typed_line);
}

export async function copy_link() {
  try {
    await navigator.clipboard.writeText(page_link());
    $('link-status').textContent = texts.link_copied;
  } catch {
    $('link-status').textContent = texts.link_not_copied;
  }
}
