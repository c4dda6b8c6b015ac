/*
 * Reads the rest of the current line for display, at most limit characters of it, and leaves the
 * line break or the first character beyond the limit in the stream.
 */
#include <array>

#include "read_numbers.h"

std::string excerpt_of_line(std::FILE* input, std::size_t limit)
{
    static constexpr std::array<char, 16> hex_digits{'0', '1', '2', '3', '4', '5', '6', '7',
                                                     '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
    std::string excerpt;
    for (std::size_t shown = 0;; ++shown) {
        const int character = std::getc(input);
        if (character == EOF) {
            break;
        }
        // The limit counts characters read, not characters written: an escaped one takes four
        // places. A line of exactly limit characters gets no dots.
        if (character == '\n' || shown == limit) {
            if (character != '\n') {
                excerpt += "...";
            }
            // One character of pushback after a read is always possible (C11 7.21.7.10).
            static_cast<void>(std::ungetc(character, input));
            break;
        }
        if (character >= ' ' && character <= '~') {
            excerpt.push_back(static_cast<char>(character));
        } else {
            excerpt += "\\x";
            // getc yields 0 to 255, so both halves index within the table: a tab (9) becomes \x09.
            excerpt.push_back(hex_digits.at(static_cast<unsigned>(character) >> 4U));
            excerpt.push_back(hex_digits.at(static_cast<unsigned>(character) & 15U));
        }
    }
    return excerpt;
}
