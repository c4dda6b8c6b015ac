// Finding the period of a run: the run's whole state is one float and the step keeps none, so
// every run becomes periodic, and equal bits mean equal futures.
#pragma once

#include <cstdint>

// Brent's cycle detection on bit patterns. Invariant: `checkpoint` holds the value `distance`
// steps before the current one. Once the current value equals the checkpoint, the run repeats
// with period `distance` from there on. The checkpoint moves to the current value whenever
// `distance` reaches `power`, which then doubles: a period is found within a few times the length
// of the run's tail and period.
struct period_finder {
    std::uint32_t checkpoint;
    std::uint64_t power;
    std::uint64_t distance;
};

period_finder start_finding_period(float start);

// Takes the next value of the run; returns the period once the values repeat, else 0.
std::uint64_t period_after(period_finder& finder, float current);
