#include "cosine_step.h"

#include <cmath>
#include <cstdint>

#include "float_bits.h"

float cosine_step(float x)
{
    // The C library's cos(inf) may return a NaN with the sign bit set, which would print as
    // -nan; the result of an invalid operation here is the positive quiet NaN on every platform.
    constexpr std::uint32_t positive_quiet_nan_bits = 0x7fc00000U;
    if (std::isinf(x)) {
        return float_from_bits(positive_quiet_nan_bits);
    }
    if (std::isnan(x)) {
        return x;
    }
    return cosine_of_finite(x);
}

float cosine_by_library(float x)
{
    return static_cast<float>(std::cos(static_cast<double>(x)));
}
