#include "linear_step.h"

float linear_step_extended(float x)
{
    // Both constants are exact in single precision.
    constexpr float eleven = 11.0F;
    constexpr float two = 2.0F;
    // The product is exact (24 + 4 significant bits). The difference rounds once to 64 bits,
    // the conversion once more to 24: no step is rounded to double or single precision on the
    // way, which -ffp-contract=off and the x87 unit at full precision guarantee.
    const long double product = static_cast<long double>(x) * static_cast<long double>(eleven);
    const long double difference = product - static_cast<long double>(two);
    return static_cast<float>(difference);
}
