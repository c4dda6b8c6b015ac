// Every way back from a failed system call, through the fake table of fake_system_calls.h:
// short writes, interrupted calls, descriptors not ready (O_NONBLOCK), a splice that stops
// halfway, the pipe's capacity, reads that fail, and the dialogue's messages under all of them.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "case_table.h"
#include "closing_pause.h"
#include "error_reason.h"
#include "fake_system_calls.h"
#include "format_result_line.h"
#include "input_error_message.h"
#include "output_buffer.h"
#include "read_count.h"
#include "read_start_value.h"
#include "run_iteration_dialogue.h"
#include "splice_tail_block.h"
#include "stream_of.h"
#include "write_result_lines.h"

namespace {

using case_table::PrintTo;

// Windows holds the command interpreter's PAUSE, which reads no input of ours and writes nothing
// to our output: the tests of our own pause do not apply there.
#ifdef _WIN32
constexpr bool pause_is_our_own = false;
#else
constexpr bool pause_is_our_own = true;
#endif

constexpr int output_descriptor = 1;
constexpr int message_descriptor = 2;

std::string rest_of(std::FILE* stream)
{
    std::string rest;
    for (int character = std::getc(stream); character != EOF; character = std::getc(stream)) {
        rest.push_back(static_cast<char>(character));
    }
    return rest;
}

// Writes: the buffer hands on every byte, in order, whatever each write call takes.

struct write_case {
    const char* why;
    std::vector<scripted_answer> script;
    bool waits_succeed;
    bool all_written;
    int error_number;     // when not all written
    std::size_t arrived;  // bytes that arrived: all, or the prefix before the lasting error
    int waits;
};

const std::string text_to_write = [] {
    std::string text;
    for (int line = 0; line < 20; ++line) {
        text += "line " + std::to_string(line) + " of the text\n";
    }
    return text;
}();

class buffered_writes : public testing::TestWithParam<write_case> {};

TEST_P(buffered_writes, hand_on_or_stop)
{
    const write_case& given = GetParam();
    const system_calls& calls = fake_system_calls();
    fake().writes.assign(given.script.begin(), given.script.end());
    fake().waits_succeed = given.waits_succeed;

    output_buffer output = make_output_buffer(calls, output_descriptor, 64);
    bool written = true;
    for (std::size_t start = 0; start < text_to_write.size(); start += 7) {
        written =
            append_output(output, std::string_view(text_to_write).substr(start, 7)) && written;
    }
    written = flush_output(output) && written;

    EXPECT_EQ(written, given.all_written);
    EXPECT_EQ(output.failed, !given.all_written);
    if (!given.all_written) {
        EXPECT_EQ(output.error_number, given.error_number);
    }
    EXPECT_EQ(fake().arrived[output_descriptor], text_to_write.substr(0, given.arrived));
    EXPECT_EQ(fake().waits_to_write, given.waits);
}

const std::size_t all = text_to_write.size();

INSTANTIATE_TEST_SUITE_P(
    faults, buffered_writes,
    testing::Values(
        write_case{"short_writes_resume_where_they_stopped",
                   {take_at_most(1), take_at_most(2), take_at_most(63), take_at_most(5)},
                   true,
                   true,
                   0,
                   all,
                   0},
        write_case{"an_interrupted_write_is_made_again",
                   {fail_with(EINTR), take_at_most(3), fail_with(EINTR)},
                   true,
                   true,
                   0,
                   all,
                   0},
        write_case{"a_descriptor_not_ready_is_waited_for",
                   {fail_with(EAGAIN), take_at_most(10), fail_with(EWOULDBLOCK), fail_with(EAGAIN)},
                   true,
                   true,
                   0,
                   all,
                   3},
        write_case{"a_lasting_error_keeps_its_reason_and_a_true_prefix",
                   {take_at_most(20), take_at_most(10), fail_with(ENOSPC)},
                   true,
                   false,
                   ENOSPC,
                   30,
                   0},
        write_case{"the_file_size_limit_is_a_lasting_error",
                   {take_at_most(30), fail_with(EFBIG)},
                   true,
                   false,
                   EFBIG,
                   30,
                   0},
        write_case{"not_ready_where_nothing_can_wait_is_an_error",
                   {fail_with(EAGAIN)},
                   false,
                   false,
                   failed_wait(ENOSYS),
                   0,
                   1},
        write_case{
            "a_write_that_takes_nothing_is_an_error", {take_at_most(0)}, true, false, EIO, 0, 0}),
    case_table::row_name);

// The repeating tail: spliced into a pipe where it can be, written from the byte where the
// splice stopped, the same bytes in the end as one line per step.

template <int length>
float cycle_of(float x)
{
    return x < static_cast<float>(length - 1) ? x + 1.0F : 0.0F;
}

std::string plain_lines(step_function step, float value, std::int32_t count)
{
    std::string text;
    char line[max_result_line_length];
    for (std::int32_t done = 0; done < count; ++done) {
        value = step(value);
        text.append(line, format_result_line(value, line));
    }
    return text;
}

struct splice_case {
    const char* why;
    long pipe_capacity;  // -1: no pipe
    std::vector<scripted_answer> splices;
    long spliced;  // bytes handed over by reference; every_block: all whole blocks
};

constexpr long every_block = -1;

class spliced_tail : public testing::TestWithParam<splice_case> {};

TEST_P(spliced_tail, as_the_plain_lines)
{
    // Lines of 10 bytes in a cycle of three: the tail block holds 34,952 whole periods
    // (1,048,560 bytes), so a million lines take nine blocks and a part.
    constexpr std::int32_t count = 1000000;
    const splice_case& given = GetParam();
    const system_calls& calls = fake_system_calls();
    fake().pipe_capacity = given.pipe_capacity;
    fake().splices.assign(given.splices.begin(), given.splices.end());

    output_buffer output = make_output_buffer(calls, output_descriptor, 4096);
    ASSERT_TRUE(write_result_lines(output, cycle_of<3>, 0.0F, count));
    ASSERT_TRUE(flush_output(output));
    const std::string expected = plain_lines(cycle_of<3>, 0.0F, count);
    const std::string& arrived = fake().arrived[output_descriptor];
    ASSERT_EQ(arrived.size(), expected.size());
    EXPECT_TRUE(arrived == expected);
    const std::size_t spliced = fake().spliced[output_descriptor].size();
    if (given.spliced == every_block) {
        EXPECT_EQ(spliced, std::size_t{9} * 1048560);
    } else {
        EXPECT_EQ(spliced, static_cast<std::size_t>(given.spliced));
    }
}

INSTANTIATE_TEST_SUITE_P(
    faults, spliced_tail,
    testing::Values(
        splice_case{"no_pipe_writes_every_byte", -1, {}, 0},
        splice_case{"a_pipe_takes_whole_blocks", 65536, {}, every_block},
        splice_case{"partial_splices_resume_within_the_block",
                    65536,
                    {take_at_most(4097), take_at_most(1), take_at_most(1048576)},
                    every_block},
        splice_case{"interrupted_and_not_ready_splices_go_on",
                    65536,
                    {fail_with(EINTR), take_at_most(12345), fail_with(EAGAIN), fail_with(EINTR)},
                    every_block},
        splice_case{"a_splice_that_stops_halfway_is_finished_by_write",
                    65536,
                    {take_at_most(1048560), take_at_most(5), fail_with(EIO)},
                    1048560 + 5},
        // A splice that moves nothing is no progress: waiting for one that does could last
        // for ever, so the write path takes over from that byte.
        splice_case{"a_splice_that_moves_nothing_is_finished_by_write",
                    65536,
                    {take_at_most(1000), take_at_most(0)},
                    1000},
        splice_case{
            "a_splice_refused_at_once_leaves_it_all_to_write", 65536, {fail_with(EINVAL)}, 0}),
    case_table::row_name);

// The pipe is grown for the block, never shrunk, and never beyond what the block needs.

struct pipe_case {
    const char* why;
    long capacity;
    long largest;
    std::vector<long> requests;
};

class pipe_capacity : public testing::TestWithParam<pipe_case> {};

TEST_P(pipe_capacity, at_most_the_block)
{
    constexpr std::size_t block_size = std::size_t{1} << 20U;
    const pipe_case& given = GetParam();
    const system_calls& calls = fake_system_calls();
    fake().pipe_capacity = given.capacity;
    fake().largest_pipe_capacity = given.largest;
    const std::string block(block_size, 'x');
    EXPECT_EQ(splice_tail_block(calls, output_descriptor, block, 2), 2 * block_size);
    EXPECT_EQ(fake().pipe_capacity_requests, given.requests);
}

constexpr long kib = 1024;
constexpr long mib = 1024 * kib;

INSTANTIATE_TEST_SUITE_P(
    sizes, pipe_capacity,
    testing::Values(
        pipe_case{"a_small_limit_never_shrinks_the_pipe", 64 * kib, 4 * kib, {}},
        pipe_case{"a_large_limit_is_not_spent_beyond_the_block", 64 * kib, 64 * mib, {1 * mib}},
        pipe_case{"a_limit_below_the_block_is_taken", 64 * kib, 256 * kib, {256 * kib}},
        pipe_case{"an_unknown_limit_asks_for_the_block", 64 * kib, -1, {1 * mib}},
        pipe_case{"a_pipe_large_enough_is_left_alone", 2 * mib, 64 * mib, {}}),
    case_table::row_name);

// Reads: an interrupted read is made again, an input not ready is waited for; only a lasting
// error fails the reading.

struct read_case {
    const char* why;
    std::vector<int> read_errors;  // before each real read; 0 for a real read
    bool waits_succeed;
    read_status status;
    int error_number;
    int waits;
};

class faulty_reads : public testing::TestWithParam<read_case> {};

TEST_P(faulty_reads, number_or_lasting_error)
{
    const read_case& given = GetParam();
    for (const bool count : {false, true}) {
        const system_calls& calls = fake_system_calls();
        fake().read_errors.assign(given.read_errors.begin(), given.read_errors.end());
        fake().waits_succeed = given.waits_succeed;
        std::FILE* input = stream_of("  -125 x");
        if (count) {
            const count_reading reading = read_count(calls, input);
            EXPECT_EQ(reading.status, given.status);
            EXPECT_EQ(reading.error_number, given.error_number);
            if (given.status == read_status::converted) {
                EXPECT_EQ(reading.value, -125);
            }
        } else {
            const start_value_reading reading = read_start_value(calls, input);
            EXPECT_EQ(reading.status, given.status);
            EXPECT_EQ(reading.error_number, given.error_number);
            if (given.status == read_status::converted) {
                EXPECT_EQ(reading.value, -125.0F);
            }
        }
        EXPECT_EQ(fake().waits_to_read, given.waits);
        if (given.status == read_status::converted) {
            EXPECT_EQ(rest_of(input), " x");  // the number's end was given back
        }
        std::fclose(input);
    }
}

INSTANTIATE_TEST_SUITE_P(faults, faulty_reads,
                         testing::Values(read_case{"an_interrupted_read_is_made_again",
                                                   {EINTR, 0, 0, EINTR},
                                                   true,
                                                   read_status::converted,
                                                   0,
                                                   0},
                                         read_case{"an_input_not_ready_is_waited_for",
                                                   {EAGAIN, 0, 0, 0, EWOULDBLOCK},
                                                   true,
                                                   read_status::converted,
                                                   0,
                                                   2},
                                         read_case{"a_lasting_error_fails_the_reading",
                                                   {0, 0, 0, EIO},
                                                   true,
                                                   read_status::read_failed,
                                                   EIO,
                                                   0},
                                         read_case{"not_ready_where_nothing_can_wait_is_an_error",
                                                   {EAGAIN},
                                                   false,
                                                   read_status::read_failed,
                                                   failed_wait(ENOSYS),
                                                   1}),
                         case_table::row_name);

TEST(closing_pause, waits_through_reads_not_ready_for_the_next_line_break)
{
    if (!pause_is_our_own) {
        GTEST_SKIP() << "the pause is the command interpreter's PAUSE here";
    }
    const system_calls& calls = fake_system_calls();
    fake().read_errors = {EAGAIN, 0, EINTR, 0, EAGAIN};
    std::FILE* input = stream_of("rest of the line\nanswer\nnext");
    output_buffer output = make_output_buffer(calls, output_descriptor, 64);
    const pause_result pause = hold_closing_pause(calls, output, input, false);
    EXPECT_TRUE(pause.output_written);
    EXPECT_EQ(pause.read_error_number, 0);
    EXPECT_EQ(rest_of(input), "next");
    EXPECT_EQ(fake().waits_to_read, 2);
    EXPECT_EQ(fake().arrived[output_descriptor], std::string(closing_pause_text) + "\n");
    std::fclose(input);
}

// The whole dialogue on fake channels.

struct dialogue_run {
    int exit_status;
    std::string output;
    std::string messages;
    std::string input_left;
};

// The dialogue on the fakes, with the writes and reads scripted, and anything else of the fakes
// set by `also`.
dialogue_run run_dialogue(const std::string& input_text, step_function step,
                          const std::vector<scripted_answer>& writes = {},
                          const std::vector<int>& read_errors = {},
                          const std::function<void(fake_system&)>& also = {})
{
    const system_calls& calls = fake_system_calls();
    fake().writes.assign(writes.begin(), writes.end());
    fake().read_errors.assign(read_errors.begin(), read_errors.end());
    if (also) {
        also(fake());
    }
    std::FILE* input = stream_of(input_text);
    const dialogue_channels channels{&calls, input, output_descriptor, message_descriptor};
    const int status = run_iteration_dialogue_on(channels, "title", step);
    dialogue_run run{status, fake().arrived[output_descriptor], fake().arrived[message_descriptor],
                     rest_of(input)};
    std::fclose(input);
    return run;
}

float half(float x)
{
    return x / 2;
}

const std::string prompts =
    "title\nden Startwert eingeben;Eingabe mit RETURN-Taste abschliessen \n"
    "die ANzahl von Iterationen eingeben;Eingabe mit RETURN-Taste abschliessen \n";

TEST(dialogue, goes_on_when_every_channel_is_at_first_not_ready)
{
    if (!pause_is_our_own) {
        GTEST_SKIP() << "the pause is the command interpreter's PAUSE here";
    }
    std::vector<scripted_answer> writes;
    for (int call = 0; call < 20; ++call) {
        writes.push_back(fail_with(EAGAIN));
        writes.push_back(take_at_most(3));
    }
    const dialogue_run run = run_dialogue("1\n2\n\n", half, writes, {EAGAIN, 0, EAGAIN, EAGAIN});
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(run.output, prompts + "0.500000 \n0.250000 \n" + closing_pause_text + "\n");
    EXPECT_EQ(run.messages, "");
}

TEST(dialogue, says_why_input_was_rejected_also_when_the_terminal_is_not_ready)
{
    std::vector<scripted_answer> writes;
    for (int call = 0; call < 40; ++call) {
        writes.push_back(fail_with(EAGAIN));
        writes.push_back(take_at_most(5));
    }
    const dialogue_run run = run_dialogue("x\n\n", half, writes);
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_EQ(run.messages,
              input_error_message(input_item::start_value, read_status::no_number, "x"));
}

TEST(dialogue, a_reading_that_took_its_line_break_needs_only_one_more_return)
{
    if (!pause_is_our_own) {
        GTEST_SKIP() << "the pause is the command interpreter's PAUSE here";
    }
    // "in\n": the library takes the line break as the misfit of "inf"; the pause's answer is the
    // next line break, and what follows it is left for whoever reads the input next.
    const dialogue_run run = run_dialogue("in\n\nnext line\n", half);
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_EQ(run.input_left, "next line\n");
}

TEST(dialogue, reports_a_write_error_in_german_with_its_reason)
{
    const dialogue_run run =
        run_dialogue("1\n1000\n\n", half, {take_at_most(40), fail_with(EFBIG)});
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_EQ(run.output, prompts.substr(0, 40));
    EXPECT_EQ(run.messages, "Fehler beim Schreiben der Ausgabe: die Datei wuerde zu gross\n");
}

TEST(dialogue, reports_a_lasting_read_error_in_german_with_its_reason)
{
    const dialogue_run run = run_dialogue("1\n2\n\n", half, {}, {0, 0, ECONNRESET});
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_EQ(run.messages,
              "Fehler beim Lesen der Eingabe: die Verbindung wurde von der "
              "Gegenseite zurueckgesetzt\n");
}

// A channel that is not ready and cannot be waited for: the message names the wait and its
// reason, not the wait's reason as the transfer's.
TEST(dialogue, says_that_waiting_for_a_channel_failed)
{
    const std::string not_ready =
        "der Kanal war nicht bereit, und das Warten darauf schlug fehl (das System bietet diesen "
        "Aufruf nicht an)\n";
    const auto waits_fail = [](fake_system& system) { system.waits_succeed = false; };
    const dialogue_run writing =
        run_dialogue("1\n2\n\n", half, {take_at_most(10), fail_with(EAGAIN)}, {}, waits_fail);
    EXPECT_EQ(writing.exit_status, 1);
    EXPECT_EQ(writing.output, "title\nden ");
    EXPECT_EQ(writing.messages, "Fehler beim Schreiben der Ausgabe: " + not_ready);
    const dialogue_run reading = run_dialogue("1\n2\n\n", half, {}, {0, 0, EAGAIN}, waits_fail);
    EXPECT_EQ(reading.exit_status, 1);
    EXPECT_EQ(reading.messages, "Fehler beim Lesen der Eingabe: " + not_ready);
}

// Standard output is closed at the end, after the pause, and a failure there (a network or
// quota file system reports a write it could not complete) is a write error; an interrupted
// close has closed the descriptor all the same.
TEST(dialogue, closes_its_output_at_the_end_and_reports_a_failed_close)
{
    struct close_case {
        const char* input;
        int close_error;
        int status;
        bool write_error;
    };
    const std::string write_error =
        "Fehler beim Schreiben der Ausgabe: kein Speicherplatz mehr auf dem Datentraeger\n";
    for (const close_case& given : {
             close_case{"1\n2\n\n", 0, 0, false}, close_case{"1\n2\n\n", EINTR, 0, false},
             close_case{"1\n2\n\n", ENOSPC, 1, true},
             close_case{"x\n\n", ENOSPC, 1, true},  // after rejected input too
         }) {
        const dialogue_run run = run_dialogue(given.input, half, {}, {}, [&](fake_system& system) {
            system.close_error = given.close_error;
        });
        EXPECT_EQ(run.exit_status, given.status) << given.input << given.close_error;
        EXPECT_EQ(fake().closed, std::vector<int>{output_descriptor});
        EXPECT_EQ(run.messages.ends_with(write_error), given.write_error) << run.messages;
        EXPECT_EQ(run.messages.find("Schreiben") != std::string::npos, given.write_error)
            << run.messages;
    }
}

float exhausts_memory(float /*x*/)
{
    throw std::bad_alloc();
}

TEST(dialogue, ends_with_a_message_when_memory_runs_out)
{
#ifdef __EMSCRIPTEN__
    // Emscripten builds catch no exception unless every call that might throw goes through
    // JavaScript, which costs speed and, in Firefox, the sign of a NaN passed to the step.
    GTEST_SKIP() << "no exception is caught in the WebAssembly build";
#endif
    const dialogue_run run = run_dialogue("1\n2\n\n", exhausts_memory);
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_EQ(run.messages, "Fehler: nicht genug Arbeitsspeicher fuer diesen Lauf.\n");
}

// Every reason is German plain ASCII: the usual ones in words, any other by its number, never
// the system's English text.
TEST(error_reason, is_german_plain_ascii_for_every_error_number)
{
    for (int error_number = 1; error_number < 200; ++error_number) {
        const std::string reason = error_reason(error_number);
        EXPECT_FALSE(reason.empty());
        for (const char character : reason) {
            EXPECT_TRUE(character >= ' ' && character <= '~') << error_number;
        }
        // NOLINTNEXTLINE(concurrency-mt-unsafe): one thread
        EXPECT_NE(reason, std::strerror(error_number)) << error_number;
    }
    EXPECT_EQ(error_reason(EAGAIN), "der Kanal ist nicht blockierend und gerade nicht bereit");
    EXPECT_EQ(error_reason(EINTR), "durch ein Signal unterbrochen");
    EXPECT_EQ(error_reason(EIO), "Ein-/Ausgabefehler des Geraets");
    EXPECT_EQ(error_reason(ENOSYS), "das System bietet diesen Aufruf nicht an");
    EXPECT_EQ(error_reason(4321), "Systemfehler Nummer 4321");
    EXPECT_EQ(error_reason(failed_wait(EINTR)),
              "der Kanal war nicht bereit, und das Warten darauf schlug fehl (durch ein Signal "
              "unterbrochen)");
}

}  // namespace
