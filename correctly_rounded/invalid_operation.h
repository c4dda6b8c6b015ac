#pragma once

#include "float_bits.h"

// The result of an invalid operation: the quiet NaN with the sign bit clear on every processor
// (x86 would set the sign bit, ARM would not).
inline float invalid_operation()
{
    return float_from_bits(0x7fc00000U);
}
