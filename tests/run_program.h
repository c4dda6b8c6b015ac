// Runs a built program as a user would: given bytes on standard input, its standard output and
// standard error captured, its exit status returned. On POSIX systems the program is spawned
// (spawn_program.h), under wine and node through the command interpreter, so that the same cases
// run on every platform, under an emulator too.
#pragma once

#include <string>

struct program_run {
    std::string output;
    std::string errors;
    int exit_status;  // -1 when the program did not exit normally
};

// `output_path`, when given, receives standard output instead of the capture (/dev/full, say);
// `input_path`, when given, is standard input instead of `input` (a directory, say).
program_run run_program(const std::string& program, const std::string& input,
                        const char* output_path = nullptr, const char* input_path = nullptr);
