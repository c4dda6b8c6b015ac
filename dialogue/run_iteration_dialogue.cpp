#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "closing_pause.h"
#include "floating_point_environment.h"
#include "input_error_message.h"
#include "iteration_dialogue.h"
#include "output_buffer.h"
#include "read_numbers.h"
#include "write_result_lines.h"

namespace {

constexpr std::string_view first_prompt =
    "den Startwert eingeben;Eingabe mit RETURN-Taste abschliessen \n";
constexpr std::string_view second_prompt =
    "die ANzahl von Iterationen eingeben;Eingabe mit RETURN-Taste abschliessen \n";

constexpr int standard_output_descriptor = 1;
constexpr std::size_t output_capacity = std::size_t{1} << 17U;
constexpr std::size_t excerpt_limit = 20;

constexpr int exit_success = 0;
constexpr int exit_failure = 1;

// Writes the prompt and makes it visible before the program waits for the answer, also when
// standard output is a pipe or a file.
bool prompt(output_buffer& output, std::string_view text)
{
    return append_output(output, text) && flush_output(output);
}

int report_write_error(const output_buffer& output)
{
    // Standard error is the last channel left; if it fails too, nothing else can tell.
    static_cast<void>(std::fprintf(stderr, "Fehler beim Schreiben der Ausgabe: %s\n",
                                   std::strerror(output.error_number)));
    return exit_failure;
}

// What stood where a number was expected: the rest of the line after a matching failure, the
// digits read for a count out of range, nothing at the end of input.
std::string found_instead(read_status status, const std::string& text_read)
{
    if (status == read_status::no_number) {
        return excerpt_of_line(stdin, excerpt_limit);
    }
    return status == read_status::out_of_range ? text_read : std::string();
}

// The input held no usable number: says what was expected and what stood there instead (the
// prompts are already out), then still holds the closing pause so that a console window does
// not vanish with the message.
int reject_input(output_buffer& output, input_item item, read_status status,
                 const std::string& found)
{
    static_cast<void>(std::fputs(input_error_message(item, status, found).c_str(), stderr));
    if (!hold_closing_pause(output, stdin)) {
        return report_write_error(output);
    }
    return exit_failure;
}

}  // namespace

int run_iteration_dialogue(const char* title, step_function step)
{
    configure_floating_point();
    output_buffer output = make_output_buffer(standard_output_descriptor, output_capacity);

    if (!append_output(output, title) || !append_output(output, "\n") ||
        !prompt(output, first_prompt)) {
        return report_write_error(output);
    }
    const start_value_reading start = read_start_value(stdin);
    if (start.status != read_status::converted) {
        return reject_input(output, input_item::start_value, start.status,
                            found_instead(start.status, {}));
    }

    if (!prompt(output, second_prompt)) {
        return report_write_error(output);
    }
    const count_reading count = read_count(stdin);
    if (count.status != read_status::converted) {
        return reject_input(output, input_item::count, count.status,
                            found_instead(count.status, count.text));
    }

    if (!write_result_lines(output, step, start.value, count.value) || !flush_output(output) ||
        !hold_closing_pause(output, stdin)) {
        return report_write_error(output);
    }
    return exit_success;
}
