// A GoogleTest case name made from a case's one-line "why": letters and digits kept, everything
// else an underscore, so that a failing row names itself.
#pragma once

#include <cctype>
#include <string>

inline std::string case_name(const char* why)
{
    std::string name = why;
    for (char& character : name) {
        if (std::isalnum(static_cast<unsigned char>(character)) == 0) {
            character = '_';
        }
    }
    return name;
}
