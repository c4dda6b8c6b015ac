/*
 * Reads the same bytes through two separate memory streams, one with the programs' functions and
 * one with fscanf, and compares after each number the outcome, the value and the position. The
 * first difference found becomes the returned text; an empty text means agreement. The count is
 * compared only after both sides have read a start value alike, because both streams then stand at
 * the same character.
 */
#include "reading_agreement.h"

#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "float_bits.h"
#include "read_count.h"
#include "read_start_value.h"

namespace {

// Valid for a format with a single conversion: 1 means it was stored, EOF that the input ended
// before anything could be matched, and 0 that the characters did not fit.
read_status status_of_fscanf(int converted)
{
    if (converted == 1) {
        return read_status::converted;
    }
    return converted == EOF ? read_status::input_ended : read_status::no_number;
}

std::string describe(const char* what, long long ours, long long library)
{
    return std::string(what) + ": ours " + std::to_string(ours) + ", C library " +
           std::to_string(library);
}

}  // namespace

// The caller keeps ownership of the data; the streams read from a copy.
std::string reading_disagreement(const std::uint8_t* data, std::size_t size)
{
    // fmemopen needs at least one byte of buffer; a zero-length stream still reads nothing.
    std::vector<char> bytes(data, data + size);
    bytes.push_back('\0');
    // Given size, not bytes.size(), so the added zero byte is never part of the input.
    std::FILE* ours = fmemopen(bytes.data(), size, "r");
    std::FILE* library = fmemopen(bytes.data(), size, "r");
    if (ours == nullptr || library == nullptr) {
        return "fmemopen failed";
    }

    std::string why;
    const start_value_reading start = read_start_value(platform_system_calls(), ours);
    float library_start = 0.0F;
    const read_status library_start_status =
        status_of_fscanf(std::fscanf(library, "%f", &library_start));  // NOLINT(cert-err34-c)
    if (start.status != library_start_status) {
        why = describe("start value outcome", static_cast<int>(start.status),
                       static_cast<int>(library_start_status));
    } else if (start.status == read_status::converted &&
               float_bits(start.value) != float_bits(library_start)) {
        // Bits are compared so that the sign of zero and of a NaN counts, and equal NaNs agree.
        why = describe("start value bits", float_bits(start.value), float_bits(library_start));
    } else if (std::ftell(ours) != std::ftell(library)) {
        why = describe("position after the start value", std::ftell(ours), std::ftell(library));
    } else if (start.status == read_status::converted) {
        const count_reading count = read_count(platform_system_calls(), ours);
        long long library_count = 0;
        read_status expected =
            status_of_fscanf(std::fscanf(library, "%lli", &library_count));  // NOLINT(cert-err34-c)
        // fscanf reads into a long long and so accepts 2147483648, which read_count has to refuse;
        // the library's outcome is translated before the comparison. The value check below
        // therefore only sees counts that fit in 32 bits.
        if (expected == read_status::converted &&
            (library_count < std::numeric_limits<std::int32_t>::min() ||
             library_count > std::numeric_limits<std::int32_t>::max())) {
            expected = read_status::out_of_range;
        }
        if (count.status != expected) {
            why = describe("count outcome", static_cast<int>(count.status),
                           static_cast<int>(expected));
        } else if (count.status == read_status::converted && count.value != library_count) {
            why = describe("count value", count.value, library_count);
        } else if (std::ftell(ours) != std::ftell(library)) {
            why = describe("position after the count", std::ftell(ours), std::ftell(library));
        }
    }
    std::fclose(ours);
    std::fclose(library);
    return why;
}
