// Orbits for the tests, made as the page makes them: the step reports each pair, the program
// writes each result line.

import { bits_of_float } from '../../page/model/floats.js';
import { new_orbit, record_result_line, record_step } from '../../page/model/orbit.js';

// The orbit of the floats `values` (the start value first), with printed lines in the programs'
// form. Values are rounded to single precision first, as the programs hold them.
export function orbit_of(values) {
  const orbit = new_orbit();
  const floats = values.map(Math.fround);
  for (let n = 1; n < floats.length; ++n) {
    record_step(orbit, bits_of_float(floats[n - 1]), bits_of_float(floats[n]));
    record_result_line(orbit, printed(floats[n]) + ' ');
  }
  return orbit;
}

function printed(value) {
  return Number.isNaN(value) ? 'nan' : !Number.isFinite(value) ? (value > 0 ? 'inf' : '-inf') : value.toFixed(6);
}

// A stand-in for the programs' exact printing: a text that names the float's bits.
export const exact = bits => ({ decimal: 'exact:' + bits.toString(16), hexadecimal: 'hex:' + bits.toString(16) });
export const exact_decimal = bits => exact(bits).decimal;
