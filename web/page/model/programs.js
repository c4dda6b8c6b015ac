// The programs as the page knows them, in the order of the list of programs (programs.cmake):
// each one's page_entry.js (its button, its curve, its fixed point, its slope), which the build
// gathers into the module 'program-entries', and the factory its build puts into the page.

import { program_entries } from 'program-entries';

export const programs = Object.fromEntries(
  Object.entries(program_entries).map(([name, entry]) => [name, { ...entry, factory: 'make_' + name }]));

export const first_program = Object.keys(programs)[0];
