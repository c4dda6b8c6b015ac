// The result lines: each formatted as printf("%f \n") formats it, and the run with its repeating
// tail written from blocks byte for byte the same as the plain step-by-step loop.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <utility>

#include "case_table.h"
#include "cosine_step.h"
#include "float_bits.h"
#include "format_result_line.h"
#include "linear_step.h"
#include "output_buffer.h"
#include "tail_layout.h"
#include "write_result_lines.h"

namespace {

using case_table::PrintTo;

// printf's "%f \n", with a NaN's sign shown as the GNU C library shows it ("-nan"): the programs
// write it so on every platform, where MinGW's printf would drop it.
std::string printf_line(float value)
{
    if (std::isnan(value)) {
        return std::signbit(value) ? "-nan \n" : "nan \n";
    }
    char line[128];
    const int length = std::snprintf(line, sizeof line, "%f \n", static_cast<double>(value));
    return {line, static_cast<std::size_t>(length)};
}

std::string formatted_line(float value)
{
    char line[max_result_line_length];
    return {line, format_result_line(value, line)};
}

TEST(format_result_line, has_the_digits_of_printf)
{
    std::vector<float> values = {0.0F,
                                 -0.0F,
                                 0.5F,
                                 0.0000005F,
                                 0.0000015F,
                                 -0.0000004F,
                                 1e-45F,
                                 std::numeric_limits<float>::max(),
                                 -std::numeric_limits<float>::max(),
                                 std::numeric_limits<float>::infinity(),
                                 -std::numeric_limits<float>::infinity(),
                                 float_from_bits(0x7fc00000U),
                                 float_from_bits(0xffc00000U),
                                 float_from_bits(0x7f800001U)};
    std::mt19937 random(7);
    for (int sample = 0; sample < 1000000; ++sample) {
        values.push_back(float_from_bits(static_cast<std::uint32_t>(random())));
    }
    int differences = 0;
    for (const float value : values) {
        const std::string expected = printf_line(value);
        ASSERT_LE(expected.size(), max_result_line_length);
        if (formatted_line(value) != expected && ++differences <= 10) {
            ADD_FAILURE() << "value bits " << std::hex << float_bits(value) << ": "
                          << formatted_line(value) << " instead of " << expected;
        }
    }
    EXPECT_EQ(differences, 0);
}

// The special values are spelled by the programs, the same with every C++ library.
TEST(format_result_line, spells_the_special_values_itself)
{
    const std::pair<std::uint32_t, const char*> specials[] = {
        {0x7f800000U, "inf \n"},  {0xff800000U, "-inf \n"}, {0x7fc00000U, "nan \n"},
        {0xffc00000U, "-nan \n"}, {0x7f800001U, "nan \n"},  {0xffbfffffU, "-nan \n"},
    };
    for (const auto& [bits, text] : specials) {
        EXPECT_EQ(formatted_line(float_from_bits(bits)), text) << std::hex << bits;
    }
}

// The plain loop: one printf per step.
std::string plain_run(step_function step, float value, std::int32_t count)
{
    std::string text;
    for (std::int32_t done = 0; done < count; ++done) {
        value = step(value);
        text += printf_line(value);
    }
    return text;
}

// The descriptor beneath a stream: every platform has one, under a name of its own.
int descriptor_of(std::FILE* file)
{
#ifdef _WIN32
    return _fileno(file);
#else
    return fileno(file);
#endif
}

std::string written_run(step_function step, float start, std::int32_t count)
{
    std::FILE* file = std::tmpfile();  // binary on every platform: no line ends translated
    output_buffer output = make_output_buffer(platform_system_calls(), descriptor_of(file), 4096);
    EXPECT_TRUE(write_result_lines(output, step, start, count));
    EXPECT_TRUE(flush_output(output));
    // The bytes went to the descriptor; seeking the stream makes it read them from the start.
    std::fseek(file, 0, SEEK_END);
    std::string text(static_cast<std::size_t>(std::ftell(file)), '\0');
    std::rewind(file);
    EXPECT_EQ(std::fread(text.data(), 1, text.size(), file), text.size());
    std::fclose(file);
    return text;
}

// Steps with longer tails and periods than the two programs have: a tail of 93 values into a
// cycle of 8, and cycles of `length` values 0, 1, ... length - 1.
float cycle_of_eight(float x)
{
    return x < 100.0F ? x + 1.0F : x - 7.0F;
}

template <int length>
float cycle_of(float x)
{
    return x < static_cast<float>(length - 1) ? x + 1.0F : 0.0F;
}

struct run_case {
    const char* why;
    step_function step;
    std::vector<float> starts;
    std::int32_t longest_count;  // every count from 0 to this one
    std::vector<std::int32_t> large_counts;
    bool around_block_boundaries = false;  // and the counts at each start's block boundaries
};

// The counts whose repeating tail ends one line short of a whole tail block, at it and one beyond
// it, after one block and after two.
std::vector<std::int32_t> block_boundary_counts(step_function step, float start)
{
    const tail_layout tail = tail_layout_of(step, start);
    std::vector<std::int32_t> counts;
    for (const std::int64_t blocks : {1, 2}) {
        for (const std::int64_t offset : {-1, 0, 1}) {
            counts.push_back(static_cast<std::int32_t>(tail.lines_before +
                                                       blocks * tail.lines_per_block + offset));
        }
    }
    return counts;
}

class repeating_tail_run : public testing::TestWithParam<run_case> {};

TEST_P(repeating_tail_run, same_bytes_as_loop)
{
    const run_case& given = GetParam();
    for (const float start : given.starts) {
        std::vector<std::int32_t> counts = given.large_counts;
        if (given.around_block_boundaries) {
            const std::vector<std::int32_t> boundaries = block_boundary_counts(given.step, start);
            counts.insert(counts.end(), boundaries.begin(), boundaries.end());
        }
        for (std::int32_t count = -1; count <= given.longest_count; ++count) {
            counts.push_back(count);
        }
        for (const std::int32_t count : counts) {
            ASSERT_EQ(written_run(given.step, start, count), plain_run(given.step, start, count))
                << "start " << start << ", count " << count;
        }
    }
}

const float infinity = std::numeric_limits<float>::infinity();
const float nan = std::numeric_limits<float>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    steps, repeating_tail_run,
    testing::Values(
        run_case{"cosine",
                 cosine_step,
                 {1.0F, 0.0F, -3.5F, 0.7390851378F, 0.7390850782F, 1e30F, infinity, -infinity, nan,
                  -nan},
                 160,
                 {},
                 true},
        run_case{"linear",
                 linear_step,
                 {1.0F, 0.2F, 0.19999999F, 0.0F, -5.0F, 3e38F, infinity, -infinity, nan},
                 100,
                 {}},
        run_case{"linear_block_boundaries", linear_step, {1.0F, nan}, 0, {}, true},
        run_case{
            "tail_into_a_cycle_of_eight", cycle_of_eight, {0.0F, 95.0F, -20.0F}, 400, {}, true},
        // An odd period is found at a distance that is no power of two.
        run_case{"cycles_of_three", cycle_of<3>, {0.0F, 2.0F, -5.5F}, 60, {}, true},
        run_case{
            "the_longest_tail_period", cycle_of<longest_tail_period>, {0.0F}, 50, {20001}, true},
        run_case{"one_beyond_the_longest_tail_period",
                 cycle_of<longest_tail_period + 1>,
                 {0.0F},
                 50,
                 {20001}},
        run_case{"cosine_large_counts", cosine_step, {1.0F}, 0, {1000003, 2147483}}),
    case_table::row_name);

// The repeating tail costs its bytes, not its steps: up to the longest tail period the step
// runs a few times the period, beyond it once per line.
std::int64_t step_calls = 0;

template <int length>
float counted_cycle_of(float x)
{
    ++step_calls;
    return cycle_of<length>(x);
}

TEST(repeating_tail_run, takes_no_step_per_line_up_to_the_longest_period)
{
    constexpr std::int32_t count = 1000000;
    const std::pair<step_function, bool> cases[] = {
        {counted_cycle_of<longest_tail_period>, true},
        {counted_cycle_of<longest_tail_period + 1>, false},
    };
    for (const auto& [step, repeated] : cases) {
        step_calls = 0;
        written_run(step, 0.0F, count);
        if (repeated) {
            EXPECT_LT(step_calls, 5 * static_cast<std::int64_t>(longest_tail_period));
        } else {
            EXPECT_EQ(step_calls, count);
        }
    }
}

}  // namespace
