// Handing the block of a repeating tail to a pipe by reference instead of by copy, where the
// platform can.
#pragma once

#include <cstdint>
#include <string_view>

#include "system_calls.h"

// Hands `block`, `times` times over, to the pipe behind `file_descriptor` and returns how many
// bytes went through: all of them, or fewer when the descriptor is no pipe, the platform cannot
// hand pages to a pipe, or a lasting error stopped it. The caller writes the rest with write(2),
// from the byte where this stopped, and meets a lasting error there.
std::uint64_t splice_tail_block(const system_calls& calls, int file_descriptor,
                                std::string_view block, std::uint64_t times);
