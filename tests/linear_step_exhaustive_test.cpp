// Every one of the 2^32 single-precision inputs, NaNs included: the exact integer path of the
// linear step agrees bit for bit with the x87 extended path. Spread over all cores.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <thread>
#include <vector>

#include "floating_point_environment.h"
#include "linear_step.h"

namespace {

#ifdef HAVE_EXTENDED_LONG_DOUBLE
TEST(linear_step_exhaustive, integer_path_agrees_with_extended_path_for_every_float)
{
    constexpr std::uint64_t all_patterns = std::uint64_t{1} << 32U;
    const unsigned workers = std::max(1U, std::thread::hardware_concurrency());
    std::atomic<std::uint64_t> disagreements{0};
    std::atomic<std::uint64_t> first_disagreement{all_patterns};

    std::vector<std::thread> threads;
    for (unsigned worker = 0; worker < workers; ++worker) {
        threads.emplace_back([&, worker] {
            configure_floating_point();  // each thread has its own floating-point environment
            const std::uint64_t begin = all_patterns * worker / workers;
            const std::uint64_t end = all_patterns * (worker + 1) / workers;
            std::uint64_t found = 0;
            for (std::uint64_t pattern = begin; pattern < end; ++pattern) {
                const float x = std::bit_cast<float>(static_cast<std::uint32_t>(pattern));
                if (std::bit_cast<std::uint32_t>(linear_step_exact_integer(x)) !=
                    std::bit_cast<std::uint32_t>(linear_step_extended(x))) {
                    if (found++ == 0) {
                        std::uint64_t first = first_disagreement.load();
                        while (pattern < first &&
                               !first_disagreement.compare_exchange_weak(first, pattern)) {
                        }
                    }
                }
            }
            disagreements += found;
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(disagreements.load(), 0U)
        << std::hex << "first at bits " << first_disagreement.load();
}
#else
TEST(linear_step_exhaustive, needs_the_x87_extended_format)
{
    GTEST_SKIP() << "long double is not the x87 extended format on this platform";
}
#endif

}  // namespace
