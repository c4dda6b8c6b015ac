#pragma once

// A program's step: maps one single-precision value to the next, rounds its result to single
// precision itself and keeps no state between calls.
using step_function = float (*)(float);
