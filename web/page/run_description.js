// A run in words: its program, its start value (the float read, as its shortest decimal) and its
// steps so far; the print, the exports, the comparison and the link's note name runs so.

import { shortest_decimal } from './model/floats.js';
import { programs } from './model/programs.js';
import { texts } from './texts.js';

export function run_description(run) {
  const program = programs[run.name];
  if (run.orbit.start_bits === null) {
    return texts.run_started(program.title);
  }
  return texts.run_description(program.title, shortest_decimal(run.orbit.start_bits), run.orbit.result_lines);
}
