// Our reading against the GNU C library's strtof, which is exact: the exact decimal value halfway
// between two adjacent floats, and one unit more and less in its last (126th) significant digit,
// for 10^7 random pairs. The pairs follow from a seed, new in every run and printed;
// HALFWAY_SEED=N runs the pairs of seed N again.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "every_float.h"
#include "float_bits.h"
#include "read_start_value.h"
#include "system_calls.h"

namespace {

constexpr std::uint32_t sign_bit = 0x80000000U;

// The seed of this run: HALFWAY_SEED where set, otherwise drawn from std::random_device.
std::uint64_t seed = 0;

std::uint64_t seed_of_this_run()
{
    if (const char* given = std::getenv("HALFWAY_SEED")) {
        return std::strtoull(given, nullptr, 10);
    }
    std::random_device device;
    return (std::uint64_t{device()} << 32U) | device();
}

// A well-mixed 64-bit number from the seed and a counter (SplitMix64's finaliser): the pairs of a
// seed are the same in every run, whichever thread checks them.
std::uint64_t mixed(std::uint64_t value)
{
    value += 0x9e3779b97f4a7c15U;
    value = (value ^ (value >> 30U)) * 0xbf58476d1ce4e5b9U;
    value = (value ^ (value >> 27U)) * 0x94d049bb133111ebU;
    return value ^ (value >> 31U);
}

// The number this thread reads, and how far it has read. The reading takes its characters from
// memory through its own table of calls, one by one as from a stream: the conversion is what this
// test checks, and a stream opened per number (fmemopen, getc's locking, the terminal query at its
// end) took a third of its time. The other tests read from streams, pipes and terminals.
thread_local const std::string* text_being_read = nullptr;
thread_local std::size_t next_position = 0;

int next_character_of_text(std::FILE* /*input*/)
{
    errno = 0;  // at the end: EOF with errno 0, the end of input
    if (next_position == text_being_read->size()) {
        return EOF;
    }
    return static_cast<unsigned char>((*text_being_read)[next_position++]);
}

void unread_character_of_text(std::FILE* /*input*/, int character)
{
    if (character != EOF) {
        --next_position;
    }
}

const system_calls& calls_reading_text()
{
    static const system_calls calls = [] {
        system_calls table = platform_system_calls();
        table.read_character = next_character_of_text;
        table.unread_character = unread_character_of_text;
        return table;
    }();
    return calls;
}

float read_with_ours(const std::string& text)
{
    text_being_read = &text;
    next_position = 0;
    return read_start_value(calls_reading_text(), nullptr).value;
}

// One unit more (direction 1) or less (-1) in the last digit of a mantissa "d.ddd...".
std::string moved_in_last_digit(std::string mantissa, int direction)
{
    for (std::size_t index = mantissa.size(); index-- > 0;) {
        if (mantissa[index] == '.') {
            continue;
        }
        const char wrapped = direction > 0 ? '9' : '0';
        if (mantissa[index] != wrapped) {
            mantissa[index] = static_cast<char>(mantissa[index] + direction);
            break;
        }
        mantissa[index] = direction > 0 ? '0' : '9';
    }
    return mantissa;
}

bool halfway_reads_agree(std::uint32_t counter)
{
    // A pair of adjacent finite floats below the largest, with a random sign; their midpoint has
    // at most 25 significant bits and is exact in double precision, and at most 113 significant
    // decimal digits, so "%.125e" writes it exactly.
    const std::uint64_t random = mixed(seed + counter);
    const auto lower_bits = static_cast<std::uint32_t>(random % 0x7f7fffffU);
    const std::uint32_t sign = (random >> 63U) != 0 ? sign_bit : 0U;
    const double lower = float_from_bits(lower_bits);
    const double upper = float_from_bits(lower_bits + 1);
    const double halfway = (lower + upper) / 2;

    char text[200];
    const int length = std::snprintf(text, sizeof text, "%.125e", halfway);
    const std::string written(text, static_cast<std::size_t>(length));
    const std::size_t exponent_start = written.find('e');
    const std::string mantissa = written.substr(0, exponent_start);
    const std::string exponent = written.substr(exponent_start);
    for (const std::string& candidate :
         {mantissa, moved_in_last_digit(mantissa, 1), moved_in_last_digit(mantissa, -1)}) {
        std::string number = sign != 0 ? "-" : "";
        number.append(candidate).append(exponent);
        if (float_bits(read_with_ours(number)) !=
            float_bits(std::strtof(number.c_str(), nullptr))) {
            return false;
        }
    }
    return true;
}

TEST(conversion_exhaustive, ten_million_halfway_numbers_as_strtof)
{
    seed = seed_of_this_run();
    std::printf("seed %llu (HALFWAY_SEED=%llu runs these pairs again)\n",
                static_cast<unsigned long long>(seed), static_cast<unsigned long long>(seed));
    const every_float_result result = check_float_patterns(0, 10'000'000, halfway_reads_agree);
    EXPECT_EQ(result.disagreements, 0U)
        << "first at counter " << result.first << " of seed " << seed;
}

}  // namespace
