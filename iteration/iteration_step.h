// The step of the iteration of one's own, x <- g(x), with the g the person typed: read by the
// expression layer and evaluated as a C program with float variables does.
#pragma once

#include <string>
#include <string_view>

// g(x) for the g taken last; x itself before any is taken.
float iteration_step(float x);

// Reads g(x) from the text and makes it the step's: "" when it could be read, else the German
// message naming the place of the fault.
std::string take_iteration_function(std::string_view text);
