#include <emscripten.h>

#include "input_is_terminal.h"

namespace {

// Emscripten's isatty answers 1 for every standard stream, pipes and files included; under
// node, node's own tty module knows. Elsewhere (a browser page) there is no terminal.
// clang-format off: JavaScript, which clang-format would split (=== into == =)
// NOLINTNEXTLINE: the macro defines a JavaScript function
EM_JS(int, standard_input_is_terminal, (), {
    if (typeof process == 'undefined' || typeof require != 'function') {
        return 0;
    }
    return require('tty').isatty(0) ? 1 : 0;
});
// clang-format on

}  // namespace

bool input_is_terminal(std::FILE* input)
{
    return input == stdin && standard_input_is_terminal() != 0;
}
