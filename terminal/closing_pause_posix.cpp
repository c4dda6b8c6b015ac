#include "closing_pause.h"
#include "input_echoes_to_output.h"
#include "next_input_character.h"
#include "return_key.h"

namespace {

// Consumes characters through the next line break (or carriage return, where the RETURN key
// hands one over); false when the input ends first, or cannot be read any more (error_number
// then tells why).
bool skip_through_line_break(const system_calls& calls, std::FILE* input,
                             bool carriage_return_ends_line, int& error_number)
{
    for (int character = next_input_character(calls, input, error_number); character != EOF;
         character = next_input_character(calls, input, error_number)) {
        if (character == '\n' || (carriage_return_ends_line && character == '\r')) {
            return true;
        }
    }
    return false;
}

}  // namespace

pause_result hold_closing_pause(const system_calls& calls, output_buffer& output, std::FILE* input,
                                bool line_ended)
{
    if (!append_output(output, closing_pause_text) || !flush_output(output)) {
        return {false, 0};
    }
    // What the user typed after the count on the same line (".7" of 3.7) is not an answer to
    // the pause; the answer is the next RETURN.
    int error_number = 0;
    const bool carriage_return = return_key_sends_carriage_return(input);
    const bool answered =
        (line_ended || skip_through_line_break(calls, input, carriage_return, error_number)) &&
        skip_through_line_break(calls, input, carriage_return, error_number);
    if (answered && input_echoes_to_output(input, output.file_descriptor)) {
        return {true, 0};  // the terminal echoed the RETURN, which ended the line
    }
    return {append_output(output, "\n") && flush_output(output), error_number};
}
