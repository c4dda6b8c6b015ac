// The console dialogue shared by both programs: title, the two prompts, the reading of the start
// value and the count, one result line per step, and the closing pause.
#pragma once

// Maps one single-precision value to the next; rounds its result to single precision itself and
// keeps no state between calls.
using step_function = float (*)(float);

// Runs the whole dialogue on standard input and output and returns the process exit status:
// 0 after a complete run, 1 when the input held no usable start value or count, or when output
// could not be written.
int run_iteration_dialogue(const char* title, step_function step);
