// The differential check of the reading: the programs' reading of the start value and then the
// count against the C library's fscanf("%f") and fscanf("%lli") on the same bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Empty when both readings agree: the same outcome (a number, no number, end of input), the same
// value bits and the same characters consumed; and, for a count outside the 32-bit range, which
// the C library reads into a long long, a refusal. Otherwise says what differs.
std::string reading_disagreement(const std::uint8_t* data, std::size_t size);
