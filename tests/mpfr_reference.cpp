/*
 * Computes the float nearest to an elementary function's exact value, as a yardstick for tests.
 * reference_value tries the C library's double result first and keeps it when a small error could
 * not change the float; otherwise it counts the case and calls mpfr_reference. Threads share the
 * counter, while each has its own MPFR values.
 */
#include "mpfr_reference.h"

#include <mpfr.h>

#include <atomic>
#include <cmath>

namespace {

std::atomic<std::uint64_t> consultations{0};

// The two values MPFR works on, each thread its own, at the float's 24 bits and exponent range:
// the smallest subnormal 2^-149 is 0.5 * 2^-148 in MPFR's terms, the largest float below 2^128.
struct mpfr_values {
    mpfr_t argument;
    mpfr_t result;
    mpfr_values()
    {
        mpfr_init2(argument, 24);
        mpfr_init2(result, 24);
    }
    ~mpfr_values()
    {
        mpfr_clear(argument);
        mpfr_clear(result);
    }
    // A copy would point to the same digits, and both destructors would free them.
    mpfr_values(const mpfr_values&) = delete;
    mpfr_values& operator=(const mpfr_values&) = delete;
};

double library_value(elementary_function function, double x)
{
    switch (function) {
        case elementary_function::cosine:
            return std::cos(x);
        case elementary_function::sine:
            return std::sin(x);
        case elementary_function::exponential:
            return std::exp(x);
        case elementary_function::logarithm:
            return std::log(x);
        case elementary_function::square_root:
            return std::sqrt(x);
    }
    return NAN;
}

}  // namespace

float mpfr_reference(elementary_function function, float x)
{
    thread_local mpfr_values values;
    mpfr_set_emin(-148);
    mpfr_set_emax(128);
    mpfr_set_flt(values.argument, x, MPFR_RNDN);  // exact
    int inexact = 0;
    switch (function) {
        case elementary_function::cosine:
            inexact = mpfr_cos(values.result, values.argument, MPFR_RNDN);
            break;
        case elementary_function::sine:
            inexact = mpfr_sin(values.result, values.argument, MPFR_RNDN);
            break;
        case elementary_function::exponential:
            inexact = mpfr_exp(values.result, values.argument, MPFR_RNDN);
            break;
        case elementary_function::logarithm:
            inexact = mpfr_log(values.result, values.argument, MPFR_RNDN);
            break;
        case elementary_function::square_root:
            inexact = mpfr_sqrt(values.result, values.argument, MPFR_RNDN);
            break;
    }
    // The result is already rounded to 24 bits, but a subnormal float has fewer. inexact tells on
    // which side of the exact value it lies, so rounding again settles a tie as one single
    // rounding would.
    inexact = mpfr_check_range(values.result, inexact, MPFR_RNDN);
    mpfr_subnormalize(values.result, inexact, MPFR_RNDN);
    return mpfr_get_flt(values.result, MPFR_RNDN);
}

float reference_value(elementary_function function, float x)
{
    const double value = library_value(function, static_cast<double>(x));
    constexpr double margin = 0x1p-49;
    // With value 1 + 2^-24, halfway between two floats, below becomes 1 and above 1 + 2^-23, so
    // MPFR decides. For a negative value below is the larger one, which the test for equality
    // allows.
    const auto below = static_cast<float>(value * (1.0 - margin));
    const auto above = static_cast<float>(value * (1.0 + margin));
    if (below == above && std::signbit(below) == std::signbit(above) && !std::isnan(value)) {
        return below;
    }
    // Relaxed order is enough, as the count guards no other data.
    consultations.fetch_add(1, std::memory_order_relaxed);
    return mpfr_reference(function, x);
}

std::uint64_t mpfr_consultations()
{
    return consultations.load();
}
