#include "closing_pause.h"
#include "input_echoes_to_output.h"

namespace {

// Consumes characters through the next line break; false when the input ends first.
bool skip_through_line_break(std::FILE* input)
{
    for (int character = std::getc(input); character != EOF; character = std::getc(input)) {
        if (character == '\n') {
            return true;
        }
    }
    return false;
}

}  // namespace

bool hold_closing_pause(output_buffer& output, std::FILE* input, bool line_ended)
{
    if (!append_output(output, closing_pause_text) || !flush_output(output)) {
        return false;
    }
    // What the user typed after the count on the same line (".7" of 3.7) is not an answer to
    // the pause; the answer is the next RETURN.
    const bool answered =
        (line_ended || skip_through_line_break(input)) && skip_through_line_break(input);
    if (answered && input_echoes_to_output(input, output.file_descriptor)) {
        return true;  // the terminal echoed the RETURN, which ended the line
    }
    return append_output(output, "\n") && flush_output(output);
}
