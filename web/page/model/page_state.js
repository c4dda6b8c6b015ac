// What the page shows, as one value: the run shown (the program running, or the one that ran
// last) and the lines typed for it, a run kept to be drawn beside later runs, the steps drawn,
// the step chosen, and whether the drawing plays. Each named transition takes the state and
// returns the next one (the same object when nothing changes); the page keeps the latest
// (state.js) and renders it.
//
// A run here is the record of a program's run (run.js): its orbit grows while it runs and its
// `exited` turns true once. Transitions never write to it; what they need of it they are given:
// the steps known so far, and whether the run is `finished`, that is, ended or waiting for a typed
// line (no step comes before one is typed: at the closing pause every step is known).

import { kept_after_keeping, kept_after_new_run } from './comparison.js';
import { advance } from './playback.js';

export const initial_state = Object.freeze({
  run: null, typed: [], kept: null, kept_typed: [], drawn: 0, selected: null, playing: true, last_step_time: 0,
  double: false, presenting: false, distance_shown: false,
});

const changed = (state, fields) =>
  Object.keys(fields).some(name => fields[name] !== state[name]) ? { ...state, ...fields } : state;

// A new run replaces the one shown: drawn from its start, playing, nothing chosen. The kept run
// stays beside it when both run the same program, with the lines typed for it; so does its run
// in double, once asked for. While presenting, a new run waits at its start value for the
// presenter's keys.
export function run_started(state, run) {
  const kept = kept_after_new_run(state, run);
  const kept_typed = kept === null ? [] : kept === state.run ? state.typed : state.kept_typed;
  return { ...initial_state, run, kept, kept_typed, double: state.double, presenting: state.presenting,
           distance_shown: state.distance_shown, playing: !state.presenting };
}

// The presentation mode begun (`on`) or ended; it begins with the cobweb.
export function presentation_set(state, on) {
  return changed(state, { presenting: on, distance_shown: false });
}

// In the presentation mode, the distance plot in the cobweb's place, or the cobweb again.
export function presented_plot_switched(state) {
  return state.presenting ? { ...state, distance_shown: !state.distance_shown } : state;
}

// A line typed for the run shown (the address names the runs by their typed lines).
export function line_typed(state, text) {
  return { ...state, typed: [...state.typed, text] };
}

// A frame at time `now` (ms) of a run with `known` steps so far, `finished` or not: while
// playing, the steps due are drawn; once every step of a finished run is drawn, the drawing
// stops.
export function frame_passed(state, now, known, finished) {
  if (!state.playing) {
    return state;
  }
  const next = advance(state.drawn, known, state.last_step_time, now);
  return changed(state, {
    drawn: next.drawn, last_step_time: next.last_time, playing: !(next.drawn === known && known > 0 && finished),
  });
}

// Steps forward (or back, for negative `steps`) by hand: the drawing stops, between the start
// value and the last known step.
export function stepped(state, steps, known) {
  return changed(state, { playing: false, drawn: Math.max(0, Math.min(state.drawn + steps, known)) });
}

// Every known step drawn at once; the drawing stops.
export function drawn_to_end(state, known) {
  return changed(state, { playing: false, drawn: known });
}

// The play button: it pauses while steps are being drawn, and plays otherwise, from the start
// again once every step of a finished run is drawn.
export function play_toggled(state, known, finished) {
  if (state.playing && state.drawn < known) {
    return { ...state, playing: false };
  }
  return { ...state, playing: true, last_step_time: 0, drawn: state.drawn >= known && finished ? 0 : state.drawn };
}

// Choosing step `step` of a run with `known` steps: a step ahead of the drawing is drawn up to
// it at once, so that both plots show what was chosen. A step the run does not have changes
// nothing.
export function step_chosen(state, step, known) {
  if (!Number.isInteger(step) || step < 0 || step > known) {
    return state;
  }
  return changed(state, { selected: step, drawn: Math.max(state.drawn, step) });
}

// The step chosen by a key in the table of `rows` rows (one per step from the start value on):
// `move` rows on from the chosen step (from the start value when none is chosen), within the
// table.
export function chosen_after_move(selected, move, rows) {
  return Math.max(0, Math.min(rows - 1, (selected ?? 0) + move));
}

// "Zum Vergleich behalten": the run shown is kept, when it has a start value to draw from.
export function run_kept(state) {
  const kept = kept_after_keeping(state);
  return kept === state.kept ? state : { ...state, kept, kept_typed: state.typed };
}

// "Vergleich beenden": no run is kept.
export function comparison_ended(state) {
  return changed(state, { kept: null, kept_typed: [] });
}

// "In double daneben": the run shown is drawn again in double beside it, or no longer.
export function double_toggled(state) {
  return { ...state, double: !state.double };
}

// The runs a link opens need none of the page's runs: the comparison ends, and the run in double
// is shown as the link says.
export function link_opened(state, double = false) {
  return changed(state, { kept: null, kept_typed: [], double });
}
