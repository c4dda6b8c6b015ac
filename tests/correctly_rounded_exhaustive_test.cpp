// Every one of the 2^32 floats, for each correctly rounded function: our result is the float
// nearest to the true value (MPFR's, reached through the C library's double functions where their
// error cannot change the rounding), and the error bound of the evaluation that gave it decided
// its rounding, so that the float nearest to that evaluation is the right one.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "correctly_rounded_cases.h"
#include "correctly_rounded_paths.h"
#include "every_float.h"
#include "float_bits.h"

namespace {

// The function's float, from the evaluation that also says whether its error bound decided the
// rounding (the function returns that float): a disagreement is either a wrong float or a bound
// that could not decide. One evaluation a float, where calling the function beside it would
// take a second.
template <elementary_function function, float_with_decision (*evaluate)(float)>
bool decided_and_agrees(std::uint32_t bits)
{
    const float_with_decision result = evaluate(float_from_bits(bits));
    return result.decided &&
           result_agrees_with_reference(function, bits, result.bits, reference_value);
}

// The square root, which IEEE 754 arithmetic rounds correctly by itself.
bool square_root_agrees(std::uint32_t bits)
{
    return agrees_with_reference(functions_under_test[4], bits, reference_value);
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

TEST(correctly_rounded_exhaustive, cosine)
{
    expect_every_float(decided_and_agrees<elementary_function::cosine, cosine_with_decision>,
                       "cos");
}

TEST(correctly_rounded_exhaustive, sine)
{
    expect_every_float(decided_and_agrees<elementary_function::sine, sine_with_decision>, "sin");
}

TEST(correctly_rounded_exhaustive, exponential)
{
    expect_every_float(
        decided_and_agrees<elementary_function::exponential, exponential_with_decision>, "exp");
}

TEST(correctly_rounded_exhaustive, logarithm)
{
    expect_every_float(decided_and_agrees<elementary_function::logarithm, logarithm_with_decision>,
                       "log");
}

TEST(correctly_rounded_exhaustive, square_root)
{
    expect_every_float(square_root_agrees, "sqrt");
}

}  // namespace
