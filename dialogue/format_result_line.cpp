#include "format_result_line.h"

#include <charconv>

std::size_t format_result_line(float value, char* line)
{
    // to_chars with a precision formats as printf does in the "C" locale, with exact digits,
    // but without parsing a format string or locking a stream for each line.
    char* const digits_end = line + max_result_line_length - 2;
    char* end =
        std::to_chars(line, digits_end, static_cast<double>(value), std::chars_format::fixed, 6)
            .ptr;
    *end++ = ' ';
    *end++ = '\n';
    return static_cast<std::size_t>(end - line);
}
