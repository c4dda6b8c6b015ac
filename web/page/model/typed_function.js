// A program whose step is a g(x) typed by the user (its page entry says `typed_function: true`):
// what the page knows of the step follows from the run. The first line typed is g; the curve is
// the program's own float evaluation of it (the page never evaluates the text); the fixed point
// is the float the run comes to rest on, or the middle of the two floats it ends up alternating
// between. A run that comes to rest nowhere has no fixed point the page could name: it shows no
// distance, and no theory's factor is offered.

import { cycle_at_end } from './measures.js';
import { shortest_decimal } from './floats.js';
import { bits_of_step, steps_known, value_of_step } from './orbit.js';

// How many whole lines a program's dialogue reads before its two numbers: g(x), for a program
// with a typed function.
export function function_lines(entry) {
  return entry?.typed_function === true ? 1 : 0;
}

// The fixed point where `orbit` ends: { value, text } or null.
export function fixed_point_of_orbit(orbit) {
  const cycle = cycle_at_end(orbit);
  if (cycle === null) {
    return null;
  }
  const known = steps_known(orbit);
  if (cycle.period === 1) {
    return { value: value_of_step(orbit, known), text: shortest_decimal(bits_of_step(orbit, known)) };
  }
  const [a, b] = [value_of_step(orbit, known - 1), value_of_step(orbit, known)];
  const middle = a / 2 + b / 2;
  return { value: middle, text: String(Number(middle.toPrecision(9))) };
}

// The step's contraction or expansion shows while the distance lies above the spacing of the
// floats near x*: a few units in the last place (2^-20 relative, 8 of them).
function factor_window_around(value) {
  return [Math.max(Math.abs(value) * Math.pow(2, -20), Math.pow(2, -140)), Infinity];
}

// The entry completed for one run: `typed` its typed lines, `curve(x)` the program's value of the
// step at the float nearest x.
export function program_with_typed_function(entry, typed, orbit, curve) {
  const g = typed[0] ?? '';
  const fixed_point = fixed_point_of_orbit(orbit);
  return {
    ...entry,
    curve: curve,
    curve_name: 'y = g(x) = ' + g,
    function_text: g,
    double_function: g,
    fixed_point: fixed_point?.value ?? null,
    fixed_point_text: fixed_point?.text ?? '',
    factor_window: fixed_point === null ? [Infinity, Infinity] : factor_window_around(fixed_point.value),
    slope: null,
    slope_text: '',
  };
}
