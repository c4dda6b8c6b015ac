#pragma once

#include <cstdint>

#include "output_buffer.h"
#include "step_function.h"

// Applies `step` `count` times from `start` (none for a count of 0 or less) and writes each
// result as a result line. Returns false once output has failed; it stops writing then.
bool write_result_lines(output_buffer& output, step_function step, float start, std::int32_t count);
