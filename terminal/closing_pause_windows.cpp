#include <cstdlib>

#include "closing_pause.h"

pause_result hold_closing_pause(const system_calls& /*calls*/, output_buffer& output,
                                std::FILE* /*input*/, bool /*line_ended*/)
{
    if (!flush_output(output)) {
        return {false, 0};
    }
    // The command interpreter waits for a key itself; its result tells nothing the program
    // could act on.
    static_cast<void>(std::system("PAUSE"));  // NOLINT(cert-env33-c): a fixed command
    return {true, 0};
}
