// The two evaluations behind the correctly rounded functions, for the checks over every float:
// each gives the float's bit pattern where its error bound decides the rounding, nothing where
// it cannot. The functions use the fast path first (cosine and sine only) and the exact one
// where the fast path cannot decide; the checks show that the exact one always can.
#pragma once

#include <cstdint>
#include <optional>

// In 64-bit fixed point, within 8 * 2^-63 of the true value. x finite.
std::optional<std::uint32_t> cosine_by_fast_path(float x);
std::optional<std::uint32_t> sine_by_fast_path(float x);

// In 128-bit fixed point, x finite (the exponential's and the logarithm's for every x they do
// not answer directly).
std::optional<std::uint32_t> cosine_by_exact_path(float x);
std::optional<std::uint32_t> sine_by_exact_path(float x);
std::optional<std::uint32_t> exponential_by_exact_path(float x);
std::optional<std::uint32_t> logarithm_by_exact_path(float x);
