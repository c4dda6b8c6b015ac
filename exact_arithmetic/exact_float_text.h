// A float's value written out in full, for the page that shows what a six-decimal line stands
// for: every decimal digit of the exact value, and the hexadecimal form of printf("%a").
#pragma once

#include <string>

// The exact value in decimal, with all its digits and no trailing zero after the point:
// "0.20000000298023223876953125", "-3", "340282346638528859811704183484516925440". A float
// is significand * 2^exponent, so its decimal expansion ends: 2^-k = 5^k / 10^k has k decimals.
// Infinities and NaNs as the programs print them: "inf", "-inf", "nan", "-nan".
std::string exact_decimal(float value);

// The value as printf("%a") writes the float widened to double: "0x1.7a696p-1", "-0x1p+0",
// "0x0p+0"; a subnormal float is normal as a double, so it too has the leading digit 1. No
// trailing zero in the fraction. Infinities and NaNs as in exact_decimal.
std::string exact_hexadecimal(float value);
