// Table-driven tests: each row is a struct with a one-line `why`, which names the row in
// GoogleTest's output and in its test name.
#pragma once

#include <cctype>
#include <cstddef>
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

// A row's name in the test's name: the first words of its `why`, at most longest_row_name
// characters, so that a whole test name (prefix/suite.test/row) fits a line of ctest's output. A
// name cut short ends with the row's number, which keeps it unique; a failing row is still
// printed whole, by PrintTo below.
inline constexpr std::size_t longest_row_name = 28;
inline std::string short_case_name(const char* why, std::size_t index)
{
    std::string name = case_name(why);
    if (name.size() <= longest_row_name) {
        return name;
    }
    std::string number(1, '_');
    number += std::to_string(index);
    const std::size_t room = longest_row_name - number.size();
    std::size_t cut = name.rfind('_', room);
    if (cut == std::string::npos || cut == 0) {
        cut = room;
    }
    return name.substr(0, cut).append(number);
}

// For INSTANTIATE_TEST_SUITE_P: names each row after its `why`.
inline constexpr auto row_name = [](const auto& info) {
    return short_case_name(info.param.why, info.index);
};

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
