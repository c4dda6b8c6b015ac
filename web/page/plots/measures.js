// What a run did, in words: the first step that left the finite floats, and the one sentence
// that describes the run beside both plots, from what model/measures.js measures. Pure functions
// of the orbit; the exact decimal text of a float is asked of `exact_decimal(bits)`, the
// programs' own printing.

import { cycle_at_end, largest_float } from '../model/measures.js';
import { format_distance } from './axes.js';
import { bits_of_step, distance_of_step, steps_known, value_of_step } from '../model/orbit.js';
import { texts } from '../words/texts.js';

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

// What the run did, in one sentence, as far as it is drawn (`drawn` steps): nothing is said before
// it is drawn.
export function outcome(orbit, program, exited, exact_decimal, drawn = Infinity) {
  const all = steps_known(orbit);
  const known = Math.min(all, drawn);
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
  const cycle = cycle_at_end(orbit, known);
  if (cycle !== null) {
    const printed = orbit.printed[known - 1];
    return cycle.period === 1
        ? texts.stays(printed, cycle.begin)
        : texts.two_cycle(printed, cycle.begin, exact_decimal(bits_of_step(orbit, known - 1)),
                          exact_decimal(bits_of_step(orbit, known)));
  }
  if (known === 0) {
    return all > 0 ? texts.start_drawn : exited ? texts.no_step_at_all : texts.no_step_yet;
  }
  if (program.fixed_point === null) {
    return texts.comes_to_no_rest(known, orbit.printed[known - 1]);
  }
  const moves_away = distance_of_step(orbit, known, program.fixed_point) >
                     distance_of_step(orbit, 0, program.fixed_point);
  return (moves_away ? texts.moves_away : texts.approaches)(program.fixed_point_text, known,
                                                            orbit.printed[known - 1]);
}

// The figures of a predicted overflow in step `step`, as the sentence prints them: the largest
// float and the start's `distance` with as many digits as the printed formula needs to give that
// step, log(largest / distance) / log `slope` worked out from the printed figures, and that
// quotient with as many decimals as show on which side of a whole number it lies. Near a whole
// quotient, three digits of each would give a formula that names another step.
export function prediction_figures(distance, slope, step) {
  let found = null;
  for (let digits = 3; digits <= 17 && found === null; ++digits) {
    const [largest, start] = [largest_float, distance].map(value => Number(value.toPrecision(digits)));
    const quotient = Math.log(largest / start) / Math.log(slope);
    if (Math.max(1, Math.floor(quotient) + 1) === step || digits === 17) {
      found = { digits, quotient };
    }
  }
  const { digits, quotient } = found;
  let decimals = 2;
  while (decimals < 12 && Math.floor(Number(quotient.toFixed(decimals))) !== Math.floor(quotient)) {
    ++decimals;
  }
  return { largest: format_distance(largest_float, digits), distance: format_distance(distance, digits),
           quotient: quotient.toFixed(decimals) };
}
