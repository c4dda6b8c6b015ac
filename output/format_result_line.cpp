#include "format_result_line.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "six_decimals.h"

static_assert(max_result_line_length == max_six_decimals_length + 2,
              "the digits, a blank, a break");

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
    // Our own digits, exact for every float, the same with every C++ library and without
    // parsing a format string or locking a stream for each line.
    std::size_t length = write_six_decimals(value, line);
    line[length++] = ' ';
    line[length++] = '\n';
    return length;
}
