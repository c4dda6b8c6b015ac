#include "fast_trigonometry.h"

#include <array>
#include <cstddef>

// Error bound, in units of 2^-63. From the exact reduction |x| = q pi/2 + r, |r| <= pi/4, r is cut
// to 64 bits, at most 1.01 below |r|. z = r^2, truncated, is within 1 + 2 |r| 1.01 < 2.6 of the
// true r^2. The series of cos r and of sin r / r, sum of (-z)^n / (2n + first)! for n = 0..10,
// leave out less than 2^-77; Horner's rule truncates each coefficient and each product by at most
// 1, and the error carried shrinks by z < 0.62, so the sum is within 2 / (1 - z) < 5.3 of the
// series at the z computed, and the slope of either series in z, at most 1/2, turns z's error
// into at most 1.3 more: 6.6 for cos r. sin r = r S adds a truncation of 1 and S's error of 1.01
// in r, and r < 0.79 scales the sum's 6.6 down to 5.2: 7.2. The bound used is 8.

namespace {

constexpr std::size_t fast_series_terms = 10;

constexpr auto fast_inverse_factorials = fast_inverse_factorial_table<2 * fast_series_terms + 2>();

// sum over n of (-z)^n / (2n + first)!, n from 0 to 10; each partial sum is positive.
std::uint64_t fast_alternating_series(std::uint64_t z, std::size_t first)
{
    std::uint64_t sum = fast_inverse_factorials.at(2 * fast_series_terms + first);
    for (std::size_t n = fast_series_terms; n-- > 0;) {
        sum = fast_inverse_factorials.at(2 * n + first) - multiply_fast(z, sum);
    }
    return sum;
}

}  // namespace

std::uint64_t fast_cosine_or_sine(const reduced_argument& reduced, bool cosine_of_r)
{
    const std::uint64_t r = reduced.magnitude.high;  // |r| 2^63, cut
    const std::uint64_t z = multiply_fast(r, r);
    return cosine_of_r ? fast_alternating_series(z, 0)
                       : multiply_fast(r, fast_alternating_series(z, 1));
}
