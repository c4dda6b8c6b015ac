// Every one of the 2^32 single-precision inputs, NaNs included: the exact integer path of the
// linear step agrees bit for bit with the x87 extended path.

#include <gtest/gtest.h>

#include <cstdint>

#include "every_float.h"
#include "float_bits.h"
#include "linear_step.h"

namespace {

#ifdef HAVE_EXTENDED_LONG_DOUBLE
bool paths_agree(std::uint32_t bits)
{
    const float x = float_from_bits(bits);
    return float_bits(linear_step_exact_integer(x)) == float_bits(linear_step_extended(x));
}

TEST(linear_step_exhaustive, integer_path_agrees_with_extended_path_for_every_float)
{
    const every_float_result result = check_every_float(paths_agree);
    EXPECT_EQ(result.disagreements, 0U) << std::hex << "first at bits " << result.first;
}
#else
TEST(linear_step_exhaustive, needs_the_x87_extended_format)
{
    GTEST_SKIP() << "long double is not the x87 extended format on this platform";
}
#endif

}  // namespace
