#include <cstdlib>

#include "cosine_step.h"
#include "run_iteration_dialogue.h"

int main()
{
    // std::exit with the status is what returning it from main does; in the web page, where
    // main goes on after each wait for a typed line, it is also how the program's end reaches
    // the page.
    std::exit(run_iteration_dialogue("anziehender Fixpunkt x = cos(x)", cosine_step));
}
