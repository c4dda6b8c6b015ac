#include "linear_step.h"

// Where `long double` is the x87 extended format, the step computes in it.
float linear_step(float x)
{
    return linear_step_extended(x);
}
