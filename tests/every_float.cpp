/*
 * Counts the bit patterns in a range for which the callback returns false, and finds the lowest of
 * them. The range is cut into one contiguous share per worker, and the shares meet only in two
 * atomics, one for the total and one for the minimum. Both are read after the last join, so the
 * result covers all shares.
 */
#include "every_float.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "floating_point_environment.h"

every_float_result check_every_float(bool (*agrees)(std::uint32_t bits))
{
    return check_float_patterns(0, std::uint64_t{1} << 32U, agrees);
}

every_float_result check_float_patterns(std::uint64_t begin, std::uint64_t end,
                                        bool (*agrees)(std::uint32_t bits))
{
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    const unsigned workers = 1;  // a WebAssembly build without threads
#else
    // hardware_concurrency may return 0; the maximum keeps the divisions by workers valid.
    const unsigned workers = std::max(1U, std::thread::hardware_concurrency());
#endif
    std::atomic<std::uint64_t> disagreements{0};
    // Starts above the whole range, so the first disagreement found is always lower.
    std::atomic<std::uint64_t> first{end};

    const auto check_share = [&](unsigned worker) {
        configure_floating_point();  // each thread has its own floating-point environment
        const std::uint64_t count = end - begin;
        // Neighbouring shares use the same bound, so none overlap or leave a gap: 10 patterns on 4
        // workers split at 0, 2, 5, 7, 10.
        const std::uint64_t first_pattern = begin + count * worker / workers;
        const std::uint64_t last_pattern = begin + count * (worker + 1) / workers;
        std::uint64_t found = 0;
        for (std::uint64_t pattern = first_pattern; pattern < last_pattern; ++pattern) {
            if (agrees(static_cast<std::uint32_t>(pattern))) {
                continue;
            }
            if (found++ == 0) {  // patterns rise within a worker: its first is its lowest
                std::uint64_t lowest = first.load();
                // A failed exchange reloads lowest, so the loop ends once this pattern is stored
                // or another worker's lower one is seen.
                while (pattern < lowest && !first.compare_exchange_weak(lowest, pattern)) {
                }
            }
        }
        disagreements += found;
    };
    if (workers == 1) {
        check_share(0);
    } else {
        std::vector<std::thread> threads;
        for (unsigned worker = 0; worker < workers; ++worker) {
            threads.emplace_back(check_share, worker);
        }
        for (std::thread& thread : threads) {
            thread.join();
        }
    }
    return {disagreements.load(), static_cast<std::uint32_t>(first.load())};
}
