// A float's bit pattern and the float of a bit pattern. std::bit_cast where the C++ library has
// it; older libraries (libc++ before version 14, which Emscripten 3.1 ships) lack it, and there a
// std::memcpy of the four bytes does the same, which compilers turn into one register move.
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
