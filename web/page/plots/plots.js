// Both plots of the page's state, drawn at most once a frame (when the state changed, or when
// asked: a zoom, a run that ended, a new layout), with the sentences beside them: what the run
// did, the factor measured per step beside the factor theory gives, the words for a step that
// left the finite floats, what the run and its drawing are (for the print and the exports), and
// a run kept for comparison beside it.

import { draw_cobweb } from './cobweb.js';
import { draw_distance } from './distance.js';
import { schedule_frame } from '../browser/frame.js';
import { compare_runs, measured_factor, predicted_overflow_step } from '../model/measures.js';
import { first_special_step, outcome, prediction_figures } from './measures.js';
import { compared_run } from '../model/comparison.js';
import { double_offered, double_run, first_infinite_step } from '../model/double_run.js';
import { steps_known, value_of_step } from '../model/orbit.js';
import { program_of, programs } from '../model/programs.js';
import { exact_texts } from '../model/state.js';
import { run_description, start_value_name } from '../words/run_description.js';
import { element } from './svg.js';
import { texts } from '../words/texts.js';
import { automatic_view } from './view.js';
import { current_view, set_plot_box } from './zoom.js';
import { $, set_text } from '../browser/dom.js';

let stale = false;
let drawn_state = null;  // the state the plots show
let drawn_known = 0;     // the steps known when they were drawn

// Asks for both plots to be drawn at the next frame.
export function request_plots() {
  stale = true;
  schedule_frame();
}

// Draws `state` if it is not the one drawn, if more steps are known than were (the sentences
// speak of them, also while the drawing waits), or if asked; the frame's work calls it.
export function draw_plots_if_asked(state) {
  const known = state.run === null ? 0 : steps_known(state.run.orbit);
  if (stale || state !== drawn_state || known !== drawn_known) {
    stale = false;
    drawn_state = state;
    drawn_known = known;
    draw_plots(state);
  }
}

// The view that follows the run: the points drawn so far, or up to the chosen step.
export function following_view(state) {
  const { run } = state;
  const kept = compared_run(state);
  const last = Math.max(state.drawn, state.selected ?? 0);
  const values = [];
  for (let n = 0; n <= last; ++n) {
    values.push(value_of_step(run.orbit, n));
    if (kept !== null) {
      values.push(value_of_step(kept.orbit, n));
    }
  }
  return automatic_view(values.filter(value => value !== undefined));
}

// A run's name in a legend: its program and its start value.
function legend_name(run, kept) {
  return (kept ? texts.kept_run_name : texts.run_name)(programs[run.name].short_title, start_value_name(run));
}

function draw_plots(state) {
  const { run, drawn, selected } = state;
  if (run.module === null) {
    return;
  }
  const program = program_of(run, state.typed);
  const exact_decimal = bits => exact_texts(run, bits).decimal;
  const special = first_special_step(run.orbit, drawn, exact_decimal);
  const kept_run = compared_run(state);
  let kept = null;
  let names = null;
  let comparison = null;
  const double = state.double ? double_run(run, program.double_function ?? '', steps_known(run.orbit)) : null;
  if (double?.orbit) {
    const overflow = first_infinite_step(double.orbit.double_values.slice(0, drawn + 1));
    kept = { orbit: double.orbit, cycle_begin: null,
             special: overflow === null ? null : { ...overflow, words: texts.double_overflow(overflow.step) } };
    names = { run: texts.float_run_name(start_value_name(run)), kept: texts.double_run_name(start_value_name(run)) };
  } else if (kept_run !== null) {
    comparison = compare_runs(run.orbit, kept_run.orbit);
    kept = { orbit: kept_run.orbit,
             special: first_special_step(kept_run.orbit, drawn, bits => exact_texts(kept_run, bits).decimal),
             cycle_begin: comparison.same_cycle ? comparison.kept_cycle.begin : null };
    names = { run: legend_name(run, false), kept: legend_name(kept_run, true) };
  }
  const box = draw_cobweb($('cobweb'), { orbit: run.orbit, program, view: current_view(), drawn, selected,
                                         special, kept, names, presenting: state.presenting });
  set_plot_box(box);
  draw_distance($('distance'), { orbit: run.orbit, program, drawn, selected, kept, names, presenting: state.presenting,
                                 cycle_begin: comparison?.same_cycle ? comparison.cycle.begin : null });
  const sentence = outcome(run.orbit, program, run.exited, exact_decimal, drawn);
  set_text($('cobweb-outcome'), sentence);
  const factor = measured_factor(run.orbit, program, drawn);
  set_text($('distance-outcome'), factor === null ? sentence
      : sentence + texts.measured_factor(factor.factor.toFixed(3), factor.first, factor.last));
  set_text($('theory'), theory(run, program, exact_decimal, drawn));
  set_text($('special'), special === null ? '' : special.words);
  set_text($('run-description'), run_description(run));
  set_text($('comparison'), double !== null ? double_sentence(run, double, drawn)
      : kept_run === null ? '' : comparison_sentence(run, kept_run, comparison, drawn));
}

// What theory says beside what was measured: the factor |f′(x*)| and, for a step that
// multiplies the distance, the step of the overflow predicted from the start value, with the
// step at which it happened, once that step is drawn. A typed g(x) has no slope the page knows:
// theory says nothing.
function theory(run, program, exact_decimal, drawn) {
  if (run.orbit.start_bits === null || program.slope === null) {
    return '';
  }
  let sentences = texts.theory(program.slope, program.slope_text);
  const start = value_of_step(run.orbit, 0);
  const prediction = program.slope > 1 ? predicted_overflow_step(start, program.fixed_point, program.slope) : null;
  if (prediction !== null) {
    sentences += texts.predicted_overflow(program,
      prediction_figures(Math.abs(start - program.fixed_point), program.slope, prediction.step), prediction.step);
    const known = steps_known(run.orbit);
    const happened = first_special_step(run.orbit, known, exact_decimal);
    if (happened !== null && happened.step > 0) {
      sentences += happened.step <= drawn ? texts.overflow_happened(happened.step) : texts.overflow_to_come;
    } else if (run.exited && drawn >= known) {
      sentences += texts.overflow_not_yet(known);
    } else {
      sentences += texts.overflow_to_come;
    }
  }
  return sentences.trim();
}

// The run in double beside the floats, as far as it is drawn: where each left the finite numbers,
// or where they stand after the last step drawn, and the first step whose six decimals differ; or
// why there is none.
function double_sentence(run, double, drawn) {
  if (double.offer !== double_offered) {
    return texts.double_not_offered(double.offer);
  }
  const values = double.orbit.double_values.slice(0, drawn + 1);
  const known = values.length - 1;
  const overflow = first_infinite_step(values);
  let first_difference = null;
  for (let n = 1; n <= known && first_difference === null; ++n) {
    const printed = run.orbit.printed[n - 1];
    if (printed !== undefined && printed !== six_decimals(values[n])) {
      first_difference = n;
    }
  }
  const float_special = first_special_step(run.orbit, known, bits => exact_texts(run, bits).decimal);
  return texts.double_beside(float_special?.step ?? null, overflow?.step ?? null, known,
                             first_difference, known > 0 ? six_decimals(values[known]) : null);
}

// A double as the programs print a float: six decimals, or inf and nan (exact up to 10^21, where
// JavaScript's toFixed stops; beyond, its shortest digits).
function six_decimals(value) {
  if (Number.isNaN(value)) {
    return 'nan';
  }
  if (!Number.isFinite(value)) {
    return value > 0 ? 'inf' : '-inf';
  }
  return Math.abs(value) < 1e21 ? value.toFixed(6) : String(value);
}

// Two runs side by side, as far as they are drawn.
function comparison_sentence(run, kept_run, comparison, drawn) {
  let sentence = texts.compared_with(run_description(kept_run)) + ' ';
  const common = Math.min(steps_known(run.orbit), steps_known(kept_run.orbit));
  if (comparison.first_difference !== null && comparison.first_difference <= drawn) {
    sentence += texts.first_difference(comparison.first_difference);
  } else {
    sentence += drawn < common ? texts.no_difference_drawn(drawn) : texts.no_difference(common);
  }
  if (comparison.same_cycle && Math.max(comparison.cycle.begin, comparison.kept_cycle.begin) <= drawn) {
    sentence += texts.same_cycle(comparison.cycle.period, comparison.cycle.begin, comparison.kept_cycle.begin);
  }
  return sentence;
}

// Empty plots, each with its name, for the run `run`.
export function clear_plots(run) {
  $('cobweb').replaceChildren(element('title', { id: 'cobweb-title' }, texts.cobweb_empty_title));
  $('distance').replaceChildren(element('title', { id: 'distance-title' }, texts.distance_empty_title));
  for (const id of ['special', 'cobweb-outcome', 'distance-outcome', 'theory', 'comparison']) {
    $(id).textContent = '';
  }
  set_text($('run-description'), run_description(run));
}
