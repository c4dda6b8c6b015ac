#include "closing_pause.h"

#include <cstdlib>

#ifdef _WIN32

bool hold_closing_pause(output_buffer& output, std::FILE* /*input*/)
{
    if (!flush_output(output)) {
        return false;
    }
    // The command interpreter waits for a key itself; its result tells nothing the program
    // could act on.
    static_cast<void>(std::system("PAUSE"));  // NOLINT(cert-env33-c): a fixed command
    return true;
}

#else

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

bool hold_closing_pause(output_buffer& output, std::FILE* input)
{
    if (!append_output(output, closing_pause_text) || !flush_output(output)) {
        return false;
    }
    // What the user typed after the count on the same line (".7" of 3.7) is not an answer to
    // the pause; the answer is the next RETURN.
    if (skip_through_line_break(input) && skip_through_line_break(input)) {
        return true;
    }
    return append_output(output, "\n") && flush_output(output);
}

#endif
