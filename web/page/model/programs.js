// The programs as the page knows them, in the order of the list of programs (programs.cmake):
// each one's page_entry.js (its button, its curve, its fixed point, its slope), which the build
// gathers into the module 'program-entries'.

import { program_entries } from 'program-entries';

export const programs = program_entries;

export const first_program = Object.keys(programs)[0];
