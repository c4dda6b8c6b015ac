// Everything either program does from its start to its exit, given its title and its step:
// it asks for the two numbers, writes one line per step and holds the pause at the end.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

#include "step_function.h"
#include "system_calls.h"

// A question a program asks before the start value, whose answer, a line of text, sets its step:
// the prompt, the longest answer taken (a longer line is read to its end, and its first
// longest_answer characters are given on), the message when the input ends before an answer,
// and the function that takes the answer and returns "" once the step is set, else the German
// message that says why not (plain ASCII, no line break).
struct step_question {
    std::string_view prompt;
    std::size_t longest_answer;
    std::string_view when_input_ended;
    std::string (*take_answer)(std::string_view answer);
};

// Runs the whole dialogue on standard input and output and returns the process exit status:
// 0 after a complete run, 1 when the input held no usable start value or count, when output
// could not be written, or when memory ran out. Messages go to standard error.
int run_iteration_dialogue(const char* title, step_function step);

// The same dialogue for a program whose step depends on the answer to `question`, asked first.
int run_iteration_dialogue(const char* title, step_function step, const step_question& question);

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
                              step_function step, const step_question* question = nullptr);
