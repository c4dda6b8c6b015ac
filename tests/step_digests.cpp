// step_digests [--every-float]
// Prints tests/step_sample_digests.txt as this build computes it: each program's step, and the
// natural Newton step, with the digest of their results on the sampled floats (step_sample.h),
// or with --every-float on all 2^32 floats. Two builds that print the same lines give the same
// bits on every float digested.
#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "floating_point_environment.h"
#include "program_steps.h"
#include "step_sample.h"

int main(int argument_count, char** arguments)
{
    const bool every_float = argument_count == 2 && std::strcmp(arguments[1], "--every-float") == 0;
    if (argument_count > 1 && !every_float) {
        std::fputs("usage: step_digests [--every-float]\n", stderr);
        return 2;
    }
    configure_floating_point();  // as the programs set up the floating-point unit
    if (every_float) {
        std::puts("# every float");
    } else {
        std::puts(
            "# The digest of each step's results on the sampled floats (tests/step_sample.h), as");
        std::puts(
            "# the x86-64 build computes it; every build's step_sample_test compares with it.");
        std::puts("# Made by: ./build/tests/step_digests > tests/step_sample_digests.txt");
    }
    const auto patterns = sampled_float_patterns();
    for (const program_step& entry : program_steps) {
        const std::uint64_t digest = every_float ? step_digest_of_every_float(entry.step)
                                                 : step_digest(entry.step, patterns);
        std::printf("%s %016" PRIx64 "\n", entry.name, digest);
    }
    return 0;
}
