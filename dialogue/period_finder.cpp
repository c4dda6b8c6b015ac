/*
 * Finds a cycle by comparing each value's bits with a checkpoint, which moves forward after 1, 2,
 * 4, ... steps until the cycle fits between moves.
 */
#include "period_finder.h"

#include <bit>

period_finder start_finding_period(float start)
{
    return {std::bit_cast<std::uint32_t>(start), 1, 0};
}

std::uint64_t period_after(period_finder& finder, float current)
{
    const auto bits = std::bit_cast<std::uint32_t>(current);
    ++finder.distance;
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
