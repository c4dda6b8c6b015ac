// Two runs side by side: a run kept ("Zum Vergleich behalten") is drawn and listed beside each
// later run of the same program, until the comparison is ended or a run of the other program
// starts. The address names both runs.

import { dialogue_inputs, link_fragment } from './link.js';
import { programs } from './programs.js';
import { page } from './state.js';

// The kept run while a later run is shown beside it; null otherwise.
export function compared_run() {
  return page.kept !== null && page.kept !== page.run ? page.kept : null;
}

// Keeps the run shown, when it has a start value to draw from.
export function keep_run() {
  if (page.run.orbit.start_bits !== null) {
    page.kept = page.run;
  }
}

export function end_comparison() {
  page.kept = null;
}

// A new run: the kept one stays beside it when both run the same program.
export function new_run_started(run) {
  if (page.kept !== null && page.kept.name !== run.name) {
    page.kept = null;
  }
}

// The address of what the page shows: the kept run first, then the run shown.
export function page_fragment() {
  const runs = [compared_run(), page.run].filter(run => run !== null)
      .map(run => ({ program: run.name, inputs: dialogue_inputs(run.typed) }));
  return link_fragment(runs, Object.keys(programs));
}

// The whole link, as another browser opens it.
export function page_link() {
  return location.href.split('#')[0] + '#' + page_fragment();
}
