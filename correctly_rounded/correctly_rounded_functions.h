// Elementary functions of a float, each correctly rounded: the float nearest to the exact value
// (ties cannot occur for these functions at float arguments other than the exact cases handled
// first). The same bits on every platform, since they use integer arithmetic only (the square root
// excepted, which IEEE 754 arithmetic rounds correctly by itself).
//
// Special values as C's float functions give them, with one choice fixed where C leaves it open:
// an invalid operation (cos of an infinity, log of a negative number) gives the quiet NaN with the
// sign bit clear, and a NaN argument comes back unchanged.
#pragma once

float correctly_rounded_cosine(float x);
float correctly_rounded_sine(float x);
float correctly_rounded_exponential(float x);
float correctly_rounded_logarithm(float x);  // natural logarithm
float correctly_rounded_square_root(float x);
