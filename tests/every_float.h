// Runs a check on every one of the 2^32 single-precision bit patterns, spread over all cores.
#pragma once

#include <cstdint>

struct every_float_result {
    std::uint64_t disagreements;
    std::uint32_t first;  // the lowest pattern that disagreed, when any did
};

// Runs the check on the patterns begin..end-1 (end at most 2^32), spread over all cores.
every_float_result check_float_patterns(std::uint64_t begin, std::uint64_t end,
                                        bool (*agrees)(std::uint32_t bits));

// `agrees` must be safe to call from several threads at once. Each thread first sets up the
// floating-point unit as the programs do.
every_float_result check_every_float(bool (*agrees)(std::uint32_t bits));
