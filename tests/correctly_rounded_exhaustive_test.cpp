// Every one of the 2^32 floats, for each correctly rounded function: our result is the float
// nearest to the true value (MPFR's, reached through the C library's double functions where their
// error cannot change the rounding), and where the function relies on its exact path, that path's
// error bound decides the rounding, so that the float nearest to its sum is the right one.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "correctly_rounded_cases.h"
#include "correctly_rounded_paths.h"
#include "every_float.h"
#include "float_bits.h"

namespace {

template <std::size_t index>
bool agrees(std::uint32_t bits)
{
    return agrees_with_reference(functions_under_test[index], bits, reference_value);
}

// Where the cosine's fast path leaves the float undecided, the exact path decides it.
bool cosine_checked(std::uint32_t bits)
{
    const float x = float_from_bits(bits);
    const bool decided = !std::isfinite(x) || cosine_by_fast_path(x) || cosine_by_exact_path(x);
    return decided && agrees<0>(bits);
}

// The same for the sine, which answers |x| < 2^-12 with x itself.
bool sine_checked(std::uint32_t bits)
{
    const float x = float_from_bits(bits);
    const bool decided = !std::isfinite(x) || std::fabs(x) < 0x1p-12F || sine_by_fast_path(x) ||
                         sine_by_exact_path(x);
    return decided && agrees<1>(bits);
}

// The exponential and the logarithm have only the exact path, for every x they compute.
bool exponential_checked(std::uint32_t bits)
{
    const float x = float_from_bits(bits);
    const bool decided = std::isnan(x) || x > 89.0F || x < -104.0F || std::fabs(x) < 0x1p-25F ||
                         exponential_by_exact_path(x);
    return decided && agrees<2>(bits);
}

bool logarithm_checked(std::uint32_t bits)
{
    const float x = float_from_bits(bits);
    const bool decided = !std::isfinite(x) || x <= 0.0F || x == 1.0F || logarithm_by_exact_path(x);
    return decided && agrees<3>(bits);
}

// Every float, in 256 consecutive blocks of 2^24 patterns, each spread over all cores: where the
// costly arguments lie in a part of the range (the logarithm's positive half, the exponential's
// narrow band), every core still gets its share of them.
every_float_result check_every_float_in_blocks(bool (*check)(std::uint32_t))
{
    constexpr std::uint64_t block = std::uint64_t{1} << 24U;
    every_float_result all{0, 0};
    for (std::uint64_t begin = 0; begin < (std::uint64_t{1} << 32U); begin += block) {
        const every_float_result part = check_float_patterns(begin, begin + block, check);
        if (part.disagreements != 0 && all.disagreements == 0) {
            all.first = part.first;
        }
        all.disagreements += part.disagreements;
    }
    return all;
}

void expect_every_float(bool (*check)(std::uint32_t), const char* what)
{
    const std::uint64_t asked_before = mpfr_consultations();
    const every_float_result result = check_every_float_in_blocks(check);
    EXPECT_EQ(result.disagreements, 0U) << what << std::hex << ", first at bits 0x" << result.first;
    std::printf("%s: MPFR asked for %llu floats\n", what,
                static_cast<unsigned long long>(mpfr_consultations() - asked_before));
}

// A disagreement is either a wrong float or an exact path whose bound could not decide.
TEST(correctly_rounded_exhaustive, cosine)
{
    expect_every_float(cosine_checked, "cos");
}

TEST(correctly_rounded_exhaustive, sine)
{
    expect_every_float(sine_checked, "sin");
}

TEST(correctly_rounded_exhaustive, exponential)
{
    expect_every_float(exponential_checked, "exp");
}

TEST(correctly_rounded_exhaustive, logarithm)
{
    expect_every_float(logarithm_checked, "log");
}

TEST(correctly_rounded_exhaustive, square_root)
{
    expect_every_float(agrees<4>, "sqrt");
}

}  // namespace
