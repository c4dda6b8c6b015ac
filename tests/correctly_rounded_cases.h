// What the checks of the correctly rounded functions share: each function by name, the function
// itself, and its value at the arguments it answers without arithmetic (NaN, infinities, zeros,
// arguments outside its domain), as C's float functions define them with a NaN of clear sign.
#pragma once

#include <cstdint>
#include <optional>

#include "mpfr_reference.h"

struct function_under_test {
    elementary_function function;
    const char* name;
    float (*ours)(float);
};

extern const function_under_test functions_under_test[5];

// The bit pattern C prescribes for f(x) where x is a NaN, an infinity, a zero or outside f's
// domain; nothing where f(x) is a rounded real value.
std::optional<std::uint32_t> prescribed_special_value(elementary_function function, float x);

// ours(x) against the oracle: the same bit pattern, or for a special x the prescribed one.
// `reference` is mpfr_reference or reference_value.
bool agrees_with_reference(const function_under_test& tested, std::uint32_t bits,
                           float (*reference)(elementary_function, float));

// The same for a result already computed, `result` being f(x)'s bit pattern for x of `bits`.
bool result_agrees_with_reference(elementary_function function, std::uint32_t bits,
                                  std::uint32_t result,
                                  float (*reference)(elementary_function, float));
