// The programs end to end: bytes on standard input, the exact bytes on standard output, the
// message on standard error and the exit status. Every program of the list runs its sample and
// a rejected start value; the attractor and the repeller each run their own table of cases.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "case_table.h"
#include "programs_under_test.h"
#include "run_program.h"

namespace {

using case_table::PrintTo;

const std::string first_prompt = "den Startwert eingeben;Eingabe mit RETURN-Taste abschliessen \n";
const std::string second_prompt =
    "die ANzahl von Iterationen eingeben;Eingabe mit RETURN-Taste abschliessen \n";
const std::string pause_text = "Zum Beenden RETURN-Taste druecken . . .";
const std::string function_prompt =
    "die Funktion g(x) eingeben;Eingabe mit RETURN-Taste abschliessen \n";

enum class program { attractor, repeller };

struct dialogue_case {
    const char* why;
    program which;
    std::string input;
    // The result lines expected, numbered from 1, without their trailing " \n"; every other
    // line is only checked for its form. result_line_count -1: the input is rejected.
    int result_line_count;
    std::vector<std::pair<int, std::string>> lines = {};
    int exit_status = 0;
    std::string message_part = {};  // must stand in the message on standard error
    bool second_prompt_shown = true;
};

std::vector<std::pair<int, std::string>> numbered(std::vector<std::string> texts, int first = 1)
{
    std::vector<std::pair<int, std::string>> lines = {};
    for (auto& text : texts) {
        lines.emplace_back(first++, std::move(text));
    }
    return lines;
}

const std::vector<std::pair<int, std::string>> attractor_from_one =
    numbered({"0.540302", "0.857553", "0.654290", "0.793480", "0.701369"});

const std::vector<dialogue_case> cases = {
    // The attractor's figures.
    {"cosine_from_one", program::attractor, "1\n5\n", 5, attractor_from_one},
    {"cosine_from_zero", program::attractor, "0\n3\n", 3,
     numbered({"1.000000", "0.540302", "0.857553"})},
    {"cosine_negative_start_as_its_absolute_value", program::attractor, "-1\n5\n", 5,
     attractor_from_one},
    {"cosine_settles_at_the_fixed_point", program::attractor, "1\n40\n", 40,
     numbered({"0.739086", "0.739085", "0.739085", "0.739085", "0.739085", "0.739085", "0.739085"},
              34)},
    {"cosine_of_infinity_is_a_positive_nan", program::attractor, "inf\n3\n", 3,
     numbered({"nan", "nan", "nan"})},
    {"cosine_of_negative_infinity_is_a_positive_nan", program::attractor, "-inf\n2\n", 2,
     numbered({"nan", "nan"})},
    {"nan_stays_nan_with_its_sign", program::attractor, "-nan\n2\n", 2, numbered({"-nan", "-nan"})},

    // Large start values: the first line needs the cosine of an argument far beyond 2 pi,
    // which an x87 fcos (MinGW-w64's cosine) gets wrong.
    {"cosine_of_a_large_integer", program::attractor, "78466296\n1\n", 1, numbered({"0.704934"})},
    {"cosine_of_two_to_the_63", program::attractor, "9.223372036854775808e18\n1\n", 1,
     numbered({"0.011800"})},
    {"cosine_near_two_to_the_67", program::attractor, "1.72699834e20\n2\n", 2,
     numbered({"0.969058", "0.566076"})},
    {"cosine_of_the_largest_float", program::attractor, "3.4028234663852886e38\n1\n", 1,
     numbered({"0.853021"})},

    // The repeller's figures.
    {"linear_from_one", program::repeller, "1\n3\n", 3,
     numbered({"9.000000", "97.000000", "1065.000000"})},
    {"linear_from_zero", program::repeller, "0\n3\n", 3,
     numbered({"-2.000000", "-24.000000", "-266.000000"})},
    {"linear_from_the_fixed_point", program::repeller, "0.2\n10\n", 10,
     numbered({"0.200000", "0.200000", "0.200004", "0.200044", "0.200480", "0.205280", "0.258076",
               "0.838839", "7.227233", "77.499565"})},
    {"linear_halfway_rounds_down_after_exact_subtraction",
     program::repeller,
     "1\n17\n",
     17,
     {{17, "404357598821744640.000000"}}},
    {"linear_halfway_above_two_to_the_65",
     program::repeller,
     "0.2\n37\n",
     37,
     {{37, "1013396877633253184904842182656.000000"}}},
    {"linear_overflows_to_infinity",
     program::repeller,
     "1\n40\n",
     40,
     {{37, "272031592109229708498372356067544793088.000000"},
      {38, "inf"},
      {39, "inf"},
      {40, "inf"}}},
    {"linear_below_the_fixed_point_runs_to_negative_infinity",
     program::repeller,
     "0.19999999\n50\n",
     50,
     {{1, "0.200000"}, {50, "-inf"}}},
    {"linear_text_rounding_to_the_same_float_as_0_2",
     program::repeller,
     "0.1999999999\n10\n",
     10,
     {{10, "77.499565"}}},

    // The count: bases, fractions, both values on one line, no steps.
    {"count_in_octal", program::attractor, "1\n010\n", 8, {{8, "0.750418"}}},
    {"count_in_hexadecimal", program::attractor, "1\n0x10\n", 16, {{16, "0.739567"}}},
    {"count_08_is_zero", program::attractor, "1\n08\n", 0, {}},
    {"count_with_fraction_ends_at_the_point", program::attractor, "1\n3.7\n", 3,
     numbered({"0.540302", "0.857553", "0.654290"})},
    {"start_and_count_on_one_line", program::attractor, "1 3\n", 3,
     numbered({"0.540302", "0.857553", "0.654290"})},
    {"count_zero", program::attractor, "1\n0\n", 0, {}},
    {"count_negative", program::attractor, "1\n-3\n", 0, {}},
    {"count_smallest", program::attractor, "1\n-2147483648\n", 0, {}},
    {.why = "pause_answered_by_a_line_still_ends_the_output_with_a_line_break",
     .which = program::attractor,
     .input = "1\n3.7\n\n",
     .result_line_count = 3,
     .lines = numbered({"0.540302", "0.857553", "0.654290"})},

    // Unusable input: a message quoting the unusable item and no more, the pause, status 1, no
    // result line.
    {.why = "start_value_not_a_number",
     .which = program::attractor,
     .input = "abc\n3\n",
     .result_line_count = -1,
     .exit_status = 1,
     .message_part = "Startwert, eine Zahl wie 0.5, gefunden wurde \"abc\".",
     .second_prompt_shown = false},
    {.why = "start_value_with_decimal_comma",
     .which = program::repeller,
     .input = ",5\n3\n",
     .result_line_count = -1,
     .exit_status = 1,
     .message_part =
         "gefunden wurde \",5\". Dezimalzahlen bitte mit Punkt schreiben: 0.5 statt 0,5.",
     .second_prompt_shown = false},
    {.why = "start_value_a_broken_inf_where_the_input_ends",
     .which = program::attractor,
     .input = "in",
     .result_line_count = -1,
     .exit_status = 1,
     .message_part = "Startwert, eine Zahl wie 0.5, gefunden wurde \"in\".",
     .second_prompt_shown = false},
    {.why = "start_value_only_a_sign_then_a_line",
     .which = program::attractor,
     .input = "-\n3\n",
     .result_line_count = -1,
     .exit_status = 1,
     .message_part = "Startwert, eine Zahl wie 0.5, gefunden wurde \"-\".",
     .second_prompt_shown = false},
    {.why = "start_value_a_point_then_a_valid_number",
     .which = program::attractor,
     .input = ". 3\n",
     .result_line_count = -1,
     .exit_status = 1,
     .message_part = "gefunden wurde \".\".",
     .second_prompt_shown = false},
    {.why = "start_value_a_point_alone_on_its_line",
     .which = program::repeller,
     .input = ".\n0.5\n3\n",
     .result_line_count = -1,
     .exit_status = 1,
     .message_part = "gefunden wurde \".\".",
     .second_prompt_shown = false},
    {.why = "start_value_a_broken_inf_ends_at_its_line",
     .which = program::attractor,
     .input = "in\n3\n",
     .result_line_count = -1,
     .exit_status = 1,
     .message_part = "gefunden wurde \"in\".",
     .second_prompt_shown = false},
    {.why = "start_value_a_longer_word_is_cut",
     .which = program::attractor,
     .input = "infinite_loop_of_letters_here\n",
     .result_line_count = -1,
     .exit_status = 1,
     .message_part = "gefunden wurde \"infinite_loop_of_letters_her...\".",
     .second_prompt_shown = false},
    {.why = "no_input_at_all",
     .which = program::attractor,
     .input = "",
     .result_line_count = -1,
     .exit_status = 1,
     .message_part = "Startwert, eine Zahl wie 0.5, aber die Eingabe war zu Ende.",
     .second_prompt_shown = false},
    {.why = "input_ends_before_the_count",
     .which = program::attractor,
     .input = "1\n",
     .result_line_count = -1,
     .exit_status = 1,
     .message_part =
         "Anzahl von Iterationen, eine ganze Zahl wie 10, aber die Eingabe war zu Ende."},
    {.why = "decimal_comma_leaves_the_comma_for_the_count",
     .which = program::attractor,
     .input = "0,5\n3\n",
     .result_line_count = -1,
     .exit_status = 1,
     .message_part = "gefunden wurde \",5\". Dezimalzahlen bitte mit Punkt schreiben"},
    {.why = "count_not_a_number",
     .which = program::repeller,
     .input = "1\nzehn\n",
     .result_line_count = -1,
     .exit_status = 1,
     .message_part = "gefunden wurde \"zehn\"."},
    {.why = "count_only_a_sign_before_a_blank",
     .which = program::repeller,
     .input = "1\n- 3\n",
     .result_line_count = -1,
     .exit_status = 1,
     .message_part = "gefunden wurde \"-\"."},
    {.why = "count_only_a_sign_then_a_line",
     .which = program::attractor,
     .input = "1\n+\n3\n",
     .result_line_count = -1,
     .exit_status = 1,
     .message_part = "gefunden wurde \"+\"."},
    {.why = "count_above_the_range",
     .which = program::attractor,
     .input = "1\n2147483648\n",
     .result_line_count = -1,
     .exit_status = 1,
     .message_part = "von -2147483648 bis 2147483647, gefunden wurde \"2147483648\"."},
    {.why = "count_above_the_range_quoted_without_the_text_after_it",
     .which = program::repeller,
     .input = "1\n2147483648abc\n",
     .result_line_count = -1,
     .exit_status = 1,
     .message_part = "gefunden wurde \"2147483648\"."},
    {.why = "count_below_the_range",
     .which = program::attractor,
     .input = "1\n-2147483649\n",
     .result_line_count = -1,
     .exit_status = 1,
     .message_part = "gefunden wurde \"-2147483649\"."},
    {.why = "count_far_above_the_range_in_hexadecimal",
     .which = program::attractor,
     .input = "1\n0x100000000\n",
     .result_line_count = -1,
     .exit_status = 1,
     .message_part = "gefunden wurde \"0x100000000\"."},
    {.why = "control_characters_are_shown_escaped",
     .which = program::attractor,
     .input = "\x01\x7f\n",
     .result_line_count = -1,
     .exit_status = 1,
     .message_part = "gefunden wurde \"\\x01\\x7F\".",
     .second_prompt_shown = false},
    // '!' and '~' are the ends of printable ASCII (the blank cannot stand inside an item); the
    // bytes just outside them are escaped.
    {.why = "the_ends_of_printable_ascii_as_they_are",
     .which = program::attractor,
     .input = "!~\x1f\x7f\n",
     .result_line_count = -1,
     .exit_status = 1,
     .message_part = "gefunden wurde \"!~\\x1F\\x7F\".",
     .second_prompt_shown = false},
};

const program_under_test& entry_of(program which)
{
    const std::string name = which == program::attractor ? "attractor" : "repeller";
    for (const program_under_test& entry : programs_under_test) {
        if (entry.name == name) {
            return entry;
        }
    }
    throw std::invalid_argument("not in the list of programs: " + name);
}

class dialogue_test : public testing::TestWithParam<dialogue_case> {};

// Windows writes CR LF line ends; everything else is compared byte for byte.
std::string with_line_feeds(std::string text)
{
#ifdef _WIN32
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) {
        text.erase(at, 1);
    }
#endif
    return text;
}

// What the closing pause writes: our own text elsewhere, the command interpreter's on Windows.
std::string pause_output(const std::string& output)
{
#ifdef _WIN32
    const std::size_t at = output.rfind("Press any key");
    return at == std::string::npos ? std::string("(no pause)") : output.substr(at);
#else
    static_cast<void>(output);
    return pause_text + "\n";  // from a file the program ends the line itself
#endif
}

TEST_P(dialogue_test, expected_bytes)
{
    const dialogue_case& given = GetParam();
    const program_under_test& entry = entry_of(given.which);
    program_run run = run_program(entry.path, given.input);
    run.output = with_line_feeds(run.output);
    run.errors = with_line_feeds(run.errors);

    EXPECT_EQ(run.exit_status, given.exit_status);
    if (given.message_part.empty()) {
        EXPECT_EQ(run.errors, "");
    } else {
        EXPECT_NE(run.errors.find(given.message_part), std::string::npos) << run.errors;
        EXPECT_TRUE(run.errors.ends_with('\n')) << run.errors;
        for (const char character : run.errors) {
            EXPECT_TRUE(character == '\n' || (character >= ' ' && character <= '~'))
                << "not plain ASCII: " << run.errors;
        }
    }

    const std::string header = std::string(entry.title) + "\n" + first_prompt +
                               (given.second_prompt_shown ? second_prompt : "");
    const std::string footer = pause_output(run.output);
    ASSERT_TRUE(run.output.starts_with(header)) << run.output;
    ASSERT_TRUE(run.output.ends_with(footer)) << run.output;
    ASSERT_GE(run.output.size(), header.size() + footer.size()) << run.output;

    std::vector<std::string> results;
    const std::string body =
        run.output.substr(header.size(), run.output.size() - header.size() - footer.size());
    for (std::size_t begin = 0; begin < body.size();) {
        const std::size_t end = body.find(" \n", begin);
        ASSERT_NE(end, std::string::npos) << "a result line without \" \\n\": " << body;
        results.push_back(body.substr(begin, end - begin));
        begin = end + 2;
    }
    EXPECT_EQ(static_cast<int>(results.size()), std::max(given.result_line_count, 0));
    for (const auto& [number, text] : given.lines) {
        ASSERT_LE(number, static_cast<int>(results.size()));
        EXPECT_EQ(results[static_cast<std::size_t>(number - 1)], text) << "line " << number;
    }
}

INSTANTIATE_TEST_SUITE_P(both_programs, dialogue_test, testing::ValuesIn(cases),
                         case_table::row_name);

// Every program of the list: its sample run prints the title, both prompts, the sample's figures
// as result lines and the pause, byte for byte; a start value that is no number gets the
// message and the pause, without the second prompt, and status 1.
class every_program_test : public testing::TestWithParam<program_under_test> {};

// The program's g(x) and its line end, for a program that asks for one first.
std::string answer_to_function(const program_under_test& entry)
{
    return entry.function[0] == '\0' ? "" : std::string(entry.function) + "\n";
}

// What a program writes before the start value's prompt: its title, and the question for g(x)
// where it asks one.
std::string opening_of(const program_under_test& entry)
{
    return std::string(entry.title) + "\n" + (entry.function[0] == '\0' ? "" : function_prompt);
}

TEST_P(every_program_test, sample_run_prints_its_figures)
{
    const program_under_test& entry = GetParam();
    const program_run run = run_program(entry.path, entry.sample_input);
    // The figures are separated by blanks; each result line ends with a blank and a line feed.
    std::string result_lines;
    for (const char character : std::string(entry.sample_figures) + " ") {
        result_lines += character;
        if (character == ' ') {
            result_lines += '\n';
        }
    }
    const std::string output = with_line_feeds(run.output);
    EXPECT_EQ(output, opening_of(entry) + first_prompt + second_prompt + result_lines +
                          pause_output(output));
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.exit_status, 0);
}

TEST_P(every_program_test, start_value_that_is_no_number_is_refused)
{
    const program_under_test& entry = GetParam();
    const program_run run = run_program(entry.path, answer_to_function(entry) + "x\n\n");
    const std::string output = with_line_feeds(run.output);
    EXPECT_EQ(output, opening_of(entry) + first_prompt + pause_output(output));
    EXPECT_NE(with_line_feeds(run.errors).find("gefunden wurde \"x\"."), std::string::npos)
        << run.errors;
    EXPECT_EQ(run.exit_status, 1);
}

INSTANTIATE_TEST_SUITE_P(listed, every_program_test, testing::ValuesIn(programs_under_test),
                         [](const testing::TestParamInfo<program_under_test>& info) {
                             return std::string(info.param.name);
                         });

// The iteration of one's own: its g(x) read from the first line that is not blank, the lessons
// it is meant for run as their C programs would, and a g that cannot be read named by its place,
// with the pause and status 1 before any other question.
struct function_case {
    const char* why;
    std::string input;
    int exit_status;
    std::string output_after_function_prompt;  // up to the pause
    std::string message;                       // standard error, whole
};

const function_case function_cases[] = {
    {"the other rearrangement of the repeller", "(x + 2)/11\n0.2\n2\n", 0,
     first_prompt + second_prompt + "0.200000 \n0.200000 \n", ""},
    {"blank lines before g and a CR LF line end", "\n  \r\nx^2\r\n3\n2\n", 0,
     first_prompt + second_prompt + "9.000000 \n81.000000 \n", ""},
    {"chaos in the logistic map", "4*x*(1 - x)\n0.3\n3\n", 0,
     first_prompt + second_prompt + "0.840000 \n0.537600 \n0.994345 \n", ""},
    {"a parenthesis left open", "(x + 1\n1\n5\n", 1, "",
     "Eingabefehler in g(x) bei Zeichen 7: erwartet: )\n"},
    {"an unknown function", "tan(x)\n", 1, "",
     "Eingabefehler in g(x) bei Zeichen 1: unbekannter Name tan; bekannt sind x, pi, e, sqrt, "
     "abs, cos, sin, exp, log\n"},
    {"the input ends before g", "\n\n", 1, "",
     "Eingabefehler: erwartet wurde die Funktion g(x), aber die Eingabe war zu Ende.\n"},
    {"a line of a million characters", std::string(1000000, ' ') + "x\n1\n1\n", 1, "",
     "Eingabefehler in g(x) bei Zeichen 1001: zu lang: hoechstens 1000 Zeichen\n"},
};

class function_dialogue : public testing::TestWithParam<function_case> {};

TEST_P(function_dialogue, reads_g_then_asks_on)
{
    const function_case& given = GetParam();
    const program_run run = run_program(ITERATION_PATH, given.input);
    const std::string output = with_line_feeds(run.output);
    EXPECT_EQ(output, "eigene Iteration x = g(x)\n" + function_prompt +
                          given.output_after_function_prompt + pause_output(output));
    EXPECT_EQ(with_line_feeds(run.errors), given.message);
    EXPECT_EQ(run.exit_status, given.exit_status);
}

INSTANTIATE_TEST_SUITE_P(iteration, function_dialogue, testing::ValuesIn(function_cases),
                         case_table::row_name);

#ifndef _WIN32
TEST(output_failure, full_device_ends_with_status_one_and_says_why_in_german)
{
    for (const std::string& input : {std::string("1\n5\n"), std::string("1\n2147483647\n")}) {
        const program_run run = run_program(ATTRACTOR_PATH, input, "/dev/full");
        EXPECT_EQ(run.exit_status, 1);
        EXPECT_EQ(run.errors,
                  "Fehler beim Schreiben der Ausgabe: kein Speicherplatz mehr auf dem "
                  "Datentraeger\n");
    }
}

TEST(input_failure, unreadable_input_is_a_read_error_not_the_end_of_input)
{
    // A directory opens for reading, but every read of it fails (EISDIR).
    const program_run run = run_program(REPELLER_PATH, "", nullptr, "/");
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_EQ(run.errors, "Fehler beim Lesen der Eingabe: das ist ein Verzeichnis\n");
    EXPECT_TRUE(run.output.ends_with(first_prompt + pause_text + "\n")) << run.output;
}
#endif

}  // namespace
