#include "floating_point_environment.h"
#include "linear_step.h"
#include "run_iteration_dialogue.h"

// PROGRAM_TITLE, the line the dialogue opens with, comes from the program's entry in
// programs.cmake.
int main()
{
    configure_floating_point();  // the step's precondition: the x87 unit at its full precision
    return run_iteration_dialogue(PROGRAM_TITLE, linear_step);
}
