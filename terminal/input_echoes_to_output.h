// Whether the input is a terminal that shows what is typed on the output: then the RETURN that
// answers the closing pause has already ended the output's line there.
#pragma once

#include <cstdio>

bool input_echoes_to_output(std::FILE* input, int output_descriptor);
