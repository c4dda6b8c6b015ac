// Whether an input stream comes from a terminal, whose echo of RETURN ends the output's line.
#pragma once

#include <cstdio>

bool input_is_terminal(std::FILE* input);
