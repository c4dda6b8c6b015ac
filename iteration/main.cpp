#include "iteration_step.h"
#include "parse_expression.h"
#include "run_iteration_dialogue.h"

// PROGRAM_TITLE, the line the dialogue opens with, comes from the program's entry in
// programs.cmake. Before the start value the program asks for g(x); a line longer than the
// expression layer reads is given on one character too long, so that its message says so.
int main()
{
    const step_question function_question{
        "die Funktion g(x) eingeben;Eingabe mit RETURN-Taste abschliessen \n",
        longest_expression_text + 1,
        "Eingabefehler: erwartet wurde die Funktion g(x), aber die Eingabe war zu Ende.",
        take_iteration_function};
    return run_iteration_dialogue(PROGRAM_TITLE, iteration_step, function_question);
}
