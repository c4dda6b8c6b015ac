// The start value among its neighbours: the decimal typed, the float it was read as and the
// floats just below and above it, each with every digit (the programs' own printing), on a
// number line; the buttons beside them run the program from a neighbour.

import { dialogue_inputs } from '../model/link.js';
import { whole_lines_of } from '../model/programs.js';
import { neighbour_bits } from '../model/floats.js';
import { compare_decimals, exact_decimal_value } from '../model/number_line.js';
import { draw_number_line } from './number_line.js';
import { exact_texts, page_state } from '../model/state.js';
import { texts } from '../words/texts.js';
import { $ } from '../browser/dom.js';

let shown_for = null;  // the run whose start value is shown

// Shows the run's start value once it is known; returns whether it is shown.
export function show_start_value() {
  const { run, typed: lines } = page_state();
  if (shown_for === run.number) {
    return true;
  }
  const bits = run.orbit.start_bits;
  if (bits === null || run.module === null) {
    return false;
  }
  shown_for = run.number;
  const exact = b => (b === undefined ? null : exact_texts(run, b).decimal);
  const below = neighbour_bits(bits, -1);
  const above = neighbour_bits(bits, 1);
  const floats = { below: exact(below), read: exact(bits), above: exact(above) };
  const whole_lines = whole_lines_of(run.name);
  const typed = dialogue_inputs(lines, whole_lines)[whole_lines] ?? '';
  const typed_value = exact_decimal_value(typed);
  const read_value = exact_decimal_value(floats.read);
  $('typed-start').textContent = typed_value === null || read_value === null ? texts.typed_not_decimal(typed)
    : texts.typed_read_as(typed, compare_decimals(typed_value, read_value));
  $('below-exact').textContent = floats.below ?? '–';
  $('read-exact').textContent = floats.read;
  $('above-exact').textContent = floats.above ?? '–';
  $('run-below').disabled = below === undefined;
  $('run-above').disabled = above === undefined;
  draw_number_line($('number-line'), { floats, typed });
  $('start-area').hidden = false;
  return true;
}

// A new run: nothing shown until its start value is read.
export function clear_start_value() {
  shown_for = null;
  $('start-area').hidden = true;
}

// The bits of the neighbour of the run's start value below (-1) or above (1); undefined when
// there is none.
export function neighbour_of_start(direction) {
  const bits = page_state().run.orbit.start_bits;
  return bits === null ? undefined : neighbour_bits(bits, direction);
}
