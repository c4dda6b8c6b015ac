// A row of the values table: the step, the printed line, every digit of the float and its
// hexadecimal form. `exact(bits)` gives the last two, from the programs' own exact printing.

import { bits_of_step } from '../model/orbit.js';
import { texts } from '../texts.js';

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
