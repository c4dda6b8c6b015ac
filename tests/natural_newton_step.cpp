/*
 * Averages x and 2 / x in floats: 1 gives 1.5.
 */
#include "natural_newton_step.h"

float natural_newton_step(float x)
{
    return x / 2.0F + 1.0F / x;
}
