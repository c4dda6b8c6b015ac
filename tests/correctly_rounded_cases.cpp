/*
 * Checks results of five elementary functions bit for bit. A bit pattern is turned into a float
 * and passed to the function under test, and the bits that come back are compared with a
 * prescribed special value where one exists, otherwise with the reference the caller passes in.
 * The reference is therefore not called for NaN or infinite arguments.
 */
#include "correctly_rounded_cases.h"

#include <cmath>

#include "correctly_rounded_functions.h"
#include "float_bits.h"

// A row's enumerator selects both the special values and the reference's function, so it must
// match the pointer beside it.
const function_under_test functions_under_test[5] = {
    {elementary_function::cosine, "cos", correctly_rounded_cosine},
    {elementary_function::sine, "sin", correctly_rounded_sine},
    {elementary_function::exponential, "exp", correctly_rounded_exponential},
    {elementary_function::logarithm, "log", correctly_rounded_logarithm},
    {elementary_function::square_root, "sqrt", correctly_rounded_square_root},
};

std::optional<std::uint32_t> prescribed_special_value(elementary_function function, float x)
{
    // Compared as bits: a NaN with the sign set (0xffc00000) does not match.
    constexpr std::uint32_t quiet_nan = 0x7fc00000U;
    constexpr std::uint32_t infinity = 0x7f800000U;
    constexpr std::uint32_t minus_infinity = 0xff800000U;
    const std::uint32_t bits = float_bits(x);
    if (std::isnan(x)) {
        return bits;  // a NaN comes back unchanged
    }
    const bool negative = std::signbit(x);
    switch (function) {
        case elementary_function::cosine:
            if (std::isinf(x)) {
                return quiet_nan;
            }
            return std::nullopt;
        case elementary_function::sine:
            if (std::isinf(x)) {
                return quiet_nan;
            }
            if (x == 0.0F) {
                return bits;  // sin(+-0) = +-0
            }
            return std::nullopt;
        case elementary_function::exponential:
            if (std::isinf(x)) {
                // exp(-inf) must be +0; the bits of -0 (0x80000000) would not match.
                return negative ? 0U : infinity;
            }
            return std::nullopt;
        case elementary_function::logarithm:
            // Tested before the sign: -0 has its sign bit set and would otherwise give NaN.
            if (x == 0.0F) {
                return minus_infinity;
            }
            if (negative) {
                return quiet_nan;
            }
            if (std::isinf(x)) {
                return infinity;
            }
            return std::nullopt;
        case elementary_function::square_root:
            if (x == 0.0F || bits == infinity) {
                return bits;  // sqrt(+-0) = +-0, sqrt(inf) = inf
            }
            // Takes -inf too, since the comparison above matches only the bits of +inf.
            if (negative) {
                return quiet_nan;
            }
            return std::nullopt;
    }
    return std::nullopt;
}

bool result_agrees_with_reference(elementary_function function, std::uint32_t bits,
                                  std::uint32_t result,
                                  float (*reference)(elementary_function, float))
{
    const float x = float_from_bits(bits);
    // Tests whether a value is present, not whether it is nonzero: a prescribed 0U still counts.
    if (const std::optional<std::uint32_t> special = prescribed_special_value(function, x)) {
        return result == *special;
    }
    return result == float_bits(reference(function, x));
}

bool agrees_with_reference(const function_under_test& tested, std::uint32_t bits,
                           float (*reference)(elementary_function, float))
{
    return result_agrees_with_reference(tested.function, bits,
                                        float_bits(tested.ours(float_from_bits(bits))), reference);
}
