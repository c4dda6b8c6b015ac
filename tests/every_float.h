// Runs a check on every one of the 2^32 single-precision bit patterns, spread over all cores.
#pragma once

#include <cstdint>

struct every_float_result {
    std::uint64_t disagreements;
    std::uint32_t first;  // the lowest pattern that disagreed, when any did
};

// `agrees` must be safe to call from several threads at once. Each thread first sets up the
// floating-point unit as the programs do.
every_float_result check_every_float(bool (*agrees)(std::uint32_t bits));
