#pragma once

#include <cfloat>

// A program's step: maps one single-precision value to the next, rounds its result to single
// precision itself and keeps no state between calls.
using step_function = float (*)(float);

// Each float operation of a step rounds to float, as on every platform we build for: no
// intermediate is kept wider (cmake/compiler_options.cmake selects SSE2 on 32-bit x86, where
// the x87 unit would keep 64 significant bits).
static_assert(FLT_EVAL_METHOD == 0, "float arithmetic must round to float at each operation");
