// Every one of the 2^32 single-precision inputs: the cosine in exact arithmetic gives the same
// float as the C library's double cosine rounded to float. Run where that library's cosine is
// correctly rounded (glibc): agreement on every float shows that the exact arithmetic, which
// other platforms use, gives glibc's results everywhere.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "cosine_step.h"
#include "every_float.h"
#include "float_bits.h"

namespace {

bool cosines_agree(std::uint32_t bits)
{
    const float x = float_from_bits(bits);
    if (!std::isfinite(x)) {
        return true;  // the step answers infinities and NaNs before either cosine
    }
    return float_bits(cosine_by_exact_arithmetic(x)) == float_bits(cosine_by_library(x));
}

TEST(cosine_exhaustive, exact_arithmetic_agrees_with_the_library_for_every_float)
{
    const every_float_result result = check_every_float(cosines_agree);
    EXPECT_EQ(result.disagreements, 0U) << std::hex << "first at bits " << result.first;
}

}  // namespace
