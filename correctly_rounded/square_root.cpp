#include <cmath>

#include "correctly_rounded_functions.h"
#include "invalid_operation.h"

// IEEE 754 rounds the square root correctly; only the NaN of a negative argument differs between
// processors, so it is fixed here, and a NaN comes back unchanged, as from the other functions
// (the processor would set a signalling NaN's quiet bit). sqrt(-0) is -0.
float correctly_rounded_square_root(float x)
{
    if (std::isnan(x)) {
        return x;
    }
    if (x < 0.0F) {
        return invalid_operation();
    }
    return std::sqrt(x);
}
