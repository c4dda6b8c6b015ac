// The floats on which every program's step is compared across builds, and a digest of a step's
// results on them: the same digest on two builds means the same bits for every sampled float.
#pragma once

#include <cstdint>
#include <vector>

#include "step_function.h"

// Every 4096th bit pattern (each at a scrambled place within its block of 4096), every float
// with at most 8 significant bits and its two neighbours (where the sums, products and quotients
// of a step land on or next to a point halfway between two floats, and a double rounding shows),
// and the special values: zeros, subnormals, the ends of the normal range, infinities, NaNs.
// 1,245,204 patterns, in a fixed order.
std::vector<std::uint32_t> sampled_float_patterns();

// FNV-1a (64 bits) over the results' bit patterns, in the order of `patterns`. A NaN counts by
// its sign alone: its payload is never printed.
std::uint64_t step_digest(step_function step, const std::vector<std::uint32_t>& patterns);

// The same digest over all 2^32 patterns in ascending order (seconds to minutes).
std::uint64_t step_digest_of_every_float(step_function step);
