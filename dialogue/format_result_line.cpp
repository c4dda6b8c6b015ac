#include "format_result_line.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

std::size_t format_result_line(float value, char* line)
{
    // The special values first, spelled as the GNU C library's printf spells them: the standard
    // leaves their text to the library, and others write "-nan(ind)" or drop a NaN's sign.
    std::string_view special;
    if (std::isnan(value)) {
        special = std::signbit(value) ? "-nan \n" : "nan \n";
    } else if (std::isinf(value)) {
        special = value < 0 ? "-inf \n" : "inf \n";
    }
    if (!special.empty()) {
        std::copy(special.begin(), special.end(), line);
        return special.size();
    }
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
