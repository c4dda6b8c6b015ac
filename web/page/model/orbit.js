// The floats of one run: the start value, then the value after each step, as bit patterns, with
// the printed text of each result line. The step reports each pair (x, step(x)) it computes; once
// the program writes its repeating tail the step is no longer called, and the values go on through
// the pairs already seen: the step is a function of its argument alone.
//
// Only the first listed_steps_limit steps are kept, however long the run: the plots draw and the
// table lists those, and the page's memory stays bounded at the largest count.

import { float_of_bits } from './floats.js';

export const listed_steps_limit = 1000;

// A result line as the programs print one: six decimals (or inf, nan) and the blank.
export const result_line = /^(-?[0-9]+\.[0-9]{6}|-?inf|-?nan) $/;

export function new_orbit() {
  return {
    start_bits: null,    // the start value, once the step has seen it
    chain: [],           // the bits of steps 1, 2, ...
    next_of: new Map(),  // step(x) by the bits of x, for every x seen among the listed steps
    result_lines: 0,     // result lines the program wrote
    printed: [],         // the printed text of steps 1, 2, ... (without the blank)
  };
}

// The step reports that it turned `value_bits` into `next_bits`.
export function record_step(orbit, value_bits, next_bits) {
  if (orbit.start_bits === null) {
    orbit.start_bits = value_bits;
  }
  if (orbit.chain.length >= listed_steps_limit) {
    return;
  }
  orbit.next_of.set(value_bits, next_bits);
  const last = orbit.chain.length === 0 ? orbit.start_bits : orbit.chain[orbit.chain.length - 1];
  if (last === value_bits) {
    orbit.chain.push(next_bits);
  }
}

// A result line (without its line break) written by the program.
export function record_result_line(orbit, line) {
  orbit.result_lines += 1;
  if (orbit.printed.length < listed_steps_limit) {
    orbit.printed.push(line.slice(0, -1));
  }
}

// Result lines the program wrote past the listed ones (a repeated tail block): counted only.
export function count_result_lines(orbit, lines) {
  orbit.result_lines += lines;
}

// The steps whose floats the page can know: those written, up to the listed ones.
export function steps_known(orbit) {
  return Math.min(orbit.result_lines, listed_steps_limit);
}

// The bit pattern of step n (0: the start value), or undefined when not known.
export function bits_of_step(orbit, n) {
  if (n === 0) {
    return orbit.start_bits ?? undefined;
  }
  while (orbit.chain.length < n && orbit.chain.length < orbit.result_lines) {
    const last = orbit.chain.length === 0 ? orbit.start_bits : orbit.chain[orbit.chain.length - 1];
    const next = orbit.next_of.get(last);
    if (next === undefined) {
      return undefined;
    }
    orbit.chain.push(next);
  }
  return orbit.chain[n - 1];
}

// The value of step n, or undefined when not known. A run again in double (double_run.js) holds
// its values themselves.
export function value_of_step(orbit, n) {
  if (orbit.double_values !== undefined) {
    return orbit.double_values[n];
  }
  const bits = bits_of_step(orbit, n);
  return bits === undefined ? undefined : float_of_bits(bits);
}

// The distance of step n from the real fixed point; undefined when the step or the fixed point
// (null) is not known.
export function distance_of_step(orbit, n, fixed_point) {
  const value = value_of_step(orbit, n);
  return value === undefined || fixed_point === null ? undefined : Math.abs(value - fixed_point);
}
