/*
 * Builds a fixed list of float bit patterns and folds a step's results on them, or on all 32-bit
 * patterns, into one 64-bit value. Both digests share one folding function, which first evens out
 * NaNs. Each fold depends on those before it, so reordering or adding patterns changes the digest.
 */
#include "step_sample.h"

#include "float_bits.h"

namespace {

constexpr std::uint64_t fnv_offset_basis = 0xcbf29ce484222325U;
constexpr std::uint64_t fnv_prime = 0x100000001b3U;

std::uint64_t digest_step(std::uint64_t digest, std::uint32_t result_bits)
{
    constexpr std::uint32_t exponent_mask = 0x7f800000U;
    constexpr std::uint32_t significand_mask = 0x007fffffU;
    // Infinity has a zero significand and stays as it is; the NaN 0xffc00001 becomes 0xffc00000.
    if ((result_bits & exponent_mask) == exponent_mask && (result_bits & significand_mask) != 0) {
        result_bits = (result_bits & 0x80000000U) | 0x7fc00000U;  // a NaN: its sign only
    }
    // Shifting takes the low byte first whatever the machine's byte order.
    for (int byte = 0; byte < 4; ++byte) {
        digest ^= (result_bits >> (8 * byte)) & 0xffU;
        digest *= fnv_prime;
    }
    return digest;
}

}  // namespace

std::vector<std::uint32_t> sampled_float_patterns()
{
    std::vector<std::uint32_t> patterns;
    constexpr std::uint32_t blocks = 1U << 20U;
    for (std::uint32_t block = 0; block < blocks; ++block) {
        // The top 12 bits of a multiplicative hash pick the place within the block.
        const std::uint32_t place = (block * 2654435761U) >> 20U;
        // Block 1 hashes to place 0x9e3, giving the pattern 0x000019e3.
        patterns.push_back((block << 12U) | place);
    }
    constexpr std::uint32_t short_floats = 1U << 16U;  // sign, exponent and 7 stored bits
    for (std::uint32_t high = 0; high < short_floats; ++high) {
        const std::uint32_t pattern = high << 16U;
        // For high 0 this wraps to 0xffffffff, a NaN pattern; duplicates stay in the list and are
        // digested again.
        patterns.push_back(pattern - 1U);
        patterns.push_back(pattern);
        patterns.push_back(pattern + 1U);
    }
    for (const std::uint32_t sign : {0U, 0x80000000U}) {
        for (const std::uint32_t magnitude :
             {0x00000000U, 0x00000001U, 0x007fffffU, 0x00800000U, 0x3f800000U, 0x7f7fffffU,
              0x7f800000U, 0x7f800001U, 0x7fc00000U, 0x7fffffffU}) {
            patterns.push_back(sign | magnitude);
        }
    }
    return patterns;
}

std::uint64_t step_digest(step_function step, const std::vector<std::uint32_t>& patterns)
{
    std::uint64_t digest = fnv_offset_basis;
    for (const std::uint32_t pattern : patterns) {
        digest = digest_step(digest, float_bits(step(float_from_bits(pattern))));
    }
    return digest;
}

std::uint64_t step_digest_of_every_float(step_function step)
{
    std::uint64_t digest = fnv_offset_basis;
    std::uint32_t pattern = 0;
    // The test comes after the step because the counter wraps to 0 past 0xffffffff, which ends the
    // loop.
    do {
        digest = digest_step(digest, float_bits(step(float_from_bits(pattern))));
    } while (++pattern != 0);
    return digest;
}
