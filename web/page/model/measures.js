// What a run did, measured from its floats: the factor by which the distance to the fixed point
// changes per step, the cycle it ends in, the step of an overflow predicted from its start, and
// where two runs part. Pure functions of the orbits; the words for them are in plots/measures.js.

import { bits_of_step, distance_of_step, steps_known } from './orbit.js';

// The geometric mean of |d(n+1) / d(n)| over the steps up to `drawn` whose distance d lies in
// the program's window (where the step's contraction or expansion is seen, not the spacing of
// the floats); null with fewer than two such steps.
export function measured_factor(orbit, program, drawn) {
  const [low, high] = program.factor_window;
  const inside = d => d !== undefined && Number.isFinite(d) && d > low && d <= high && d > 0;
  let log_sum = 0;
  let count = 0;
  let first = null;
  let last = null;
  for (let n = 0; n + 1 <= drawn; ++n) {
    const d = distance_of_step(orbit, n, program.fixed_point);
    const next = distance_of_step(orbit, n + 1, program.fixed_point);
    if (inside(d) && inside(next)) {
      log_sum += Math.log(next / d);
      ++count;
      first ??= n;
      last = n + 1;
    }
  }
  return count < 2 ? null : { factor: Math.exp(log_sum / count), first: first, last: last };
}

// The periods looked for at the end of a run: a fixed float, and the attractor's two floats.
const periods = [1, 2];

// The cycle a run ends in, up to step `known` (all steps known, unless fewer are drawn): the
// shortest period p (one float, or the attractor's two) with x(n) = x(n - p) over its last steps,
// and the first step from which it holds; null when the last steps repeat no float.
export function cycle_at_end(orbit, known = steps_known(orbit)) {
  for (const period of periods) {
    if (known > period && bits_of_step(orbit, known) === bits_of_step(orbit, known - period)) {
      let begin = known - period;
      while (begin > 0 && bits_of_step(orbit, begin - 1) === bits_of_step(orbit, begin - 1 + period)) {
        --begin;
      }
      return { period: period, begin: begin };
    }
  }
  return null;
}

// The largest finite float, 2^128 − 2^104.
export const largest_float = (2 - Math.pow(2, -23)) * Math.pow(2, 127);

// For a step that multiplies the distance to the fixed point by `factor` (> 1): after how many
// steps the distance of `start` grows past the largest float, d₀ · factor^n > largest_float,
// that is n > log(largest_float / d₀) / log(factor). { quotient: that logarithm, step: the
// first whole step past it }; null for a start at the fixed point or not finite.
export function predicted_overflow_step(start, fixed_point, factor) {
  const distance = Math.abs(start - fixed_point);
  if (!Number.isFinite(distance) || distance === 0) {
    return null;
  }
  const quotient = Math.log(largest_float / distance) / Math.log(factor);
  return { quotient: quotient, step: Math.max(1, Math.floor(quotient) + 1) };
}

// The first step at which two runs print different lines; null while none does.
export function first_difference(orbit, kept) {
  const steps = Math.min(steps_known(orbit), steps_known(kept));
  for (let n = 1; n <= steps; ++n) {
    if (orbit.printed[n - 1] !== kept.printed[n - 1]) {
      return n;
    }
  }
  return null;
}

// Two runs side by side: the first step whose printed lines differ (null while none does), and
// from which step on each ends in its cycle (null for a run that ends in none).
export function compare_runs(orbit, kept) {
  const cycle = cycle_at_end(orbit);
  const kept_cycle = cycle_at_end(kept);
  const same_cycle = cycle !== null && kept_cycle !== null && cycle.period === kept_cycle.period &&
      [0, 1].slice(0, cycle.period).some(shift =>
        bits_of_step(orbit, steps_known(orbit) - shift) === bits_of_step(kept, steps_known(kept)));
  return { first_difference: first_difference(orbit, kept), cycle: cycle, kept_cycle: kept_cycle, same_cycle: same_cycle };
}
