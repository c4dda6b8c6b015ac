// The step as the dialogue runs it. The web page watches every step, to draw each float the step
// returned (web/step_reported_to_page.cpp); the programs run the step itself.
#pragma once

#include "step_function.h"

// The step to run in place of `step`: `step` itself, or a step that returns the same values and
// reports each pair (value, next value) to whoever watches.
step_function observed_step(step_function step);
