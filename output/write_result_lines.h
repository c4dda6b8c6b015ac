#pragma once

#include <cstdint>

#include "output_buffer.h"
#include "step_function.h"

// The run itself: `count` steps from `start` (no step for a count below 1), each new value
// written as its result line. Stops writing at the first failed write and returns false then.
bool write_result_lines(output_buffer& output, step_function step, float start, std::int32_t count);
