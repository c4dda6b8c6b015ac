// The programs as the page knows them, in the order of the list of programs (programs.cmake):
// each one's page_entry.js (its button, its curve, its fixed point, its slope), which the build
// gathers into the module 'program-entries'. A program whose step is a typed g(x) knows these
// only from its run (typed_function.js).

import { program_entries } from 'program-entries';
import { bits_of_float } from './floats.js';
import { step_value } from './state.js';
import { function_lines, program_with_typed_function } from './typed_function.js';

export const programs = program_entries;

export const first_program = Object.keys(programs)[0];

// The whole lines (g(x)) the dialogue of the program `name` reads before its two numbers.
export const whole_lines_of = name => function_lines(programs[name]);

// What the page knows of the step of `run`, whose typed lines are `typed`.
export function program_of(run, typed) {
  const entry = programs[run.name];
  if (function_lines(entry) === 0) {
    return entry;
  }
  return program_with_typed_function(entry, typed, run.orbit, x => step_value(run, bits_of_float(Math.fround(x))));
}
