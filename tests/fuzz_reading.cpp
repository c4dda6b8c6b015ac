// libFuzzer target: arbitrary bytes read as the start value and the count, by the programs and by
// the C library; any disagreement aborts with what differs.
#include <cstdio>
#include <cstdlib>

#include "reading_agreement.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string why = reading_disagreement(data, size);
    if (!why.empty()) {
        std::fprintf(stderr, "reading disagrees: %s\n", why.c_str());
        std::abort();
    }
    return 0;
}
