// What the RETURN key hands over at the input's terminal: a line break ('\n') where the terminal
// turns the carriage return it sends into one (ICRNL, the usual mode), the carriage return itself
// where it does not (stty raw, stty -icrnl). There a carriage return ends a typed line as well.
#pragma once

#include <cstdio>

bool return_key_sends_carriage_return(std::FILE* input);
