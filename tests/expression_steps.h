// Steps typed as g(x), read and evaluated by the expression layer, for the digests of every
// build: one the natural Newton step's twin (the digests must agree), one that calls every
// function.
#pragma once

// x/2 + 1/x
float typed_newton_step(float x);

// sqrt(abs(x)) + cos(x)*sin(x) - exp(-abs(x))/log(abs(x) + 2) + x^3/(x^2 + 1)
float typed_mixed_step(float x);
