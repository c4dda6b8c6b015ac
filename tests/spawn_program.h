// Starting a built program as a child process on POSIX systems, its standard streams where the
// test wants them: the one way the tests start programs there. Under the emulator of a cross
// build the child is the emulator, given the program.
#pragma once

#include <sys/types.h>

#include <string>

// Descriptors that become the child's standard input, output and errors; -1 leaves the stream
// as the child inherits it (or, at a terminal, the terminal).
struct program_streams {
    int input = -1;
    int output = -1;
    int errors = -1;
};

// Runs in the child before the program starts: a signal disposition or a limit to inherit.
using child_preparation = void (*)();

// A pipe whose two ends the child does not inherit unless they are made its standard streams.
struct pipe_ends {
    int read_end;
    int write_end;
};
pipe_ends make_pipe();

// Starts `program`; returns the child's process id.
pid_t spawn_program(const std::string& program, program_streams streams,
                    child_preparation prepare = nullptr);

// Starts `program` with a new pseudo-terminal as its controlling terminal and standard streams
// (but those given in `streams`); `terminal` receives the terminal's master side.
pid_t spawn_program_at_terminal(const std::string& program, int& terminal,
                                program_streams streams = {}, child_preparation prepare = nullptr);

// Waits for the child to end; returns its raw wait status.
int wait_status_of(pid_t child);

// The exit status of a child that exited, -1 for one a signal ended.
int exit_status_of(int wait_status);
