// Both plots of the run, drawn at most once a frame, with the sentences beside them: what the run
// did, the factor measured per step, the words for a step that left the finite floats, and what
// the run and its drawing are (for the print and the exports).

import { draw_cobweb } from './cobweb.js';
import { draw_distance } from './distance.js';
import { schedule_frame } from '../frame.js';
import { first_special_step, measured_factor, outcome } from './measures.js';
import { steps_known, value_of_step } from '../model/orbit.js';
import { programs } from '../model/programs.js';
import { exact_texts, page } from '../model/state.js';
import { element } from './svg.js';
import { texts } from '../texts.js';
import { automatic_view } from './view.js';
import { current_view, set_plot_box } from './zoom.js';
import { shortest_decimal } from '../model/floats.js';

const $ = id => document.getElementById(id);
let stale = false;

// Asks for both plots to be drawn at the next frame.
export function request_plots() {
  stale = true;
  schedule_frame();
}

// Draws them if asked; the frame's work calls it.
export function draw_plots_if_asked() {
  if (stale) {
    stale = false;
    draw_plots();
  }
}

// The view that follows the run: the points drawn so far, or up to the chosen step.
export function following_view() {
  const run = page.run;
  const last = Math.max(run.drawn, run.selected ?? 0);
  const values = [];
  for (let n = 0; n <= last; ++n) {
    values.push(value_of_step(run.orbit, n));
  }
  return automatic_view(values.filter(value => value !== undefined));
}

// Sets a text only when it changes: a live region reads out every change.
export function set_text(target, text) {
  if (target.textContent !== text) {
    target.textContent = text;
  }
}

// The run in words: its program, its start value (the float read, as its shortest decimal) and
// its steps so far.
export function run_description(run) {
  const program = programs[run.name];
  if (run.orbit.start_bits === null) {
    return texts.run_started(program.title);
  }
  return texts.run_description(program.title, shortest_decimal(run.orbit.start_bits), run.orbit.result_lines);
}

function draw_plots() {
  const run = page.run;
  if (run.module === null) {
    return;
  }
  const program = programs[run.name];
  const exact_decimal = bits => exact_texts(run, bits).decimal;
  const special = first_special_step(run.orbit, run.drawn, exact_decimal);
  const box = draw_cobweb($('cobweb'), { orbit: run.orbit, program, view: current_view(), drawn: run.drawn,
                                         selected: run.selected, special });
  set_plot_box(box);
  draw_distance($('distance'), { orbit: run.orbit, program, drawn: run.drawn, selected: run.selected });
  const sentence = outcome(run.orbit, program, run.exited, exact_decimal);
  set_text($('cobweb-outcome'), sentence);
  const factor = measured_factor(run.orbit, program, run.drawn);
  set_text($('distance-outcome'), factor === null ? sentence
      : sentence + texts.measured_factor(factor.factor.toFixed(3), factor.first, factor.last));
  set_text($('special'), special === null ? '' : special.words);
  set_text($('run-description'), run_description(run));
}

// Empty plots, each with its name.
export function clear_plots() {
  $('cobweb').replaceChildren(element('title', { id: 'cobweb-title' }, texts.cobweb_empty_title));
  $('distance').replaceChildren(element('title', { id: 'distance-title' }, texts.distance_empty_title));
  for (const id of ['special', 'cobweb-outcome', 'distance-outcome']) {
    $(id).textContent = '';
  }
  set_text($('run-description'), run_description(page.run));
}

export function known_steps() {
  return steps_known(page.run.orbit);
}
