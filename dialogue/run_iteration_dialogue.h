// Everything either program does from its start to its exit, given its title and its step:
// it asks for the two numbers, writes one line per step and holds the pause at the end.
#pragma once

#include <cstdio>

#include "step_function.h"
#include "system_calls.h"

// Runs the whole dialogue on standard input and output and returns the process exit status:
// 0 after a complete run, 1 when the input held no usable start value or count, when output
// could not be written, or when memory ran out. Messages go to standard error.
int run_iteration_dialogue(const char* title, step_function step);

// Where a dialogue runs: its input, the descriptors of its output and of its messages, and the
// system calls it makes on them.
struct dialogue_channels {
    const system_calls* calls;
    std::FILE* input;
    int output_descriptor;
    int message_descriptor;
};

// The same dialogue on other channels, for tests.
int run_iteration_dialogue_on(const dialogue_channels& channels, const char* title,
                              step_function step);
