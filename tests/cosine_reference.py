#!/usr/bin/env python3
"""|cos x| to 200 significant digits for the floats of cosine_error_budget (steps_test.cpp),
printed as table rows: the float's bits, then floor(|cos x| * 2^127) as two 64-bit words.

An independent method: Python's decimal arithmetic, pi from Machin's formula, the argument
reduced by the remainder of x over pi/2, cos or sin from their Taylor series, every step at
260 digits. A float's exact value is its decimal expansion, so nothing is rounded before the
reduction. Run: python3 tests/cosine_reference.py
"""
from decimal import Decimal, getcontext
import struct

getcontext().prec = 260


def arctan_inverse(n):
    """arctan(1/n) by its series."""
    x = Decimal(1) / n
    x_squared = x * x
    term, total, k = x, x, 1
    while True:
        term *= -x_squared
        k += 2
        step = term / k
        if step == 0 or abs(step) < Decimal(10) ** -255:
            return total
        total += step


PI = 4 * (4 * arctan_inverse(5) - arctan_inverse(239))
HALF_PI = PI / 2


def series(r, first):
    """sum over n of (-1)^n r^(2n + first) / (2n + first)!: cos r (first 0), sin r (first 1)."""
    term = Decimal(1) if first == 0 else r
    total, k = term, first
    while True:
        term *= -r * r / ((k + 1) * (k + 2))
        k += 2
        if term == 0 or abs(term) < Decimal(10) ** -255:
            return total
        total += term


def cosine(x):
    quadrant = int((x / HALF_PI).to_integral_value())
    r = x - quadrant * HALF_PI  # |r| <= pi/4
    return [series(r, 0), -series(r, 1), -series(r, 0), series(r, 1)][quadrant % 4]


def float_of(bits):
    return struct.unpack('<f', struct.pack('<I', bits))[0]


# The ten floats whose cosine comes closest to a midpoint between two doubles, the smallest
# |cos x| among all floats, the float nearest pi/4 (the longest series), the largest float, and
# a few plain ones.
ARGUMENTS = [
    0x4421663a, 0x50a3e87f, 0x3f20ea0c, 0x4942008e, 0x6f79be45, 0x4e13d4a5, 0x7c5fbb9b,
    0x4990b6b1, 0x47236e29, 0x3fc91e7a, 0x3f490fdb, 0x3f490fda, 0x7f7fffff, 0x3f800000,
    0x3f000000, 0x40490fdb,
]

for bits in ARGUMENTS:
    value = abs(cosine(Decimal(float_of(bits))))
    fixed = int(value * 2**127)  # floor: the value is positive
    print('        {0x%08xU, 0x%016xU, 0x%016xU},' % (bits, fixed >> 64, fixed & (2**64 - 1)))
