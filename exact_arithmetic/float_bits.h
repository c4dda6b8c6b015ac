// A float's bit pattern, the float of a bit pattern, and the fields of a pattern. std::bit_cast
// where the C++ library has it; older libraries (libc++ before version 14, which Emscripten 3.1
// ships) lack it, and there a std::memcpy of the four bytes does the same, which compilers turn
// into one register move.
#pragma once

#include <cstdint>
#include <version>

#ifdef __cpp_lib_bit_cast
#include <bit>
#else
#include <cstring>
#endif

static_assert(sizeof(float) == sizeof(std::uint32_t), "float must be the 32-bit IEEE 754 format");

inline std::uint32_t float_bits(float value)
{
#ifdef __cpp_lib_bit_cast
    return std::bit_cast<std::uint32_t>(value);
#else
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
#endif
}

inline float float_from_bits(std::uint32_t bits)
{
#ifdef __cpp_lib_bit_cast
    return std::bit_cast<float>(bits);
#else
    float value = 0.0F;
    std::memcpy(&value, &bits, sizeof value);
    return value;
#endif
}

// The fields of a float's bit pattern, and a finite value as significand * 2^exponent with
// significand < 2^24 and -149 <= exponent <= 104 (subnormal numbers included).
struct float_fields {
    bool negative;
    int biased_exponent;        // 255 for infinities and NaNs, 0 for zeros and subnormals
    std::uint32_t fraction;     // the 23 stored bits: 0 for an infinity, not 0 for a NaN
    std::uint32_t significand;  // the fraction with the leading bit of a normal number
    int exponent;
};

inline constexpr int float_special_exponent = 0xff;

constexpr float_fields decode_float(std::uint32_t bits)
{
    const auto biased_exponent = static_cast<int>((bits >> 23U) & 0xffU);
    const std::uint32_t fraction = bits & 0x7fffffU;
    return {(bits >> 31U) != 0, biased_exponent, fraction,
            biased_exponent == 0 ? fraction : (fraction | 0x800000U),
            biased_exponent == 0 ? -149 : biased_exponent - 150};
}
