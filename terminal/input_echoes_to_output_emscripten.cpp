#include <emscripten.h>

#include "input_echoes_to_output.h"

namespace {

// Emscripten's isatty answers 1 for every standard stream, pipes and files included; under
// node, node's own tty and fs modules know. Elsewhere (a browser page) there is no terminal.
// clang-format off: JavaScript, which clang-format would split (=== into == =)
// NOLINTNEXTLINE: the macro defines a JavaScript function
EM_JS(int, same_terminal_as_standard_input, (int output_descriptor), {
    if (typeof process == 'undefined' || typeof require != 'function') {
        return 0;
    }
    const tty = require('tty');
    const fs = require('fs');
    if (!tty.isatty(0) || !tty.isatty(output_descriptor)) {
        return 0;
    }
    return fs.fstatSync(0).rdev == fs.fstatSync(output_descriptor).rdev ? 1 : 0;
});
// clang-format on

}  // namespace

bool input_echoes_to_output(std::FILE* input, int output_descriptor)
{
    return input == stdin && same_terminal_as_standard_input(output_descriptor) != 0;
}
