// What a run did, measured from its floats: the first step that left the finite floats, the
// factor by which the distance to the fixed point changes per step, and the one sentence that
// describes the run beside both plots. Pure functions of the orbit; the exact decimal text of a
// float is asked of `exact_decimal(bits)`, the programs' own printing.

import { bits_of_step, distance_of_step, steps_known, value_of_step } from '../model/orbit.js';
import { texts } from '../texts.js';

// The first step up to `last` whose value is infinite or not a number, with words for it; null
// when every known step up to `last` is finite, or no step is known.
export function first_special_step(orbit, last, exact_decimal) {
  for (let n = 0; n <= last; ++n) {
    const value = value_of_step(orbit, n);
    if (value === undefined || (n > 0 && orbit.printed[n - 1] === undefined)) {
      return null;
    }
    if (!Number.isFinite(value)) {
      const printed = n === 0 ? exact_decimal(bits_of_step(orbit, 0)) : orbit.printed[n - 1];
      const words = Number.isNaN(value) ? texts.not_a_number(n, printed) : texts.overflow(n, printed);
      return { step: n, value: Number.isNaN(value) ? 0 : value, words: words };
    }
  }
  return null;
}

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

// What the run did, in one sentence.
export function outcome(orbit, program, exited, exact_decimal) {
  const known = steps_known(orbit);
  if (orbit.start_bits === null) {
    return exited ? texts.no_step_at_all : texts.no_step_yet;
  }
  const start = value_of_step(orbit, 0);
  if (Number.isNaN(start)) {
    return texts.start_not_a_number;
  }
  if (!Number.isFinite(start)) {
    return texts.start_infinite(exact_decimal(orbit.start_bits), program.after_infinite_start);
  }
  const special = first_special_step(orbit, known, exact_decimal);
  if (special !== null) {
    return texts.runs_away(special.words);
  }
  // A cycle at the end: the shortest period p with x(n) = x(n - p) over the last steps.
  for (const period of periods) {
    if (known > period && bits_of_step(orbit, known) === bits_of_step(orbit, known - period)) {
      let begin = known - period;
      while (begin > 0 && bits_of_step(orbit, begin - 1) === bits_of_step(orbit, begin - 1 + period)) {
        --begin;
      }
      const printed = orbit.printed[known - 1];
      return period === 1
          ? texts.stays(printed, begin)
          : texts.two_cycle(printed, begin, exact_decimal(bits_of_step(orbit, known - 1)),
                            exact_decimal(bits_of_step(orbit, known)));
    }
  }
  if (known === 0) {
    return exited ? texts.no_step_at_all : texts.no_step_yet;
  }
  const moves_away = distance_of_step(orbit, known, program.fixed_point) >
                     distance_of_step(orbit, 0, program.fixed_point);
  return (moves_away ? texts.moves_away : texts.approaches)(program.fixed_point_text, known,
                                                            orbit.printed[known - 1]);
}
