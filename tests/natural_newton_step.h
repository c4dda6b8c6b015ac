#pragma once

// Newton's step for the square root of 2, x = x/2 + 1/x, written as a newcomer writes it: three
// float operations in one expression. Built with the project's options, it rounds each operation
// to float on every platform, and so gives the same bits everywhere (on 32-bit x86 only because
// the build selects SSE2: the x87 unit keeps the sum at 64 significant bits and rounds it twice).
float natural_newton_step(float x);
