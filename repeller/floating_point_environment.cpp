#include "floating_point_environment.h"

#include <cfenv>

void configure_floating_point()
{
    std::fesetround(FE_TONEAREST);
    std::fenv_t previous;
    std::feholdexcept(&previous);  // clears the flags and masks every exception

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    // x87 control word: bits 0-5 mask the exceptions, bits 8-9 = 11 select the 64-bit
    // significand. Some runtimes start with 53 bits, which would round the extended step twice.
    unsigned short control_word = 0;
    __asm__ volatile("fnstcw %0" : "=m"(control_word));
    control_word = static_cast<unsigned short>(control_word | 0x033fU);
    __asm__ volatile("fldcw %0" : : "m"(control_word));
#endif
}
