// Reading the start value and the count: the same value and the same characters consumed as the
// C library's fscanf("%f") and fscanf("%i") on the same bytes, and a refusal where the count
// leaves the 32-bit range.

#include "read_numbers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <string>

#include "input_error_message.h"

namespace {

struct stream_position {
    int converted;  // what fscanf returned
    std::int64_t value;
    long position;
};

std::FILE* stream_of(const std::string& bytes)
{
    // fmemopen of zero bytes is refused by some C libraries; a tmpfile serves for all.
    std::FILE* stream = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), stream);
    std::rewind(stream);
    return stream;
}

stream_position library_count(const std::string& bytes)
{
    std::FILE* stream = stream_of(bytes);
    long long value = 0;
    const int converted = std::fscanf(stream, "%lli", &value);  // NOLINT(cert-err34-c)
    const long position = std::ftell(stream);
    std::fclose(stream);
    return {converted, value, position};
}

struct count_case {
    std::string input;
    read_status status;
};

void PrintTo(const count_case& given, std::ostream* out)
{
    *out << '"' << given.input.substr(0, 40) << (given.input.size() > 40 ? "...\"" : "\"");
}

class read_count_test : public testing::TestWithParam<count_case> {};

TEST_P(read_count_test, matches_the_c_library)
{
    const count_case& given = GetParam();
    std::FILE* stream = stream_of(given.input);
    const count_reading reading = read_count(stream);
    const long position = std::ftell(stream);
    std::fclose(stream);

    // %lli reads every count of the cases without overflow, so it tells the true value.
    const stream_position library = library_count(given.input);
    EXPECT_EQ(reading.status, given.status);
    EXPECT_EQ(position, library.position) << "characters consumed";
    if (given.status == read_status::converted) {
        EXPECT_EQ(library.converted, 1);
        EXPECT_EQ(reading.value, library.value);
    } else if (given.status == read_status::no_number) {
        EXPECT_EQ(library.converted, 0);
    } else if (given.status == read_status::input_ended) {
        EXPECT_EQ(library.converted, EOF);
    }
}

INSTANTIATE_TEST_SUITE_P(
    bases_signs_and_limits, read_count_test,
    testing::Values(
        count_case{"3", read_status::converted},
        count_case{" \t\n\v\f\r42x", read_status::converted},
        count_case{"010", read_status::converted}, count_case{"08", read_status::converted},
        count_case{"0x10", read_status::converted}, count_case{"0XfF", read_status::converted},
        count_case{"0x", read_status::converted}, count_case{"0xg", read_status::converted},
        count_case{"3.7", read_status::converted}, count_case{"-3", read_status::converted},
        count_case{"+0", read_status::converted}, count_case{"-0x1F", read_status::converted},
        count_case{"2147483647", read_status::converted},
        count_case{"-2147483648", read_status::converted},
        count_case{"0x7fffffff", read_status::converted},
        count_case{"-020000000000", read_status::converted},
        count_case{"0000000000000000000000000000000012", read_status::converted},
        count_case{std::string(1U << 20U, '0') + "17", read_status::converted},
        count_case{"2147483648", read_status::out_of_range},
        count_case{"-2147483649", read_status::out_of_range},
        count_case{"0x80000000", read_status::out_of_range},
        count_case{"99999999999999999", read_status::out_of_range},
        count_case{"", read_status::input_ended}, count_case{" \n ", read_status::input_ended},
        count_case{"x", read_status::no_number}, count_case{",5", read_status::no_number},
        count_case{"-", read_status::no_number}, count_case{"+ 3", read_status::no_number},
        count_case{".5", read_status::no_number}));

TEST(read_count, out_of_range_reads_any_length_in_constant_space)
{
    const std::string digits(1U << 20U, '9');
    std::FILE* stream = stream_of(digits + "\n");
    const count_reading reading = read_count(stream);
    EXPECT_EQ(reading.status, read_status::out_of_range);
    EXPECT_EQ(std::ftell(stream), static_cast<long>(digits.size()));
    EXPECT_LT(reading.text.size(), 50U);
    std::fclose(stream);
}

TEST(read_start_value, reads_as_the_c_library_does)
{
    const std::string long_digits = "0." + std::string(1U << 20U, '0') + "1e1048580";
    for (const std::string& input :
         {std::string("0.2"), std::string("  -1e-46"), std::string("0x1.8p1"), std::string("inf"),
          std::string("-nan"), std::string("1e+x"), std::string("0,5"), std::string("3.4028236e38"),
          std::string("1e39"), long_digits}) {
        std::FILE* stream = stream_of(input);
        const start_value_reading reading = read_start_value(stream);
        const long position = std::ftell(stream);
        std::fclose(stream);

        stream = stream_of(input);
        float value = 0.0F;
        ASSERT_EQ(std::fscanf(stream, "%f", &value), 1) << input;  // NOLINT(cert-err34-c)
        EXPECT_EQ(reading.status, read_status::converted);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(reading.value), std::bit_cast<std::uint32_t>(value))
            << input;
        EXPECT_EQ(position, std::ftell(stream)) << input;
        std::fclose(stream);
    }
}

TEST(read_start_value, tells_no_number_from_the_end_of_input)
{
    std::FILE* stream = stream_of("abc");
    EXPECT_EQ(read_start_value(stream).status, read_status::no_number);
    EXPECT_EQ(excerpt_of_line(stream, 20), "abc");
    std::fclose(stream);
    stream = stream_of(" \n");
    EXPECT_EQ(read_start_value(stream).status, read_status::input_ended);
    std::fclose(stream);
}

TEST(excerpt_of_line, stops_before_the_line_break_and_marks_a_longer_line)
{
    std::FILE* stream = stream_of("abcdef\nnext\n");
    EXPECT_EQ(excerpt_of_line(stream, 3), "abc...");
    EXPECT_EQ(excerpt_of_line(stream, 20), "def");
    EXPECT_EQ(std::fgetc(stream), '\n');
    std::fclose(stream);
}

TEST(input_error_message, names_the_item_and_what_was_found)
{
    EXPECT_EQ(input_error_message(input_item::start_value, read_status::no_number, "abc"),
              "Eingabefehler: erwartet wurde der Startwert, eine Zahl wie 0.5, gefunden wurde "
              "\"abc\".\n");
    EXPECT_EQ(input_error_message(input_item::count, read_status::no_number, ",5"),
              "Eingabefehler: erwartet wurde die Anzahl von Iterationen, eine ganze Zahl wie 10, "
              "gefunden wurde \",5\". Dezimalzahlen bitte mit Punkt schreiben: 0.5 statt 0,5.\n");
    EXPECT_EQ(input_error_message(input_item::count, read_status::input_ended, ""),
              "Eingabefehler: erwartet wurde die Anzahl von Iterationen, eine ganze Zahl wie 10, "
              "aber die Eingabe war zu Ende.\n");
}

}  // namespace
