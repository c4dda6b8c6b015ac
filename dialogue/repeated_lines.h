// Writing the repeating tail of a run: the lines of one period formatted once into a block,
// the block written over and over.
#pragma once

#include <cstddef>
#include <cstdint>

#include "format_result_line.h"
#include "iteration_dialogue.h"
#include "output_buffer.h"

// The size of the block that holds whole periods of result lines.
inline constexpr std::size_t repeat_block_capacity = std::size_t{1} << 20U;

// The longest period written from the block; a longer one is stepped and formatted line by line.
inline constexpr std::uint64_t longest_repeated_period = 4096;

// Every period up to the longest fits in the block at least once, however long its lines.
static_assert(longest_repeated_period * max_result_line_length <= repeat_block_capacity);

// Writes the next `remaining` lines of a run whose values repeat with `period` (1 to
// longest_repeated_period) from `current` on: the value after `current` is the first of the period.
// Returns false once output has failed.
bool write_repeating_lines(output_buffer& output, step_function step, float current,
                           std::uint64_t period, std::int64_t remaining);
