// A row of the values table: the step, the printed line, every digit of the float and its
// hexadecimal form; beside a kept run, each of the three for both runs in adjacent columns.
// `exact(bits)` gives the last two, from the programs' own exact printing.

import { bits_of_step } from '../model/orbit.js';
import { texts } from '../words/texts.js';

// The cells of step `step`'s row, or null while its float or printed line is not known.
export function row_cells(orbit, step, exact) {
  const bits = bits_of_step(orbit, step);
  if (bits === undefined || (step > 0 && orbit.printed[step - 1] === undefined)) {
    return null;
  }
  const { decimal, hexadecimal } = exact(bits);
  return step === 0 ? [texts.start_row, texts.no_printed_value, decimal, hexadecimal]
                    : [String(step), orbit.printed[step - 1], decimal, hexadecimal];
}

// The cells of step `step`'s row beside the kept run: step, both printed lines, both exact values,
// both hexadecimal forms; null while the shown run's float or line is not known. A step the kept
// run does not have shows no value. `first_difference`: the step whose printed lines differ first.
export function comparison_row_cells(orbit, kept, step, exact, kept_exact, first_difference) {
  const cells = row_cells(orbit, step, exact);
  if (cells === null) {
    return null;
  }
  const kept_cells = row_cells(kept, step, kept_exact) ??
                     [null, texts.no_printed_value, texts.no_printed_value, texts.no_printed_value];
  const step_cell = step === first_difference ? cells[0] + texts.difference_mark : cells[0];
  return [step_cell, cells[1], kept_cells[1], cells[2], kept_cells[2], cells[3], kept_cells[3]];
}
