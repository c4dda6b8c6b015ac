// Table-driven tests: each row is a struct with a one-line `why`, which names the row in
// GoogleTest's output and in its test name.
#pragma once

#include <cctype>
#include <ostream>
#include <string>

namespace case_table {

// A test name from a row's `why`: letters and digits kept, everything else an underscore.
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

// For INSTANTIATE_TEST_SUITE_P: names each row after its `why`.
inline constexpr auto row_name = [](const auto& info) { return case_name(info.param.why); };

// GoogleTest prints a row by its `why`. It finds PrintTo in the row's own namespace, so a test
// file says `using case_table::PrintTo;` there.
template <typename row>
requires requires(const row& given)
{
    given.why;
}
void PrintTo(const row& given, std::ostream* out)
{
    *out << given.why;
}

}  // namespace case_table
