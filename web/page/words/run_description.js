// A run in words: its program's title, its start value (the float read, as its shortest decimal)
// and its steps so far; the print, the exports, the comparison and the link's note name runs so.

import { shortest_decimal } from '../model/floats.js';
import { texts } from './texts.js';

export function run_description({ title, orbit }) {
  if (orbit.start_bits === null) {
    return texts.run_started(title);
  }
  return texts.run_description(title, shortest_decimal(orbit.start_bits), orbit.result_lines);
}
