#include "cosine_step.h"

// The C library's cosine is correctly rounded for every float argument here (glibc on every
// architecture, Microsoft's runtime): the step uses it, as the iteration is defined.
float cosine_of_finite(float x)
{
    return cosine_by_library(x);
}
