#include "fixed_point.h"

uint128 multiply_fixed(uint128 left, uint128 right)
{
    // The 256-bit product of the words is scaled by 2^254: keep its bits 127..254.
    const uint256 product = multiply_128(left, right);
    uint128 result = shift_left(product.high, 1);
    result.low |= product.low.high >> 63U;
    return result;
}
