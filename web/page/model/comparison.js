// Two runs side by side: a run kept ("Zum Vergleich behalten") is drawn and listed beside each
// later run of the same program, until the comparison is ended or a run of the other program
// starts. The address names both runs. Pure: each function takes the page's state ({ run, typed,
// kept, kept_typed }, page_state.js) and returns what follows from it.

import { dialogue_inputs, link_fragment } from './link.js';

// The kept run while a later run is shown beside it; null otherwise.
export function compared_run({ run, kept }) {
  return kept !== null && kept !== run ? kept : null;
}

// The run kept once the user asks to keep the run shown: that run, when it has a start value to
// draw from (a run that read none would stand in the legend as "?" and open a link with an empty
// run); else whatever was kept before.
export function kept_after_keeping({ run, kept }) {
  return run !== null && run.orbit.start_bits !== null ? run : kept;
}

// The run kept once `started` begins: the kept one stays when both run the same program.
export function kept_after_new_run({ kept }, started) {
  return kept !== null && kept.name !== started.name ? null : kept;
}

// The address's fragment for what the page shows: the kept run first, then the run shown.
// `whole_lines_of(program)`: the whole lines its dialogue reads first (link.js).
export function page_fragment(state, program_names, whole_lines_of = () => 0) {
  const kept = compared_run(state);
  const runs = [[kept, state.kept_typed], [state.run, state.typed]].filter(([run]) => run !== null)
      .map(([run, typed]) => ({ program: run.name, inputs: dialogue_inputs(typed, whole_lines_of(run.name)) }));
  return link_fragment(runs, program_names, state.double);
}
