#include "run_iteration_dialogue.h"

#include <cerrno>
#include <new>
#include <string>
#include <string_view>

#include "closing_pause.h"
#include "error_reason.h"
#include "input_error_message.h"
#include "io_calls.h"
#include "output_buffer.h"
#include "read_answer_line.h"
#include "read_count.h"
#include "read_start_value.h"
#include "rest_of_item.h"
#include "return_key.h"
#include "step_observer.h"
#include "write_result_lines.h"

namespace {

constexpr std::string_view first_prompt =
    "den Startwert eingeben;Eingabe mit RETURN-Taste abschliessen \n";
constexpr std::string_view second_prompt =
    "die ANzahl von Iterationen eingeben;Eingabe mit RETURN-Taste abschliessen \n";
constexpr std::string_view out_of_memory_message =
    "Fehler: nicht genug Arbeitsspeicher fuer diesen Lauf.\n";

constexpr int standard_output_descriptor = 1;
constexpr int standard_error_descriptor = 2;
constexpr std::size_t output_capacity = std::size_t{1} << 17U;
constexpr std::size_t excerpt_limit = 20;

constexpr int exit_success = 0;
constexpr int exit_failure = 1;

// Writes a message to the message channel unbuffered (a buffer of no capacity allocates nothing,
// so the message about memory that ran out can be written too). If that channel fails as well,
// nothing else can tell.
int report(const dialogue_channels& channels, std::string_view message)
{
    output_buffer messages = make_output_buffer(*channels.calls, channels.message_descriptor, 0);
    static_cast<void>(append_output(messages, message));
    return exit_failure;
}

// A failed output: memory it needed that ran out, or the write that failed.
int report_write_error(const dialogue_channels& channels, const output_buffer& output)
{
    if (output.error_number == ENOMEM) {
        return report(channels, out_of_memory_message);
    }
    return report(channels,
                  "Fehler beim Schreiben der Ausgabe: " + error_reason(output.error_number) + "\n");
}

// Writes the prompt and makes it visible before the program waits for the answer, also when
// standard output is a pipe or a file.
bool prompt(output_buffer& output, std::string_view text)
{
    return append_output(output, text) && flush_output(output);
}

// What stood where a number was expected: the characters the reading consumed, then the rest of
// the item up to the next white space, which the reading left in the input. Never more: the
// next line, or the next word, may hold a valid number.
std::string found_instead(const dialogue_channels& channels, std::string consumed,
                          bool consumed_white_space)
{
    if (consumed_white_space) {
        consumed.pop_back();  // the white space that ended the item
        return consumed;
    }
    return consumed + rest_of_item(*channels.calls, channels.input, excerpt_limit);
}

// Ends a run after its pause with `status`: closes the output, where a file system may still
// report a failed write, and reports a read of the pause's answer that failed for good.
int end_after_pause(const dialogue_channels& channels, output_buffer& output, pause_result pause,
                    int status)
{
    if (!pause.output_written || !close_output(output)) {
        return report_write_error(channels, output);
    }
    if (pause.read_error_number != 0) {
        return report(channels, read_error_message(pause.read_error_number));
    }
    return status;
}

// The input held no usable number, or could not be read: says so (the prompts are already out),
// then still holds the closing pause so that a console window does not vanish with the message.
int reject_input(const dialogue_channels& channels, output_buffer& output,
                 const std::string& message, bool line_ended)
{
    report(channels, message);
    pause_result pause = hold_closing_pause(*channels.calls, output, channels.input, line_ended);
    pause.read_error_number = 0;  // the input's fault is told already: an unreadable one once
    return end_after_pause(channels, output, pause, exit_failure);
}

// The message for unusable input, after reading the rest of the unusable item where the message
// quotes it (found_instead).
std::string read_rest_and_describe(const dialogue_channels& channels, input_item item,
                                   read_status status, int error_number,
                                   const std::string& consumed, bool consumed_white_space)
{
    switch (status) {
        case read_status::read_failed:
            return read_error_message(error_number);
        case read_status::input_ended:
            return input_error_message(item, status, {});
        case read_status::out_of_range:  // the digits alone; the rest of the item is not read
            return input_error_message(item, status, consumed);
        default:
            return input_error_message(item, status,
                                       found_instead(channels, consumed, consumed_white_space));
    }
}

// Asks the question and sets the step from its answer; false after a message and the pause, with
// the exit status in `status`.
bool ask_for_step(const dialogue_channels& channels, output_buffer& output,
                  const step_question& question, int& status)
{
    if (!prompt(output, question.prompt)) {
        status = report_write_error(channels, output);
        return false;
    }
    const answer_line_reading answer =
        read_answer_line(*channels.calls, channels.input, question.longest_answer);
    std::string message;
    if (answer.status == read_status::read_failed) {
        message = read_error_message(answer.error_number);
    } else if (answer.status == read_status::input_ended) {
        message = std::string(question.when_input_ended) + "\n";
    } else {
        message = question.take_answer(answer.text);
        if (message.empty()) {
            return true;
        }
        message += "\n";
    }
    // The answer's line has ended (or the input has): the pause waits for a line of its own.
    status = reject_input(channels, output, message, true);
    return false;
}

int run_dialogue(const dialogue_channels& channels, const char* title, step_function step,
                 const step_question* question)
{
    const system_calls& calls = *channels.calls;
    output_buffer output = make_output_buffer(calls, channels.output_descriptor, output_capacity);
    if (!buffer_allocated(output)) {
        return report(channels, out_of_memory_message);
    }

    if (!append_output(output, title) || !append_output(output, "\n")) {
        return report_write_error(channels, output);
    }
    int status = exit_success;
    if (question != nullptr && !ask_for_step(channels, output, *question, status)) {
        return status;
    }
    if (!prompt(output, first_prompt)) {
        return report_write_error(channels, output);
    }
    const start_value_reading start = read_start_value(calls, channels.input);
    if (start.status != read_status::converted) {
        const bool line_ended =
            start.consumed_white_space &&
            (start.text.ends_with('\n') ||
             (start.text.ends_with('\r') && return_key_sends_carriage_return(channels.input)));
        return reject_input(
            channels, output,
            read_rest_and_describe(channels, input_item::start_value, start.status,
                                   start.error_number, start.text, start.consumed_white_space),
            line_ended);
    }

    if (!prompt(output, second_prompt)) {
        return report_write_error(channels, output);
    }
    const count_reading count = read_count(calls, channels.input);
    if (count.status != read_status::converted) {
        return reject_input(channels, output,
                            read_rest_and_describe(channels, input_item::count, count.status,
                                                   count.error_number, count.text, false),
                            false);
    }

    // The pause writes what is buffered together with its own text.
    if (!write_result_lines(output, step, start.value, count.value)) {
        return report_write_error(channels, output);
    }
    return end_after_pause(channels, output,
                           hold_closing_pause(*channels.calls, output, channels.input, false),
                           exit_success);
}

}  // namespace

int run_iteration_dialogue_on(const dialogue_channels& channels, const char* title,
                              step_function step, const step_question* question)
{
    // The buffers, the tail block and the texts of messages come from the free store; when it is
    // exhausted the run ends with a message instead of an abort. (The WebAssembly builds leave
    // out exception catching: there it still aborts.)
    try {
        return run_dialogue(channels, title, step, question);
    } catch (const std::bad_alloc&) {
        return report(channels, out_of_memory_message);
    }
}

namespace {

int run_on_standard_channels(const char* title, step_function step, const step_question* question)
{
    let_oversized_writes_fail();
    write_as_a_stream(standard_output_descriptor);
    const dialogue_channels channels{&platform_system_calls(), stdin, standard_output_descriptor,
                                     standard_error_descriptor};
    return run_iteration_dialogue_on(channels, title, observed_step(step), question);
}

}  // namespace

int run_iteration_dialogue(const char* title, step_function step)
{
    return run_on_standard_channels(title, step, nullptr);
}

int run_iteration_dialogue(const char* title, step_function step, const step_question& question)
{
    return run_on_standard_channels(title, step, &question);
}
