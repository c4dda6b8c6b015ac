#pragma once

// Sets the floating-point unit for the linear step, on the calling thread: round to nearest, all
// exceptions masked (overflow gives an infinity, an invalid operation a NaN, never a trap) and, on
// x86, the x87 unit computing with its full 64-bit significand so that `long double` arithmetic
// is extended precision.
void configure_floating_point();
