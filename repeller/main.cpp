#include "iteration_dialogue.h"
#include "linear_step.h"

int main()
{
    return run_iteration_dialogue("abstossender Fixpunkt x = 11 x - 2", linear_step);
}
