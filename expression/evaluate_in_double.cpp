/*
 * Evaluates g with the shared postfix walk in double, after a scan of the nodes has told whether g
 * can be evaluated that way. The scan stops at the first obstacle in postfix order, so a g with
 * several reports that one.
 */
#include "evaluate_in_double.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "postfix_evaluation.h"

namespace {

double quiet_nan_with_clear_sign()
{
    constexpr std::uint64_t bits = 0x7ff8000000000000U;
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

}  // namespace

double_evaluation double_evaluation_of(const expression& g)
{
    for (const expression_node& node : g.nodes) {
        switch (node.op) {
            case operation::cosine:
            case operation::sine:
            case operation::exponential:
            case operation::logarithm:
                return double_evaluation::function_in_float_only;
            case operation::constant:
                if (!node.double_constant.has_value()) {
                    return double_evaluation::constant_not_exact;
                }
                break;
            default:
                break;
        }
    }
    return double_evaluation::offered;
}

double evaluate_in_double(const expression& g, double x)
{
    const double invalid = quiet_nan_with_clear_sign();
    return evaluate_postfix(
        g, x, invalid,
        [invalid](const expression_node& node) { return node.double_constant.value_or(invalid); },
        // sqrt, the one function offered in double
        [invalid](operation, double value) {
            // Relies on double_evaluation_of having offered g: cos would arrive here too and get a
            // square root. The one operand stands for both, so sqrt(-1) gives invalid and sqrt of
            // a NaN that NaN.
            return same_nan_everywhere(std::sqrt(value), value, value, invalid);
        });
}
