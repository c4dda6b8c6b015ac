// The independent oracle for the correctly rounded functions: MPFR's result rounded once to
// single precision (to nearest, with the float format's exponent range and subnormals), and a
// quicker route through the C library's double functions where their error cannot matter.
#pragma once

#include <cstdint>

enum class elementary_function { cosine, sine, exponential, logarithm, square_root };

// The float nearest to f(x), from MPFR. x finite.
float mpfr_reference(elementary_function function, float x);

// The same float, taken from the C library's double f(x) where every value within 2^-49 of it
// (a relative error many times the library's documented bound of under one unit in the last
// place of a double) rounds to one float, and from MPFR elsewhere. x finite.
float reference_value(elementary_function function, float x);

// How many calls of reference_value had to ask MPFR, over all threads.
std::uint64_t mpfr_consultations();
