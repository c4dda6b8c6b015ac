#include "rest_of_item.h"

#include "lookahead_reader.h"

std::string rest_of_item(std::FILE* input, std::size_t limit)
{
    std::string rest;
    for (int character = std::getc(input); character != EOF; character = std::getc(input)) {
        if (is_white_space(character)) {
            static_cast<void>(std::ungetc(character, input));  // always possible after a read
            break;
        }
        if (rest.size() == limit) {
            rest += "...";
            // The rest of the item is not shown; the pause discards it with its line.
            static_cast<void>(std::ungetc(character, input));
            break;
        }
        rest.push_back(static_cast<char>(character));
    }
    return rest;
}
