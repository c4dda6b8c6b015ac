// Every program's step, and a step written the natural way, give the same bits in every build:
// native, cross-built (aarch64, armhf, i686, Windows) and WebAssembly. Each build digests the
// results on 1,245,204 sampled floats and compares with the digest the x86-64 build
// keeps in tests/step_sample_digests.txt.

#include "step_sample.h"

#include <gtest/gtest.h>

#include <array>
#include <cinttypes>
#include <cstdio>
#include <string>

#include "floating_point_environment.h"
#include "program_steps.h"

namespace {

class step_on_sampled_floats : public testing::TestWithParam<program_step> {};

TEST_P(step_on_sampled_floats, gives_the_kept_digest)
{
    const program_step& entry = GetParam();
    configure_floating_point();  // as the programs set up the floating-point unit
    std::array<char, 17> digest{};
    std::snprintf(digest.data(), digest.size(), "%016" PRIx64,
                  step_digest(entry.step, sampled_float_patterns()));
    EXPECT_EQ(std::string(digest.data()), entry.kept_digest)
        << "The step of " << entry.name << " gives other bits on the sampled floats than the "
        << "x86-64 build keeps in tests/step_sample_digests.txt. On x86-64, after a change of the "
        << "step made on purpose, ./build/tests/step_digests prints the file anew. On another "
        << "build, some float operation rounds differently there (a wider intermediate, a "
        << "contraction, a library function): compare the builds' results float by float.";
}

INSTANTIATE_TEST_SUITE_P(every_program, step_on_sampled_floats, testing::ValuesIn(program_steps),
                         [](const testing::TestParamInfo<program_step>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
