#include "rest_of_item.h"

#include "lookahead_reader.h"
#include "next_input_character.h"

std::string rest_of_item(const system_calls& calls, std::FILE* input, std::size_t limit)
{
    std::string rest;
    int error_number = 0;  // a failed read ends the item; the message shows what came before
    for (int character = next_input_character(calls, input, error_number); character != EOF;
         character = next_input_character(calls, input, error_number)) {
        if (is_white_space(character)) {
            calls.unread_character(input, character);  // always possible after a read
            break;
        }
        if (rest.size() == limit) {
            rest += "...";
            // The rest of the item is not shown; the pause discards it with its line.
            calls.unread_character(input, character);
            break;
        }
        rest.push_back(static_cast<char>(character));
    }
    return rest;
}
