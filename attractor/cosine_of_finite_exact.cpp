#include "cosine_step.h"

// MinGW-w64's cosine uses the x87 fcos instruction, whose argument reduction loses accuracy as
// the argument grows (from |x| = 1021386.75 on, 1.3 billion floats print another line than the
// correctly rounded cosine): the step computes the cosine itself.
float cosine_of_finite(float x)
{
    return cosine_by_exact_arithmetic(x);
}
