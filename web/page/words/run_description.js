// A run in words: its program's title, its start value (the float read, as its shortest decimal)
// and its steps so far; the print, the exports, the comparison and the link's note name runs so.

import { shortest_decimal } from '../model/floats.js';
import { texts } from './texts.js';

// The start value a legend or a column names a run by: the float read, as its shortest decimal,
// or "?" before one is read.
export function start_value_name({ orbit }) {
  return orbit.start_bits === null ? '?' : shortest_decimal(orbit.start_bits);
}

export function run_description({ title, orbit }) {
  if (orbit.start_bits === null) {
    return texts.run_started(title);
  }
  return texts.run_description(title, shortest_decimal(orbit.start_bits), orbit.result_lines);
}
