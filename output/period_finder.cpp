/*
 * Compares bit patterns, so a NaN can match itself, while 0.0 and -0.0 differ.
 */
#include "period_finder.h"

#include "float_bits.h"

period_finder start_finding_period(float start)
{
    return {float_bits(start), 1, 0};
}

std::uint64_t period_after(period_finder& finder, float current)
{
    const auto bits = float_bits(current);
    ++finder.distance;
    // From start a, the values b, c, b give 0, 0, 2.
    if (bits == finder.checkpoint) {
        return finder.distance;
    }
    if (finder.distance == finder.power) {
        finder.checkpoint = bits;
        finder.power *= 2;
        finder.distance = 0;
    }
    return 0;
}
