// Both programs end to end: bytes on standard input, the exact bytes on standard output, the
// message on standard error and the exit status.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "run_program.h"

namespace {

const std::string attractor_title = "anziehender Fixpunkt x = cos(x)\n";
const std::string repeller_title = "abstossender Fixpunkt x = 11 x - 2\n";
const std::string first_prompt = "den Startwert eingeben;Eingabe mit RETURN-Taste abschliessen \n";
const std::string second_prompt =
    "die ANzahl von Iterationen eingeben;Eingabe mit RETURN-Taste abschliessen \n";
const std::string pause_text = "Zum Beenden RETURN-Taste druecken . . .";

enum class program { attractor, repeller };

struct dialogue_case {
    const char* name;
    program which;
    std::string input;
    // The result lines expected, numbered from 1, without their trailing " \n"; every other
    // line is only checked for its form. result_line_count -1: the input is rejected.
    int result_line_count;
    std::vector<std::pair<int, std::string>> lines;
    int exit_status = 0;
    std::string message_part = {};  // must stand in the message on standard error
    bool second_prompt_shown = true;
    bool input_ends_at_pause = true;  // the pause meets the end of input and ends its line
};

std::vector<std::pair<int, std::string>> numbered(std::vector<std::string> texts, int first = 1)
{
    std::vector<std::pair<int, std::string>> lines;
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
    {"count_08_is_zero_and_leaves_the_8", program::attractor, "1\n08\n", 0, {}},
    {"count_with_fraction_ends_at_the_point", program::attractor, "1\n3.7\n", 3,
     numbered({"0.540302", "0.857553", "0.654290"})},
    {"start_and_count_on_one_line", program::attractor, "1 3\n", 3,
     numbered({"0.540302", "0.857553", "0.654290"})},
    {"count_zero", program::attractor, "1\n0\n", 0, {}},
    {"count_negative", program::attractor, "1\n-3\n", 0, {}},
    {"count_smallest", program::attractor, "1\n-2147483648\n", 0, {}},
    {"pause_waits_for_a_line_of_its_own",
     program::attractor,
     "1\n3.7\n\n",
     3,
     numbered({"0.540302", "0.857553", "0.654290"}),
     0,
     {},
     true,
     false},

    // Unusable input: a message, the pause, status 1, no result line.
    {"start_value_not_a_number",
     program::attractor,
     "abc\n3\n",
     -1,
     {},
     1,
     "Startwert, eine Zahl wie 0.5, gefunden wurde \"abc\"",
     false,
     false},
    {"start_value_with_decimal_comma",
     program::repeller,
     ",5\n3\n",
     -1,
     {},
     1,
     "0.5 statt 0,5",
     false,
     false},
    {"no_input_at_all",
     program::attractor,
     "",
     -1,
     {},
     1,
     "Startwert, eine Zahl wie 0.5, aber",
     false},
    {"input_ends_before_the_count",
     program::attractor,
     "1\n",
     -1,
     {},
     1,
     "Anzahl von Iterationen, eine ganze Zahl wie 10, aber die Eingabe war zu Ende"},
    {"decimal_comma_leaves_the_comma_for_the_count",
     program::attractor,
     "0,5\n3\n",
     -1,
     {},
     1,
     "gefunden wurde \",5\". Dezimalzahlen bitte mit Punkt schreiben",
     true,
     false},
    {"count_not_a_number", program::repeller, "1\nzehn\n", -1, {}, 1, "gefunden wurde \"zehn\""},
    {"count_only_a_sign", program::repeller, "1\n- 3\n", -1, {}, 1, "gefunden wurde \" 3\""},
    {"count_above_the_range",
     program::attractor,
     "1\n2147483648\n",
     -1,
     {},
     1,
     "von -2147483648 bis 2147483647, gefunden wurde \"2147483648\""},
    {"count_below_the_range",
     program::attractor,
     "1\n-2147483649\n",
     -1,
     {},
     1,
     "gefunden wurde \"-2147483649\""},
    {"count_far_above_the_range_in_hexadecimal",
     program::attractor,
     "1\n0x100000000\n",
     -1,
     {},
     1,
     "gefunden wurde \"0x100000000\""},
    {"control_characters_are_shown_escaped",
     program::attractor,
     "\x01\x7f\n",
     -1,
     {},
     1,
     "gefunden wurde \"\\x01\\x7F\"",
     false},
};

void PrintTo(const dialogue_case& given, std::ostream* out)
{
    *out << given.name;
}

std::string path_of(program which)
{
    return which == program::attractor ? ATTRACTOR_PATH : REPELLER_PATH;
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
std::string pause_output(const dialogue_case& given, const std::string& output)
{
#ifdef _WIN32
    static_cast<void>(given);
    const std::size_t at = output.rfind("Press any key");
    return at == std::string::npos ? std::string("(no pause)") : output.substr(at);
#else
    static_cast<void>(output);
    return pause_text + (given.input_ends_at_pause ? "\n" : "");
#endif
}

TEST_P(dialogue_test, writes_the_expected_bytes)
{
    const dialogue_case& given = GetParam();
    program_run run = run_program(path_of(given.which), given.input);
    run.output = with_line_feeds(run.output);
    run.errors = with_line_feeds(run.errors);

    EXPECT_EQ(run.exit_status, given.exit_status);
    if (given.message_part.empty()) {
        EXPECT_EQ(run.errors, "");
    } else {
        EXPECT_NE(run.errors.find(given.message_part), std::string::npos) << run.errors;
        EXPECT_EQ(run.errors.back(), '\n');
        for (const char character : run.errors) {
            EXPECT_TRUE(character == '\n' || (character >= ' ' && character <= '~'))
                << "not plain ASCII: " << run.errors;
        }
    }

    const std::string header =
        (given.which == program::attractor ? attractor_title : repeller_title) + first_prompt +
        (given.second_prompt_shown ? second_prompt : "");
    const std::string footer = pause_output(given, run.output);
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
                         [](const auto& info) { return std::string(info.param.name); });

#ifndef _WIN32
TEST(output_failure, full_device_ends_with_status_one_and_says_why)
{
    for (const std::string& input : {std::string("1\n5\n"), std::string("1\n2147483647\n")}) {
        const program_run run = run_program(ATTRACTOR_PATH, input, "/dev/full");
        EXPECT_EQ(run.exit_status, 1);
        EXPECT_EQ(run.errors, "Fehler beim Schreiben der Ausgabe: No space left on device\n");
    }
}

#endif

}  // namespace
