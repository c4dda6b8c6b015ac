#include "step_observer.h"

// Nobody watches the programs' steps.
step_function observed_step(step_function step)
{
    return step;
}
