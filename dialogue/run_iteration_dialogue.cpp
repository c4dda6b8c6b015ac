#include <cstdio>
#include <string>
#include <string_view>

#include "closing_pause.h"
#include "error_reason.h"
#include "input_error_message.h"
#include "iteration_dialogue.h"
#include "output_buffer.h"
#include "read_numbers.h"
#include "rest_of_item.h"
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
                                   error_reason(output.error_number).c_str()));
    return exit_failure;
}

// What stood where a number was expected: the characters the reading consumed, then the rest of
// the item up to the next white space, which the reading left in the input. Never more: the
// next line, or the next word, may hold a valid number.
std::string found_instead(std::string consumed, bool white_space_consumed)
{
    if (white_space_consumed) {
        consumed.pop_back();  // the white space that ended the item
        return consumed;
    }
    return consumed + rest_of_item(stdin, excerpt_limit);
}

// The input held no usable number, or could not be read: says so (the prompts are already out),
// then still holds the closing pause so that a console window does not vanish with the message.
int reject_input(output_buffer& output, const std::string& message, bool line_ended)
{
    static_cast<void>(std::fputs(message.c_str(), stderr));
    if (!hold_closing_pause(output, stdin, line_ended)) {
        return report_write_error(output);
    }
    return exit_failure;
}

std::string message_for(input_item item, read_status status, int error_number,
                        const std::string& consumed, bool white_space_consumed)
{
    switch (status) {
        case read_status::read_failed:
            return read_error_message(error_number);
        case read_status::input_ended:
            return input_error_message(item, status, {});
        case read_status::out_of_range:  // the digits alone; the rest of the item is not read
            return input_error_message(item, status, consumed);
        default:
            return input_error_message(item, status, found_instead(consumed, white_space_consumed));
    }
}

}  // namespace

int run_iteration_dialogue(const char* title, step_function step)
{
    output_buffer output = make_output_buffer(standard_output_descriptor, output_capacity);

    if (!append_output(output, title) || !append_output(output, "\n") ||
        !prompt(output, first_prompt)) {
        return report_write_error(output);
    }
    const start_value_reading start = read_start_value(stdin);
    if (start.status != read_status::converted) {
        const bool line_ended = start.consumed_white_space && start.text.ends_with('\n');
        return reject_input(output,
                            message_for(input_item::start_value, start.status, start.error_number,
                                        start.text, start.consumed_white_space),
                            line_ended);
    }

    if (!prompt(output, second_prompt)) {
        return report_write_error(output);
    }
    const count_reading count = read_count(stdin);
    if (count.status != read_status::converted) {
        return reject_input(
            output,
            message_for(input_item::count, count.status, count.error_number, count.text, false),
            false);
    }

    if (!write_result_lines(output, step, start.value, count.value) || !flush_output(output) ||
        !hold_closing_pause(output, stdin, false)) {
        return report_write_error(output);
    }
    return exit_success;
}
