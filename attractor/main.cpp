#include "cosine_step.h"
#include "run_iteration_dialogue.h"

int main()
{
    return run_iteration_dialogue("anziehender Fixpunkt x = cos(x)", cosine_step);
}
