// Reading the start value and the count: the same value and the same characters consumed as the
// C library's fscanf("%f") and fscanf("%i") on the same bytes, and a refusal where the count
// leaves the 32-bit range.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>

#include "case_table.h"
#include "float_bits.h"
#include "input_error_message.h"
#include "read_count.h"
#include "read_start_value.h"
#include "rest_of_item.h"
#include "stream_of.h"

namespace {

using case_table::PrintTo;

// One fscanf reading of a count, kept as the expectation for read_count. The value means something
// only when converted is 1; otherwise it is the 0 that library_count put there first.
struct stream_position {
    int converted;  // what fscanf returned
    std::int64_t value;
    // Offset from ftell after the reading, so it also counts leading white space and characters
    // consumed by a reading that failed.
    long position;
};

// Reads a count with the C library from a stream of its own, so that neither reading moves the
// other's position. The i conversion takes the base from the prefix: "010" gives 8, "0x10" gives
// 16, and "08" gives 0 with the 8 left unread.
stream_position library_count(const std::string& bytes)
{
    std::FILE* stream = stream_of(bytes);
    long long value = 0;
    const int converted = std::fscanf(stream, "%lli", &value);  // NOLINT(cert-err34-c)
    // Has to be asked before fclose, after which the stream must not be used.
    const long position = std::ftell(stream);
    std::fclose(stream);
    return {converted, value, position};
}

// One input and the outcome read_count must report. The value and the position are not listed
// because the test takes them from library_count; the status is, since fscanf has no outcome of
// its own for a count beyond 32 bits.
struct count_case {
    std::string input;
    read_status status;
    // A "0x" with no hexadecimal digit after it: glibc, as the programs do, reads the 0 and
    // consumes the x; musl (the C library of the WebAssembly build) refuses the whole prefix.
    bool bare_hexadecimal_prefix = false;
};

// GoogleTest finds this through the argument's namespace when it prints a parameter, so it must
// stay beside count_case. The cut at 40 characters keeps the case with over a million zeros from
// flooding the test output.
void PrintTo(const count_case& given, std::ostream* out)
{
    *out << '"' << given.input.substr(0, 40) << (given.input.size() > 40 ? "...\"" : "\"");
}

class read_count_test : public testing::TestWithParam<count_case> {};

// Reads the same bytes twice, once with read_count and once with library_count, and compares
// status, position and, where there is one, the value.
TEST_P(read_count_test, matches_the_c_library)
{
    const count_case& given = GetParam();
    std::FILE* stream = stream_of(given.input);
    const count_reading reading = read_count(platform_system_calls(), stream);
    const long position = std::ftell(stream);
    std::fclose(stream);

#ifdef __EMSCRIPTEN__
    // Here the library cannot supply the expectation, so it is written out: "0x" and "0xg" both
    // give 0 with two characters consumed, and the g stays in the stream. The return skips
    // library_count, whose refusal would contradict the converted status in the table.
    if (given.bare_hexadecimal_prefix) {
        EXPECT_EQ(reading.status, read_status::converted);
        EXPECT_EQ(reading.value, 0);
        EXPECT_EQ(position, 2) << "characters consumed";
        return;
    }
#endif
    // %lli reads every count of the cases without overflow, so it tells the true value.
    const stream_position library = library_count(given.input);
    EXPECT_EQ(reading.status, given.status);
    // Checked for every status, refusals included: whatever reads the stream next starts at this
    // position, so a failed reading must also stop where fscanf stops.
    EXPECT_EQ(position, library.position) << "characters consumed";
    // There is no branch for out_of_range, because fscanf reports no such outcome; those cases are
    // settled by the status and the position above.
    if (given.status == read_status::converted) {
        EXPECT_EQ(library.converted, 1);
        EXPECT_EQ(reading.value, library.value);
    } else if (given.status == read_status::no_number) {
        EXPECT_EQ(library.converted, 0);
    } else if (given.status == read_status::input_ended) {
        EXPECT_EQ(library.converted, EOF);
    }
}

// The limits appear in each base: 0x7fffffff is 2147483647, the largest value accepted, and
// -020000000000 is octal for -2147483648, the smallest. One step beyond either limit must be
// refused. The long runs of leading zeros show that the size of the value decides, not the number
// of digits. A sign must be followed directly by a digit, so "+ 3" is no number.
INSTANTIATE_TEST_SUITE_P(
    counts, read_count_test,
    testing::Values(
        count_case{"3", read_status::converted},
        count_case{" \t\n\v\f\r42x", read_status::converted},
        count_case{"010", read_status::converted}, count_case{"08", read_status::converted},
        count_case{"0x10", read_status::converted}, count_case{"0XfF", read_status::converted},
        count_case{"0x", read_status::converted, true},
        count_case{"0xg", read_status::converted, true}, count_case{"3.7", read_status::converted},
        count_case{"-3", read_status::converted}, count_case{"+0", read_status::converted},
        count_case{"-0x1F", read_status::converted},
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
        // 2^64 + 1 and 2^64 + 0x10: taken modulo 2^64 they would read as 1 and 16.
        count_case{"18446744073709551617", read_status::out_of_range},
        count_case{"0x10000000000000010", read_status::out_of_range},
        count_case{"", read_status::input_ended}, count_case{" \n ", read_status::input_ended},
        count_case{"x", read_status::no_number}, count_case{",5", read_status::no_number},
        count_case{"-", read_status::no_number}, count_case{"+ 3", read_status::no_number},
        count_case{".5", read_status::no_number}));

TEST(read_count, out_of_range_reads_any_length_in_constant_space)
{
    // 2^20 nines, 1048576 characters, far more than any integer type holds.
    const std::string digits(1U << 20U, '9');
    std::FILE* stream = stream_of(digits + "\n");
    const count_reading reading = read_count(platform_system_calls(), stream);
    EXPECT_EQ(reading.status, read_status::out_of_range);
    // The reading goes on to the last digit even though the range is exceeded early, and it leaves
    // the line break unread. Stopping sooner would leave digits behind to be taken for the next
    // input.
    EXPECT_EQ(std::ftell(stream), static_cast<long>(digits.size()));
    // The text kept for the message must not grow with the input: fewer than 50 characters remain
    // of over a million.
    EXPECT_LT(reading.text.size(), 50U);
    std::fclose(stream);
}

// Unlike count_case, a row carries its full expectation, position and bits included, so the test
// never asks the C library it runs on and expects the same on each platform.
struct start_value_case {
    const char* why;
    std::string input;
    read_status status;
    long consumed;       // characters the reading takes, white space included
    // Bits rather than a float, because a float comparison would accept 0.0 for -0.0 and would
    // fail for a NaN even when it equals the expected one. Rows without a number hold 0 here,
    // which is not compared.
    std::uint32_t bits;  // of the value, when converted
};

class read_start_value_test : public testing::TestWithParam<start_value_case> {};

// The GNU C library's %f, as observed on glibc 2.36; the same on every platform.
TEST_P(read_start_value_test, reads_as_glibc)
{
    const start_value_case& given = GetParam();
    std::FILE* stream = stream_of(given.input);
    const start_value_reading reading = read_start_value(platform_system_calls(), stream);
    EXPECT_EQ(reading.status, given.status);
    // Compared for refused input as well: "inx" has to consume three characters, and "e5" none.
    EXPECT_EQ(std::ftell(stream), given.consumed);
    if (given.status == read_status::converted) {
        EXPECT_EQ(float_bits(reading.value), given.bits) << std::hex << float_bits(reading.value);
    }
    std::fclose(stream);
}

// 1048576 zeros. Placed after a point or before an exponent they shift the decimal place by
// exactly that number, which the exponents in the table cancel.
const std::string many_zeros(1U << 20U, '0');
// Exactly halfway between 1 (bits 0x3f800000) and the next float, 1 + 2^-23 (bits 0x3f800001). On
// its own it ties to the even 0x3f800000; any non-zero digit after it, however far away, must tip
// it to 0x3f800001.
const std::string midpoint_above_one = "1.000000059604644775390625";  // 1 + 2^-24

constexpr read_status converted = read_status::converted;
constexpr read_status no_number = read_status::no_number;
constexpr read_status input_ended = read_status::input_ended;

// Worked rows: in "0." + many_zeros + "1e1048580" the 1 stands at decimal place 1048577, so the
// value is 10^3, bits 0x447a0000, and the length is 2 + 1048576 + 9. "0x1p-150" lies halfway
// between zero and the smallest subnormal and ties to the even zero, while "0x1.000001p-149"
// rounds to that subnormal. In "1ex" the e is consumed although no exponent follows, and the value
// stays 1.
INSTANTIATE_TEST_SUITE_P(
    forms, read_start_value_test,
    testing::Values(
        start_value_case{"decimal", "0.2", converted, 3, 0x3e4ccccdU},
        start_value_case{"white space and sign first", " \n\t-1.5", converted, 7, 0xbfc00000U},
        start_value_case{"underflow keeps the sign", "-1e-46", converted, 6, 0x80000000U},
        start_value_case{"overflow is infinite", "1e39", converted, 4, 0x7f800000U},
        start_value_case{"just beyond the largest exponent", "-4e38", converted, 5, 0xff800000U},
        start_value_case{"just beyond the largest float", "3.4028236e38", converted, 12,
                         0x7f800000U},
        start_value_case{"smallest subnormal", "0x1.000001p-149", converted, 15, 0x00000001U},
        start_value_case{"half the smallest subnormal is zero", "0x1p-150", converted, 8, 0U},
        start_value_case{"hexadecimal", "0X1.8P1", converted, 7, 0x40400000U},
        start_value_case{"decimal comma ends the number", "0,5", converted, 1, 0U},
        start_value_case{"second point ends the number", "1.5.5", converted, 3, 0x3fc00000U},
        start_value_case{"exponent letter without digits", "1ex", converted, 2, 0x3f800000U},
        start_value_case{"exponent sign without digits", "1e+x", converted, 3, 0x3f800000U},
        start_value_case{"second exponent ends the number", "1e5e5", converted, 3, 0x47c35000U},
        start_value_case{"0x and a point is zero", "-0x.p1", converted, 4, 0x80000000U},
        start_value_case{"hexadecimal exponent without digits", "0x1p-", converted, 5, 0x3f800000U},
        start_value_case{"infinity in any case", "iNfInItYx", converted, 8, 0x7f800000U},
        start_value_case{"inf alone", "-infx", converted, 4, 0xff800000U},
        start_value_case{"nan keeps its sign", "-nan", converted, 4, 0xffc00000U},
        start_value_case{"nan ends before a parenthesis", "nan(abc)", converted, 3, 0x7fc00000U},
        start_value_case{"a million zeros after the point", "0." + many_zeros + "1e1048580",
                         converted, static_cast<long>(many_zeros.size()) + 11, 0x447a0000U},
        start_value_case{"a million integer digits", "1" + many_zeros + "e-1048576", converted,
                         static_cast<long>(many_zeros.size()) + 10, 0x3f800000U},
        start_value_case{"exactly halfway ties to even", midpoint_above_one, converted, 26,
                         0x3f800000U},
        start_value_case{"a far non-zero digit breaks the tie",
                         midpoint_above_one + many_zeros + "1", converted,
                         static_cast<long>(many_zeros.size()) + 27, 0x3f800001U},
        start_value_case{"far hexadecimal digit breaks the tie",
                         "0x1.000001" + std::string(200, '0') + "1", converted, 211, 0x3f800001U},
        start_value_case{"sign alone", "-", no_number, 1, 0},
        start_value_case{"sign and a letter", "-x", no_number, 1, 0},
        start_value_case{"point alone", ". 3", no_number, 1, 0},
        start_value_case{"point and exponent", "-.e5", no_number, 2, 0},
        start_value_case{"exponent first", "e5", no_number, 0, 0},
        start_value_case{"0x alone", "0x", no_number, 2, 0},
        start_value_case{"0x and no digit", "0xg", no_number, 2, 0},
        start_value_case{"broken inf consumes the misfit", "inx", no_number, 3, 0},
        start_value_case{"broken inf consumes the line break", "in\n3\n", no_number, 3, 0},
        start_value_case{"broken infinity", "infinx", no_number, 6, 0},
        start_value_case{"broken nan", "nax", no_number, 3, 0},
        start_value_case{"no input", "", input_ended, 0, 0},
        start_value_case{"white space only", " \n", input_ended, 2, 0}),
    case_table::row_name);

TEST(read_start_value, keeps_a_few_dozen_characters_for_messages)
{
    // Appended rather than `"-" + text`, which GCC 12 flags with a false -Wrestrict on 32-bit
    // targets.
    std::string input = "-";
    // The zeros are all part of the number, so the reading succeeds and stops only at the x; just
    // the text kept for messages is cut short.
    input += many_zeros;
    input += 'x';
    std::FILE* stream = stream_of(input);
    const start_value_reading reading = read_start_value(platform_system_calls(), stream);
    EXPECT_EQ(reading.status, read_status::converted);
    std::string expected = "-";
    // The sign counts towards the kept text: '-' and 39 zeros make 40 characters, and the dots
    // mark that more followed.
    expected += std::string(39, '0');
    expected += "...";
    EXPECT_EQ(reading.text, expected);
    std::fclose(stream);
}

// The calls share one stream, so each expectation depends on what the previous call left unread.
TEST(rest_of_item, stops_at_white_space_and_marks_a_longer_item)
{
    std::FILE* stream = stream_of("abc def\nnext\n");
    EXPECT_EQ(rest_of_item(platform_system_calls(), stream, 20), "abc");
    // Shows that the blank was left in the stream, and also takes it out; otherwise the next call
    // would stop at it immediately instead of reading "def".
    EXPECT_EQ(std::fgetc(stream), ' ');
    EXPECT_EQ(rest_of_item(platform_system_calls(), stream, 2), "de...");
    // With a limit of 2 the item is cut after "de", and the dots are added without consuming the f
    // that proved it longer.
    EXPECT_EQ(std::fgetc(stream), 'f');
    std::fclose(stream);
}

// Pasted from a document, a PDF or a web page, or typed on another keyboard layout, a number may
// carry characters that look like a blank, a minus sign, a digit or a decimal point; the message
// names each in words, once, in the order they stand, instead of showing only their bytes.
TEST(input_error_message, names_lookalike_characters_in_words)
{
    struct row {
        const char* why;
        const char* found;
        const char* named;  // everything the message says after the found text's closing quote
    };
    // Some literals are split because a hexadecimal escape takes in every hexadecimal digit after
    // it: a digit written directly behind the escape would become part of it. The full-width row
    // holds the digit 1 twice and expects it to be named once, at its first place.
    const row rows[] = {
        {"a byte-order mark",
         "\xEF\xBB\xBF"
         "1.5",
         " Darin steht eine Byte-Order-Mark (U+FEFF), ein unsichtbares Zeichen am Anfang mancher "
         "Textdateien."},
        {"a no-break space",
         "1\xC2\xA0"
         "000",
         " Darin steht ein geschuetztes Leerzeichen (U+00A0); bitte ein normales Leerzeichen "
         "tippen."},
        {"a typographic minus",
         "\xE2\x88\x92"
         "3",
         " Darin steht ein typografisches Minus (U+2212) (bitte - tippen)."},
        {"an en dash",
         "\xE2\x80\x93"
         "3",
         " Darin steht ein Halbgeviertstrich (U+2013) (bitte - tippen)."},
        {"a full-width minus and two digits, each once",
         "\xEF\xBC\x8D\xEF\xBC\x91\xEF\xBC\x92\xEF\xBC\x91",
         " Darin steht ein Bindestrich voller Breite (U+FF0D) (bitte - tippen). Darin steht eine "
         "Ziffer voller Breite 1 (U+FF11) (bitte die Ziffer 1 tippen). Darin steht eine Ziffer "
         "voller Breite 2 (U+FF12) (bitte die Ziffer 2 tippen)."},
        {"Arabic-Indic digits and their decimal separator", "\xD9\xA0\xD9\xAB\xD9\xA5",
         " Darin steht eine arabisch-indische Ziffer 0 (U+0660) (bitte die Ziffer 0 tippen). Darin "
         "steht ein arabisches Dezimaltrennzeichen (U+066B) (bitte . tippen). Darin steht eine "
         "arabisch-indische Ziffer 5 (U+0665) (bitte die Ziffer 5 tippen)."},
        {"superscripts, whose digits are not in one run", "1e\xC2\xB9\xE2\x81\xB4",
         " Darin steht eine hochgestellte Ziffer 1 (U+00B9) (bitte die Ziffer 1 tippen). Darin "
         "steht eine hochgestellte Ziffer 4 (U+2074) (bitte die Ziffer 4 tippen)."},
        {"a right-to-left override, which shows 1.0 as 0.1",
         "\xE2\x80\xAE"
         "1.0",
         " Darin steht eine Richtungssteuerung (U+202E), ein unsichtbares Zeichen, das die "
         "Schreibrichtung der Anzeige aendert: was davor oder danach steht, kann in anderer "
         "Reihenfolge erscheinen, als es gelesen wird; bitte loeschen."},
        {"a zero-width space",
         "1\xE2\x80\x8B"
         "5",
         " Darin steht ein Leerzeichen ohne Breite (U+200B), ein unsichtbares Zeichen; bitte "
         "loeschen."},
        {"a PDF's bold 7, four bytes", "\xF0\x9D\x9F\x95",
         " Darin steht eine mathematische Ziffer 7 (U+1D7D5) (bitte die Ziffer 7 tippen)."},
        {"bytes that are no UTF-8 are only shown",
         "\xE2\x80"
         "3\xFF\xC0\xAF",
         ""},
    };
    for (const row& given : rows) {
        const std::string message =
            input_error_message(input_item::start_value, read_status::no_number, given.found);
        // The closing quote and the full stop end the found text. No row has a quote in its input,
        // so the first match is the right one.
        const std::size_t quote = message.find("\".");
        // Must stop the test: npos + 2 wraps round to 1, and the comparison below would then run
        // on an unrelated part of the message.
        ASSERT_NE(quote, std::string::npos) << given.why;
        // Comparing the whole remainder, final line break included, catches a character named
        // twice, in the wrong order or without need; for the row with an empty text nothing but
        // the line break may follow.
        EXPECT_EQ(message.substr(quote + 2), std::string(given.named) + "\n") << given.why;
    }
}

// Fixes the complete wording for both items. The hint about the decimal point comes with ",5" but
// not with "abc", and when the input has ended the message quotes no found text at all.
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
