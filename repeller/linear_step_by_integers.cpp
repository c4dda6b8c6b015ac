#include "linear_step.h"

// Where `long double` is not the x87 extended format, the step computes in exact integers.
float linear_step(float x)
{
    return linear_step_exact_integer(x);
}
