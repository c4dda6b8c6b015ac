#include "cosine_step.h"
#include "run_iteration_dialogue.h"

// PROGRAM_TITLE, the line the dialogue opens with, comes from the program's entry in
// programs.cmake.
int main()
{
    return run_iteration_dialogue(PROGRAM_TITLE, cosine_step);
}
