#include "read_numbers.h"

start_value_reading read_start_value(std::FILE* input)
{
    // The C library's own conversion: it alone fixes which written forms it accepts (infinities,
    // NaNs, hexadecimal fractions) and how far it reads, and it rounds correctly to single
    // precision. Its result tells a matching failure (0) from an input failure (EOF).
    float value = 0.0F;
    const int converted = std::fscanf(input, "%f", &value);  // NOLINT(cert-err34-c)
    if (converted == 1) {
        return {read_status::converted, value};
    }
    return {converted == EOF ? read_status::input_ended : read_status::no_number, 0.0F};
}
