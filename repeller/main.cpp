#include "floating_point_environment.h"
#include "linear_step.h"
#include "run_iteration_dialogue.h"

int main()
{
    configure_floating_point();  // the step's precondition: the x87 unit at its full precision
    return run_iteration_dialogue("abstossender Fixpunkt x = 11 x - 2", linear_step);
}
