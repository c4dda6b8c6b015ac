// A table of system calls for tests, driven by a script: each call of a kind takes the next
// scripted answer, and once the script is used up every call succeeds in full. What the fakes
// accept is collected per descriptor, so a test sees exactly the bytes that would have arrived.
#pragma once

#include <cerrno>
#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "system_calls.h"

// One scripted answer of a write or a splice: take at most `accept` bytes (all when negative),
// or fail with `error_number` when it is not 0 and take nothing.
struct scripted_answer {
    long accept;
    int error_number;
};

inline constexpr scripted_answer fail_with(int error_number)
{
    return {0, error_number};
}

inline constexpr scripted_answer take_at_most(long bytes)
{
    return {bytes, 0};
}

struct fake_system {
    std::deque<scripted_answer> writes;
    std::deque<scripted_answer> splices;
    // Errors to return before the next real read of the stream (0 for a real read).
    std::deque<int> read_errors;
    bool waits_succeed = true;
    int wait_error = ENOSYS;  // errno of a wait that fails
    int close_error = 0;      // errno of closing a descriptor, 0 for success
    long pipe_capacity = -1;  // -1: the descriptor is no pipe
    long largest_pipe_capacity = -1;

    std::map<int, std::string> arrived;  // per descriptor, in order, written and spliced alike
    std::map<int, std::string> spliced;  // the part of it that was spliced
    int waits_to_write = 0;
    int waits_to_read = 0;
    std::vector<int> closed;  // the descriptors closed, in order
    std::vector<long> pipe_capacity_requests;
    std::vector<std::vector<char>> pages;  // the lasting pages handed out
};

// The script and the record of the fakes; reset by fake_system_calls().
fake_system& fake();

// Resets the script and the record, and returns the table of fakes.
const system_calls& fake_system_calls();
